#pragma once

#include <string_view>

#include "engine/SceneRegistry.h"
#include "scenes/Rooms.h"

namespace scenes {

// Every scene of the room table, in its order, with its builder.
engine::SceneRegistry BuildSceneOrder();

// The scene a run starts in when none is asked for. The splash scene has no images to
// show yet, so runs open on the start menu.
inline constexpr std::string_view kFirstScene = RoomNamed("Intro").scene;

}  // namespace scenes
