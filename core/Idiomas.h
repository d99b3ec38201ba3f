#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Translations.h"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

// The languages the player can read the game in. The game writes its texts once, as they
// stand in the code; the table in Traducciones.cpp says how each one reads in Spanish and in
// English, and every drawn text is looked up there on its way to the screen.
namespace idiomas {

inline constexpr std::string_view kEspanol = "es";
inline constexpr std::string_view kIngles = "en";

// One text of the game and how it reads in each language (empty: as written).
struct Texto {
  std::string_view fuente;
  std::string_view es;
  std::string_view en;
};

// Every text a player can see.
std::span<const Texto> Textos();

// The rows for one language ("es" or "en"; anything else reads as Spanish).
std::span<const engine::Translation> Tabla(std::string_view codigo);

// The language of a new game: English when the device's preferred language is English,
// Spanish otherwise. `aparato` is a language tag such as "en-GB" or "es_ES" ("" when unknown).
std::string_view DelAparato(std::string_view aparato);

// The language in force: the one stored in the options, or the device's.
std::string_view Elegido(const engine::PrefStore& prefs, std::string_view aparato);

// Shows every text in `codigo` from the next frame on.
void Aplica(engine::Engine& engine, std::string_view codigo);

// The options' choice: stored and saved at once, and shown from the next frame on.
void Cambia(engine::Engine& engine, std::string_view codigo);

// The other language: what the options' language button switches to.
std::string_view Siguiente(std::string_view codigo);

// How the options name a language, in that language ("Español", "English").
std::string_view Nombre(std::string_view codigo);

}  // namespace idiomas
