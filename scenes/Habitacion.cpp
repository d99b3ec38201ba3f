#include "scenes/Habitacion.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/RoomExitBuilder.h"

namespace scenes {

void BuildHabitacion(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kHabitacion));
  BuildRoomExit(engine);
}

}  // namespace scenes
