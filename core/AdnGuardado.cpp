#include "core/AdnGuardado.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/bixoprincipal.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace adn {

namespace {

// A skin colour component from the store; a value that is not finite would poison the
// material, so it reads as 0, like an absent key.
float Componente(const engine::PrefStore& prefs, std::string_view clave, engine::Log& log) {
  const float value = prefs.GetFloat(clave);
  if (std::isfinite(value)) return value;
  log.Write("ADN: " + std::string(clave) + " is not a finite number; 0 is used");
  return 0.0f;
}

}  // namespace

MiAdn LeeAdnGuardado(const engine::PrefStore& store, engine::Log& log) {
  MiAdn r;
  if (std::none_of(std::begin(bixoprincipal::kClavesAdn), std::end(bixoprincipal::kClavesAdn),
                   [&store](std::string_view clave) { return store.HasKey(clave); })) {
    r.Nombre = store.GetString(claves::Nombre);
    log.Write("ADN: no creature stored; showing the default one");
    return r;
  }
  r.ColorOjo = ParseColor(store.GetString(claves::ColorOjo));
  r.ColorPiel = {Componente(store, claves::ColorPielr, log), Componente(store, claves::ColorPielg, log),
                 Componente(store, claves::ColorPielb, log), Componente(store, claves::ColorPiela, log)};
  log.Trace("Color Piel: " + store.GetString(claves::ColorPiel));
  r.SepOjos = store.GetInt(claves::SepOjos);
  r.TamOjo = store.GetInt(claves::TamOjos);
  r.Aspecto = store.GetInt(claves::Aspecto);
  r.Forma = store.GetInt(claves::Forma);
  r.Piel = store.GetInt(claves::Piel);
  r.Boca = store.GetInt(claves::Boca);
  r.Nombre = store.GetString(claves::Nombre);
  log.Trace("SEPOJOS: " + std::to_string(r.SepOjos));
  return r;
}

}  // namespace adn
