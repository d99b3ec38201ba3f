/*
 * Polls the store every frame and redraws the shop's marks from it, so a choice or purchase made
 * elsewhere shows up without a message. It also compares the coins with the last value seen and
 * fires its bindings when they differ.
 */
#include "hub/marcastienda.h"

#include <functional>
#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"

namespace {

// Shows only the mark of the item on show, when it is one the player owns.
void Marca(const std::vector<engine::GameObject*>& marcas, int poseidos, int actual) {
  for (std::size_t i = 0; i < marcas.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // With a set of 5 and item 3 on show, only mark 3 lights; the limit of 31 keeps the shift
    // within the int.
    const bool propio = n <= 31 && ((static_cast<unsigned>(poseidos) >> static_cast<unsigned>(n - 1)) & 1u);
    if (marcas[i]) marcas[i]->SetActive(propio && actual == n);
  }
}

std::string Activas(const std::vector<engine::GameObject*>& marcas) {
  std::string out;
  for (std::size_t i = 0; i < marcas.size(); ++i) {
    if (marcas[i] && marcas[i]->ActiveSelf()) out += (out.empty() ? "" : ", ") + std::to_string(i + 1);
  }
  return out;
}

}  // namespace

const engine::FieldTableBase* marcastienda::Fields() const {
  using M = marcastienda;
  using Reader = std::function<std::string(const M&)>;
  static const engine::FieldTable<M> table{
      {"MarcasFondos.active", Reader([](const M& m) { return Activas(m.MarcasFondos); })},
      {"MarcasProps.active", Reader([](const M& m) { return Activas(m.MarcasProps); })}};
  return &table;
}

void marcastienda::Update() {
  const engine::PrefStore& store = prefs();
  Marca(MarcasFondos, store.GetInt(claves::Fondo), store.GetInt(claves::FondoActual));
  Marca(MarcasProps, store.GetInt(claves::Props), store.GetInt(claves::PropActual));
  const int monedas = store.GetInt(claves::Monedas);
  // The first frame only records the coins, as there is no earlier value to compare with.
  if (monedas_ && *monedas_ != monedas) engine::FireBindings(engine(), AlCambiarMonedas);
  monedas_ = monedas;
}
