/*
 * Turns a language code into a table of translation rows and installs it in the engine. Elegido
 * picks the code from the stored option or the device's tag, Aplica puts its table in use, and
 * Cambia stores the choice before applying it. Both writing paths pass the code through Conocido,
 * so the stored value and the table in use agree.
 */
#include "core/Idiomas.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"

namespace idiomas {
namespace {

std::vector<engine::Translation> Columna(std::string_view Texto::*columna) {
  std::vector<engine::Translation> filas;
  for (const Texto& t : Textos()) filas.push_back({t.fuente, t.*columna});
  return filas;
}

// A language the game has, Spanish for any other.
std::string_view Conocido(std::string_view codigo) { return codigo == kIngles ? kIngles : kEspanol; }

}  // namespace

std::span<const engine::Translation> Tabla(std::string_view codigo) {
  // Built once, on the first call, and kept in statics: the returned span points into them and
  // would dangle over a local vector.
  static const std::vector<engine::Translation> espanol = Columna(&Texto::es);
  static const std::vector<engine::Translation> ingles = Columna(&Texto::en);
  return codigo == kIngles ? std::span<const engine::Translation>(ingles)
                           : std::span<const engine::Translation>(espanol);
}

std::string_view DelAparato(std::string_view aparato) {
  // The size checks come first, so a short tag is not read past its end. "EN-gb" gives English,
  // "eng" Spanish.
  if (aparato.size() >= 2 && std::tolower(static_cast<unsigned char>(aparato[0])) == 'e' &&
      std::tolower(static_cast<unsigned char>(aparato[1])) == 'n' &&
      (aparato.size() == 2 || aparato[2] == '-' || aparato[2] == '_')) {
    return kIngles;
  }
  return kEspanol;
}

std::string_view Elegido(const engine::PrefStore& prefs, std::string_view aparato) {
  // Returns the constants, since a view of this local string would dangle. Any other stored text
  // counts as no choice.
  const std::string guardado = prefs.GetString(claves::Idioma);
  if (guardado == kIngles) return kIngles;
  if (guardado == kEspanol) return kEspanol;
  return DelAparato(aparato);
}

void Aplica(engine::Engine& engine, std::string_view codigo) {
  const std::string_view elegido = Conocido(codigo);
  engine.translations().Use(std::string(elegido), Tabla(elegido));
}

void Cambia(engine::Engine& engine, std::string_view codigo) {
  engine.prefs().SetString(claves::Idioma, std::string(Conocido(codigo)));
  engine.prefs().Save();
  Aplica(engine, codigo);
}

std::string_view Siguiente(std::string_view codigo) { return codigo == kIngles ? kEspanol : kIngles; }

std::string_view Nombre(std::string_view codigo) { return codigo == kIngles ? "English" : "Español"; }

}  // namespace idiomas
