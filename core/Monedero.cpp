/*
 * Works straight on the coin count in the preference store and keeps no copy, so each balance is
 * read afresh. Paga and Cobra turn down negative amounts before anything is written.
 */
#include "core/Monedero.h"

#include <algorithm>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/SumaTope.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

int Monedero::Saldo(int porDefecto) const { return std::max(store_.GetInt(claves::Monedas, porDefecto), 0); }

bool Monedero::Alcanza(int precio) const { return precio >= 0 && Saldo() >= precio; }

bool Monedero::Paga(int precio, const std::function<void()>& entrega) {
  if (precio < 0) {
    log_.Write("shop: a price of " + std::to_string(precio) + " is refused");
    return false;
  }
  if (!Alcanza(precio)) return false;
  // Fixed before the handover: 50 coins and a price of 20 store 30. Whatever entrega writes to
  // this store goes out with the same Save.
  const int resto = Saldo() - precio;
  if (entrega) entrega();
  store_.SetInt(claves::Monedas, resto);
  store_.Save();
  return true;
}

int Monedero::Cobra(int cantidad) {
  if (cantidad < 0) {
    log_.Write("Monedas: a payout of " + std::to_string(cantidad) + " is refused");
    return Saldo();
  }
  const int nuevo = SumaTope(Saldo(), cantidad);
  store_.SetInt(claves::Monedas, nuevo);
  store_.Save();
  return nuevo;
}

void Monedero::Pon(int monedas) { store_.SetInt(claves::Monedas, std::max(monedas, 0)); }
