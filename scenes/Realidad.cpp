#include "scenes/Realidad.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"

namespace scenes {

void BuildRealidad(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kRealidad));
}

}  // namespace scenes
