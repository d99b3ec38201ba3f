#include "scenes/SceneOrder.h"

#include <string>

#include "scenes/Rooms.h"
#include "scenes/SoundSwitch.h"

namespace scenes {

engine::SceneRegistry BuildSceneOrder() {
  engine::SceneRegistry order;
  for (const salas::Sala& sala : salas::kSalas) order.Add(std::string(sala.escena), BuilderOf(sala.escena));
  // Every room has the shared interface sounds, and its sounds follow the options' sound switch.
  return WithSoundSwitch(order);
}

}  // namespace scenes
