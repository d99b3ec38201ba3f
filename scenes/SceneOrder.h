#pragma once

#include <string_view>

#include "core/Salas.h"
#include "engine/SceneRegistry.h"

namespace scenes {

// Every room of the registry, in its order, with its builder.
engine::SceneRegistry BuildSceneOrder();

// The scene a run starts in when none is asked for: the splash, which then opens "Intro".
inline constexpr std::string_view kFirstScene = salas::Escena("Splash");

}  // namespace scenes
