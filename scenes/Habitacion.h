#pragma once

#include "engine/Engine.h"

namespace scenes {

// "habitacion": the bedroom, where the creature sleeps on its bed and gets its rest back.
void BuildHabitacion(engine::Engine& engine);

}  // namespace scenes
