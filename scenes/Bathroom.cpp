#include "scenes/Bathroom.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"

namespace scenes {

void BuildBathroom(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kBanio));
}

}  // namespace scenes
