#pragma once

#include "engine/Engine.h"

namespace scenes {

// "juegoparejas": the memory pairs table seen from above, twenty tiles on green baize, the
// player's creature below them, the music, and the game manager with its skin and overlay.
void BuildJuegoparejas(engine::Engine& engine);

}  // namespace scenes
