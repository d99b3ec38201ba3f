#pragma once

#include <string_view>

#include "engine/SceneRegistry.h"
#include "scenes/Rooms.h"

namespace scenes {

// Every scene of the room table, in its order, with its builder.
engine::SceneRegistry BuildSceneOrder();

// The scene a run starts in when none is asked for: the splash, which then opens "Intro".
inline constexpr std::string_view kFirstScene = RoomNamed("Splash").scene;

}  // namespace scenes
