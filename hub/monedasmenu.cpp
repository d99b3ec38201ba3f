#include "hub/monedasmenu.h"

#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "hub/menuini.h"

void monedasmenu::Update() {
  engine::PrefStore& store = prefs();
  if (!escrito_ || !store.HasKey(claves::Monedas)) {
    store.SetInt(claves::Monedas, menuini::Monedas);
  } else if (const int guardadas = store.GetInt(claves::Monedas); guardadas != *escrito_) {
    menuini::Monedas = guardadas;  // a reward landed in the store
  } else if (guardadas != menuini::Monedas) {
    store.SetInt(claves::Monedas, menuini::Monedas);
  }
  escrito_ = store.GetInt(claves::Monedas);
  const std::string texto = std::to_string(menuini::Monedas);
  if (Etiqueta) Etiqueta->text = texto;
  if (Menu && Menu->MisMonedas) Menu->MisMonedas->text = texto;
}
