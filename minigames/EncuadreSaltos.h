#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Places the jumper's camera about the controller for the screen's shape. Upright it keeps
// the place it was built at. A turned screen is a third as tall, so from there the jumper and
// the planks would be specks: the camera comes closer, and before Play it looks higher, so the
// bounce on the meadow shows under the Play button; once playing it eases down to keep the
// jumper in the lower part of the view with the next planks above the top of a bounce.
class EncuadreSaltos : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EncuadreSaltos"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  glm::vec3 Tumbada{0.0f};       // wired: the camera's local place on a turned screen, in play
  glm::vec3 TumbadaInicio{0.0f};  // wired: the same before Play and after the fall
  static constexpr float kRitmo = 4.0f;  // how fast the camera eases to a new place, per second

  // Where the camera goes for this layout and this moment of the game.
  glm::vec3 Para(bool landscape, bool jugando) const;

 private:
  glm::vec3 erguida_{0.0f};
  bool listo_ = false;
  bool tumbado_ = false;  // the layout last framed for
};
