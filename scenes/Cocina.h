#pragma once

#include "engine/Engine.h"

namespace scenes {

// "cocina": the kitchen. The creature waits by its tray of foods; the player buys foods with
// coins and throws them into its mouth to fill it up.
void BuildCocina(engine::Engine& engine);

}  // namespace scenes
