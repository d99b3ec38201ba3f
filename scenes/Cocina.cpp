#include "scenes/Cocina.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/RoomExitBuilder.h"

namespace scenes {

void BuildCocina(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kCocina));
  BuildRoomExit(engine);
}

}  // namespace scenes
