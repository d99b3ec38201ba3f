#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

// Every scene of the game, one row each: what the rest of the game needs to know of it. A
// new room is one row here, one builder in scenes/ and its behaviours; the main room's
// message that leaves for it, its music and its creature's name all come from its row.
namespace salas {

struct Sala {
  std::string_view escena;       // the scene's name, as loads ask for it
  bool ocultaBanner = false;     // leaving the main room for it hides every advert first
  bool muestraCompleto = false;  // leaving the main room for it shows a full-screen advert
  std::string_view boton{};      // the main room's message that leaves for it; none: not left for from there
  std::string_view musica{};     // the tune its music plays; none: it has no music of its own
  std::string_view criatura{};   // the name of the pet's object in it; none: the pet is not there
};

// In build order. The splash loads the scene after it by index, so it comes first and
// "Intro" right after it.
inline constexpr std::array kSalas{
    Sala{.escena = "Splash"},
    Sala{.escena = "Intro", .musica = "Intro"},
    Sala{.escena = "seleccionaCriatura", .musica = "seleccionaCriatura"},
    Sala{.escena = "principal", .musica = "principal", .criatura = "criatura"},
    Sala{.escena = "cocina", .ocultaBanner = true, .muestraCompleto = true, .boton = "BotonCocina",
         .musica = "cocina", .criatura = "criaturacocina"},
    Sala{.escena = "bathroom", .muestraCompleto = true, .boton = "BotonBanyo", .musica = "bathroom",
         .criatura = "criaturabanio"},
    Sala{.escena = "habitacion", .ocultaBanner = true, .muestraCompleto = true, .boton = "BotonHabita",
         .musica = "habitacion", .criatura = "criaturahabita"},
    Sala{.escena = "realidad", .ocultaBanner = true, .boton = "BotonRealidad", .criatura = "criaturarealidad"},
    Sala{.escena = "juegoparejas", .ocultaBanner = true, .muestraCompleto = true, .boton = "BotonParejas",
         .musica = "juegoparejas"},
    Sala{.escena = "Jumpgame", .ocultaBanner = true, .muestraCompleto = true, .boton = "BotonJuegoJump",
         .musica = "Jumpgame", .criatura = "criaturajump"},
};

// No two rows share a value of `campo` (rows without one are left out).
template <std::string_view Sala::*campo>
constexpr bool SinRepetir() {
  for (std::size_t i = 0; i < kSalas.size(); ++i) {
    for (std::size_t j = i + 1; j < kSalas.size(); ++j) {
      if (!(kSalas[i].*campo).empty() && kSalas[i].*campo == kSalas[j].*campo) return false;
    }
  }
  return true;
}
static_assert(SinRepetir<&Sala::escena>(), "two rooms with one scene name");
static_assert(SinRepetir<&Sala::boton>(), "two rooms left for by one message");
static_assert(SinRepetir<&Sala::criatura>(), "two rooms with one name for the pet: its rules go by that name");
static_assert(kSalas[0].escena == "Splash", "a run with no scene asked for starts at the splash");
static_assert(kSalas[1].escena == "Intro", "the splash loads the scene after it: the start menu");

// The row of that scene, looked up while compiling: a name that is not in the table does not
// build.
consteval const Sala& SalaDe(std::string_view escena) {
  for (const Sala& sala : kSalas) {
    if (sala.escena == escena) return sala;
  }
  throw std::logic_error("no such room");
}

// The scene's name, checked while compiling; what every load by name asks for.
consteval std::string_view Escena(std::string_view escena) { return SalaDe(escena).escena; }

// The room the main room's message `boton` leaves for, checked while compiling.
consteval const Sala& SalaDelBoton(std::string_view boton) {
  for (const Sala& sala : kSalas) {
    if (!boton.empty() && sala.boton == boton) return sala;
  }
  throw std::logic_error("no room is left for by that message");
}

}  // namespace salas
