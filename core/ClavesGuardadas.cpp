#include "core/ClavesGuardadas.h"

#include <algorithm>

namespace claves {

std::optional<Clave> Busca(std::string_view nombre) {
  const auto* it = std::find_if(kTodas.begin(), kTodas.end(), [&](const Clave& c) { return c.nombre == nombre; });
  if (it == kTodas.end()) return std::nullopt;
  return *it;
}

std::string_view NombreTipo(Tipo tipo) {
  switch (tipo) {
    case Tipo::Int: return "int";
    case Tipo::Float: return "float";
    case Tipo::String: return "string";
  }
  return "int";
}

}  // namespace claves
