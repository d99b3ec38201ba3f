#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "scenes/Bathroom.h"
#include "scenes/Cocina.h"
#include "scenes/Habitacion.h"
#include "scenes/Intro.h"
#include "scenes/Juegoparejas.h"
#include "scenes/Jumpgame.h"
#include "scenes/Principal.h"
#include "scenes/Realidad.h"
#include "scenes/SeleccionaCriatura.h"
#include "scenes/Splash.h"

namespace scenes {

// One scene of the game: its name, what builds it, and how the main room leaves for it.
struct Room {
  std::string_view scene;                   // the scene's name, as loads ask for it
  void (*build)(engine::Engine&) = nullptr;  // builds its objects; none: an empty scene
  bool hidesBanner = false;                 // leaving the main room for it hides every advert first
  bool showsInterstitial = false;           // leaving the main room for it shows a full-screen advert
};

// Every scene in build order. The splash loads the scene after it by index, so it comes
// first and "Intro" right after it. A new room is one line here and one builder.
inline constexpr std::array kRooms{
    Room{"Splash", &BuildSplash},
    Room{"Intro", &BuildIntro},
    Room{"seleccionaCriatura", &BuildSeleccionaCriatura},
    Room{"principal", &BuildPrincipal},
    Room{"cocina", &BuildCocina, true, true},
    Room{"bathroom", &BuildBathroom, false, true},
    Room{"habitacion", &BuildHabitacion, true, true},
    Room{"realidad", &BuildRealidad, true, false},
    Room{"juegoparejas", &BuildJuegoparejas, true, true},
    Room{"Jumpgame", &BuildJumpgame, true, true},
};

constexpr bool NamesAreUnique() {
  for (std::size_t i = 0; i < kRooms.size(); ++i) {
    for (std::size_t j = i + 1; j < kRooms.size(); ++j) {
      if (kRooms[i].scene == kRooms[j].scene) return false;
    }
  }
  return true;
}
static_assert(NamesAreUnique(), "two rooms with one scene name");
static_assert(kRooms[1].scene == "Intro", "the splash loads the scene after it: the start menu");

// The room of that scene, looked up while compiling: a name that is not in the table does
// not build.
consteval const Room& RoomNamed(std::string_view scene) {
  for (const Room& room : kRooms) {
    if (room.scene == scene) return room;
  }
  throw std::logic_error("no such room");
}

}  // namespace scenes
