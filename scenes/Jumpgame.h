#pragma once

#include "engine/Engine.h"

namespace scenes {

// "Jumpgame": the player's creature riding the jumper over a meadow, the controller that
// follows it with the camera hanging from it, the platform, star and bird templates, the
// score, the Play button and the end panel, and the music.
void BuildJumpgame(engine::Engine& engine);

}  // namespace scenes
