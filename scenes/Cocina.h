#pragma once

#include "engine/Engine.h"

namespace scenes {

// "cocina": for now its camera and the room's creature.
void BuildCocina(engine::Engine& engine);

}  // namespace scenes
