#pragma once

#include <array>
#include <string_view>

#include "core/Salas.h"
#include "engine/Engine.h"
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

// What builds one room of the registry (core/Salas.h), by its scene name.
struct RoomBuilder {
  std::string_view scene;
  void (*build)(engine::Engine&);
};

// One builder per room; the order is the registry's, not this table's.
inline constexpr std::array kBuilders{
    RoomBuilder{salas::Escena("Splash"), &BuildSplash},
    RoomBuilder{salas::Escena("Intro"), &BuildIntro},
    RoomBuilder{salas::Escena("seleccionaCriatura"), &BuildSeleccionaCriatura},
    RoomBuilder{salas::Escena("principal"), &BuildPrincipal},
    RoomBuilder{salas::Escena("cocina"), &BuildCocina},
    RoomBuilder{salas::Escena("bathroom"), &BuildBathroom},
    RoomBuilder{salas::Escena("habitacion"), &BuildHabitacion},
    RoomBuilder{salas::Escena("realidad"), &BuildRealidad},
    RoomBuilder{salas::Escena("juegoparejas"), &BuildJuegoparejas},
    RoomBuilder{salas::Escena("Jumpgame"), &BuildJumpgame},
};

// The builder of that scene, or none.
constexpr void (*BuilderOf(std::string_view scene))(engine::Engine&) {
  for (const RoomBuilder& b : kBuilders) {
    if (b.scene == scene) return b.build;
  }
  return nullptr;
}

// Every room has exactly one builder, so every load by name builds something.
constexpr bool EveryRoomHasOneBuilder() {
  for (const salas::Sala& sala : salas::kSalas) {
    int builders = 0;
    for (const RoomBuilder& b : kBuilders) builders += b.scene == sala.escena ? 1 : 0;
    if (builders != 1) return false;
  }
  return kBuilders.size() == salas::kSalas.size();
}
static_assert(EveryRoomHasOneBuilder(), "a room of the registry without a builder, or with two");

}  // namespace scenes
