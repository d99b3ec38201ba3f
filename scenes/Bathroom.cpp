#include "scenes/Bathroom.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/RoomExitBuilder.h"

namespace scenes {

void BuildBathroom(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kBanio));
  BuildRoomExit(engine);
}

}  // namespace scenes
