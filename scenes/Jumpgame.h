#pragma once

#include "engine/Engine.h"

namespace scenes {

// "Jumpgame": for now its camera and the room's creature.
void BuildJumpgame(engine::Engine& engine);

}  // namespace scenes
