#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "core/ClavesGuardadas.h"

// The foods the kitchen sells, one row each, in the order of its tray and its buy buttons.
namespace comidas {

struct Comida {
  std::string_view nombre;  // its stock key and its tray object's name
  std::string_view compra;  // the kitchen's message that buys one
  int precio;               // coins for one
  int comida;               // fullness a bite adds
  int estado;               // mood a bite adds
  std::string_view etiqueta{};  // what the player reads on its buy button (the name when empty)
};

inline constexpr std::array kComidas{
    Comida{claves::Leche, "CompraLeche", 100, 10, 0, "Leche"},
    Comida{claves::Galletas, "CompraGalletas", 250, 20, 0, "Galletas"},
    Comida{claves::Crema, "CompraCrema", 300, 30, 2, "Crema"},
    Comida{claves::Donuts, "CompraDonuts", 300, 25, 7, "Dónut"},
    Comida{claves::Cake, "CompraCake", 350, 35, 8, "Pastel"},
    Comida{claves::Burguer, "CompraBurguer", 500, 50, 5, "Hamburguesa"},
    Comida{claves::Sandwich, "CompraSandw", 450, 35, 2, "Sándwich"},
};

constexpr bool SinRepetir() {
  for (std::size_t i = 0; i < kComidas.size(); ++i) {
    for (std::size_t j = i + 1; j < kComidas.size(); ++j) {
      if (kComidas[i].nombre == kComidas[j].nombre || kComidas[i].compra == kComidas[j].compra) return false;
    }
  }
  return true;
}
static_assert(SinRepetir(), "two foods with one name or one buy message");

// Its stock lives in the store, so its name must be a declared int key.
constexpr bool NombresDeclarados() {
  for (const Comida& c : kComidas) {
    bool declarada = false;
    for (const claves::Clave& clave : claves::kTodas) declarada = declarada || (clave.nombre == c.nombre && clave.tipo == claves::Tipo::Int);
    if (!declarada) return false;
  }
  return true;
}
static_assert(NombresDeclarados(), "a food whose stock key is not declared");

// The food of that name, or none.
constexpr const Comida* Busca(std::string_view nombre) {
  for (const Comida& c : kComidas) {
    if (c.nombre == nombre) return &c;
  }
  return nullptr;
}

// The food the kitchen's message `compra` buys, checked while compiling.
consteval const Comida& ComidaDeCompra(std::string_view compra) {
  for (const Comida& c : kComidas) {
    if (c.compra == compra) return c;
  }
  throw std::logic_error("no food is bought by that message");
}

}  // namespace comidas
