#pragma once

#include "engine/Engine.h"

namespace scenes {

// "juegoparejas": for now a camera and the way back to the main room.
void BuildJuegoparejas(engine::Engine& engine);

}  // namespace scenes
