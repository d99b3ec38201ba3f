#include "scenes/Jumpgame.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"

namespace scenes {

void BuildJumpgame(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kJump));
}

}  // namespace scenes
