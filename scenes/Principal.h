#pragma once

#include "engine/Engine.h"

namespace scenes {

// "principal", the main room: the creature, its toy chest, the floor and back wall that take
// presses beside it, the hearts it gives off when petted, the age label and the places of
// the four status buttons.
void BuildPrincipal(engine::Engine& engine);

}  // namespace scenes
