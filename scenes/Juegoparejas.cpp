#include "scenes/Juegoparejas.h"

#include "scenes/CreatureBuilder.h"
#include "scenes/RoomExitBuilder.h"

namespace scenes {

void BuildJuegoparejas(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildRoomExit(engine);
}

}  // namespace scenes
