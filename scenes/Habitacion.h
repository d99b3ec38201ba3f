#pragma once

#include "engine/Engine.h"

namespace scenes {

// "habitacion": for now its camera and the room's creature.
void BuildHabitacion(engine::Engine& engine);

}  // namespace scenes
