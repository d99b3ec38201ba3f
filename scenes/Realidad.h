#pragma once

#include "engine/Engine.h"

namespace scenes {

// "realidad": the creature over the live camera image, with a mirror and the share button.
void BuildRealidad(engine::Engine& engine);

}  // namespace scenes
