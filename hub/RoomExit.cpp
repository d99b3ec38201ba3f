#include "hub/RoomExit.h"

#include "engine/Engine.h"
#include "scenes/Rooms.h"

const engine::MessageTableBase* RoomExit::Messages() const {
  static const engine::MessageTable<RoomExit> table{{"Volver", &RoomExit::Volver}};
  return &table;
}

void RoomExit::Update() {
  if (input().KeyUp(engine::Key::Escape)) Volver();
}

void RoomExit::Volver() {
  prefs().Save();
  LoadScene(scenes::RoomNamed("principal").scene);
}
