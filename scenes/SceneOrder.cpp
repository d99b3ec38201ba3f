#include "scenes/SceneOrder.h"

#include "scenes/Bathroom.h"
#include "scenes/Cocina.h"
#include "scenes/Habitacion.h"
#include "scenes/Intro.h"
#include "scenes/Jumpgame.h"
#include "scenes/Juegoparejas.h"
#include "scenes/Principal.h"
#include "scenes/Realidad.h"
#include "scenes/SeleccionaCriatura.h"
#include "scenes/SoundSwitch.h"
#include "scenes/Splash.h"

namespace scenes {

engine::SceneRegistry BuildSceneOrder() {
  engine::SceneRegistry order;
  // Rooms that are not built yet are empty, so every load by name succeeds.
  order.Add("Splash", BuildSplash);
  order.Add("Intro", BuildIntro);
  order.Add("seleccionaCriatura", BuildSeleccionaCriatura);
  order.Add("principal", BuildPrincipal);
  order.Add("cocina", BuildCocina);
  order.Add("bathroom", BuildBathroom);
  order.Add("habitacion", BuildHabitacion);
  order.Add("realidad", BuildRealidad);
  order.Add("juegoparejas", BuildJuegoparejas);
  order.Add("Jumpgame", BuildJumpgame);
  // Every room's sounds follow the options' sound switch.
  return WithSoundSwitch(order);
}

}  // namespace scenes
