#include "scenes/Cocina.h"

#include "core/bixoprincipal.h"
#include "scenes/CreatureBuilder.h"

namespace scenes {

void BuildCocina(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildCreature(engine, std::string(bixoprincipal::kCocina));
}

}  // namespace scenes
