#pragma once

#include "engine/Engine.h"

namespace scenes {

// "bathroom": the creature in its tub, the faucet, the sponge and the towel that wash it.
void BuildBathroom(engine::Engine& engine);

}  // namespace scenes
