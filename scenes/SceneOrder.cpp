#include "scenes/SceneOrder.h"

#include <string>

#include "scenes/Rooms.h"
#include "scenes/SoundSwitch.h"

namespace scenes {

engine::SceneRegistry BuildSceneOrder() {
  engine::SceneRegistry order;
  for (const Room& room : kRooms) {
    // A room with nothing to build yet is empty, so every load by name succeeds.
    order.Add(std::string(room.scene), room.build ? engine::SceneBuilder(room.build) : nullptr);
  }
  // Every room has the shared interface sounds, and its sounds follow the options' sound switch.
  return WithSoundSwitch(order);
}

}  // namespace scenes
