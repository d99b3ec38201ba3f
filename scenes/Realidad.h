#pragma once

#include "engine/Engine.h"

namespace scenes {

// "realidad": for now its camera and the room's creature.
void BuildRealidad(engine::Engine& engine);

}  // namespace scenes
