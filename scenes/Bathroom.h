#pragma once

#include "engine/Engine.h"

namespace scenes {

// "bathroom": for now its camera and the room's creature.
void BuildBathroom(engine::Engine& engine);

}  // namespace scenes
