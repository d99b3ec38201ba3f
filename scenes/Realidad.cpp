#include "scenes/Realidad.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/RoomExitBuilder.h"

namespace scenes {

void BuildRealidad(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kRealidad));
  BuildRoomExit(engine);
}

}  // namespace scenes
