#include "scenes/Jumpgame.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/RoomExitBuilder.h"

namespace scenes {

void BuildJumpgame(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kJump));
  BuildRoomExit(engine);
}

}  // namespace scenes
