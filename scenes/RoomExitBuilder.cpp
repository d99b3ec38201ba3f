#include "scenes/RoomExitBuilder.h"

#include "hub/RoomExit.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void BuildRoomExit(engine::Engine& engine) {
  engine::GameObject& canvas = ui::Canvas(engine, "CanvasSalida");
  RoomExit& exit = canvas.AddComponent<RoomExit>();
  ui::Button(engine, canvas, "BotonVolver", {{0.0f, 1.0f}, {110.0f, -70.0f}, {180.0f, 96.0f}}, "Volver",
             ui::palette::kWarm, engine::UiBinding::To(exit, "Volver"));
}

}  // namespace scenes
