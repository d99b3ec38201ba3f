#pragma once

#include "engine/Behaviour.h"

// The way back to the main room from a room whose own controls are not built yet: its
// "Volver" button or the back key saves the store and loads "principal".
class RoomExit : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "RoomExit"; }
  const engine::MessageTableBase* Messages() const override;

  void Update() override;
  // Saves the store and goes back to the main room.
  void Volver();
};
