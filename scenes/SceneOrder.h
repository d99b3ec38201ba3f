#pragma once

#include "engine/SceneRegistry.h"

namespace scenes {

// Every scene of the game in build order: the splash first, "Intro" right after it.
engine::SceneRegistry BuildSceneOrder();

// The scene a run starts in when none is asked for. The splash scene has no images to
// show yet, so runs open on the start menu.
inline constexpr const char* kFirstScene = "Intro";

}  // namespace scenes
