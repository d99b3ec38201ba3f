#include "scenes/Habitacion.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"

namespace scenes {

void BuildHabitacion(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kHabitacion));
}

}  // namespace scenes
