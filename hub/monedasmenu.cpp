#include "hub/monedasmenu.h"

#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "hub/menuini.h"

void monedasmenu::Update() {
  engine::PrefStore& store = prefs();
  Monedero monedero(store, log());
  if (!escrito_ || !store.HasKey(claves::Monedas)) {
    monedero.Pon(menuini::Monedas);
  } else if (const int guardadas = monedero.Saldo(); guardadas != *escrito_) {
    menuini::Monedas = guardadas;  // a reward landed in the store
  } else if (guardadas != menuini::Monedas) {
    monedero.Pon(menuini::Monedas);
  }
  escrito_ = monedero.Saldo();
  const std::string texto = std::to_string(menuini::Monedas);
  if (Etiqueta) Etiqueta->text = texto;
  if (Menu && Menu->MisMonedas) Menu->MisMonedas->text = texto;
}
