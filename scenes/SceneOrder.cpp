#include "scenes/SceneOrder.h"

namespace scenes {

engine::SceneRegistry BuildSceneOrder() {
  engine::SceneRegistry order;
  // Rooms that are not built yet are empty, so every load by name succeeds.
  for (const char* name : {"Splash", "Intro", "seleccionaCriatura", "principal", "cocina", "bathroom",
                           "habitacion", "realidad", "juegoparejas", "Jumpgame"}) {
    order.Add(name, nullptr);
  }
  return order;
}

}  // namespace scenes
