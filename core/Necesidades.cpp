/*
 * Keeps the needs as integers in the preference store, clamped both when read and when written.
 * Suma reads through Lee and writes through Pon, so it gets the default for a need never stored
 * and the same limits. No value is cached between calls.
 */
#include "core/Necesidades.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

int EnRango(std::int64_t valor) {
  return static_cast<int>(std::clamp<std::int64_t>(valor, Necesidades::kMinimo, Necesidades::kMaximo));
}

}  // namespace

std::string_view Necesidades::Clave(Necesidad n) {
  switch (n) {
    case Necesidad::Estado: return claves::Estado;
    case Necesidad::Comida: return claves::Comida;
    case Necesidad::Suciedad: return claves::Suciedad;
    case Necesidad::Suenio: return claves::Suenio;
    case Necesidad::Enfermo: return claves::Enfermo;
  }
  return claves::Estado;
}

int Necesidades::PorDefecto(Necesidad n) {
  switch (n) {
    case Necesidad::Estado: return 60;
    case Necesidad::Suenio: return 61;
    case Necesidad::Suciedad: return 62;
    case Necesidad::Comida: return 63;
    case Necesidad::Enfermo: return 0;
  }
  return 0;
}

int Necesidades::Lee(Necesidad n) const {
  const std::string_view clave = Clave(n);
  const int guardado = store_.GetInt(clave, PorDefecto(n));
  const int valor = EnRango(guardado);
  // The store itself is not corrected here, so this is logged on each read until a write replaces
  // the value.
  if (valor != guardado) {
    log_.Write("bixoprincipal: \"" + std::string(clave) + "\" guardado fuera de rango (" + std::to_string(guardado) +
               "); se usa " + std::to_string(valor));
  }
  return valor;
}

void Necesidades::Pon(std::initializer_list<std::pair<Necesidad, int>> valores, Guardado cuando) {
  for (const auto& [n, valor] : valores) store_.SetInt(Clave(n), EnRango(valor));
  if (cuando == Guardado::Ahora) store_.Save();
}

int Necesidades::Suma(Necesidad n, int cambio, Guardado cuando) {
  // Added in 64 bits, so a huge cambio cannot overflow before the clamp: 90 plus 25 makes 115 and
  // stores 100.
  const int nuevo = EnRango(static_cast<std::int64_t>(Lee(n)) + cambio);
  Pon(n, nuevo, cuando);
  return nuevo;
}

void Necesidades::Nuevas() {
  for (Necesidad n : kTodas) store_.SetInt(Clave(n), PorDefecto(n));
}
