#pragma once

#include "engine/SceneRegistry.h"

namespace scenes {

// Every scene of the game in build order: the splash first, "Intro" right after it.
engine::SceneRegistry BuildSceneOrder();

// The scene a run starts in when none is asked for: the splash, which then opens "Intro".
inline constexpr const char* kFirstScene = "Splash";

}  // namespace scenes
