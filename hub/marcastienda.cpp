/*
 * Every frame this reads the owned sets, the items on show and the coins afresh from the store and
 * writes the result straight onto the shop's widgets, so a purchase needs no call here to be
 * shown. Ownership goes through one bit test, shared by the marks and the price buttons. The field
 * table then reports what was drawn, read back from the widgets and from the flags the update
 * left.
 */
#include "hub/marcastienda.h"

#include <functional>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

// Item n is bit n - 1: a set of 5 (binary 101) owns items 1 and 3. The range test comes first,
// because it keeps the shift between 0 and 30 and makes item 0 owned by nobody.
bool Posee(int poseidos, int n) {
  return n >= 1 && n <= 31 && ((static_cast<unsigned>(poseidos) >> static_cast<unsigned>(n - 1)) & 1u);
}

// Shows only the mark of the item on show, when it is one the player owns.
void Marca(const std::vector<engine::GameObject*>& marcas, int poseidos, int actual) {
  for (std::size_t i = 0; i < marcas.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (marcas[i]) marcas[i]->SetActive(Posee(poseidos, n) && actual == n);
  }
}

std::string Activas(const std::vector<engine::GameObject*>& marcas) {
  std::string out;
  for (std::size_t i = 0; i < marcas.size(); ++i) {
    if (marcas[i] && marcas[i]->ActiveSelf()) out += (out.empty() ? "" : ", ") + std::to_string(i + 1);
  }
  return out;
}

// The label of a price the purse cannot pay is drawn faded too.
constexpr float kTextoApagado = 0.75f;

}  // namespace

const engine::FieldTableBase* marcastienda::Fields() const {
  using M = marcastienda;
  using Reader = std::function<std::string(const M&)>;
  static const engine::FieldTable<M> table{
      {"MarcasFondos.active", Reader([](const M& m) { return Activas(m.MarcasFondos); })},
      {"MarcasProps.active", Reader([](const M& m) { return Activas(m.MarcasProps); })},
      // The price buttons greyed now, by name.
      {"Precios.grises", Reader([](const M& m) {
         std::string out;
         for (const Precio& p : m.Precios) {
           if (p.apagado && p.boton) out += (out.empty() ? "" : ", ") + p.boton->gameObject().Name();
         }
         return out;
       })},
      {"Elegida", &M::Elegida}};
  return &table;
}

void marcastienda::Update() {
  const engine::PrefStore& store = prefs();
  const int fondos = store.GetInt(claves::Fondo);
  const int props = store.GetInt(claves::Props);
  Marca(MarcasFondos, fondos, store.GetInt(claves::FondoActual));
  Marca(MarcasProps, props, store.GetInt(claves::PropActual));

  Elegida = 0;
  for (std::size_t i = 0; i < Pestanas.size(); ++i) {
    const bool abierta = i < Paneles.size() && Paneles[i] && Paneles[i]->ActiveSelf();
    // The first open sub-panel gives the number, though each tab with an open one is coloured. A
    // tab without a matching panel counts as closed.
    if (abierta && Elegida == 0) Elegida = static_cast<int>(i) + 1;
    if (Pestanas[i]) Pestanas[i]->color = abierta ? ColorElegida : ColorPestana;
  }

  const Monedero monedero(prefs(), log());
  for (Precio& p : Precios) {
    const bool propio = !p.conjunto.empty() && Posee(store.GetInt(p.conjunto), p.articulo);
    p.apagado = !propio && !monedero.Alcanza(p.precio);
    if (p.boton) p.boton->color = p.apagado ? ColorSinMonedas : ColorPrecio;
    if (p.texto) p.texto->color = engine::Color{1.0f, 1.0f, 1.0f, p.apagado ? kTextoApagado : 1.0f};
  }

  const int monedas = monedero.Saldo();
  // The first update has no earlier amount to compare with, so it only records one. After that, a
  // change in either direction fires once: 300 then 500 fires, another 500 does not.
  if (monedas_ && *monedas_ != monedas) engine::FireBindings(engine(), AlCambiarMonedas);
  monedas_ = monedas;
}
