#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Keeps a screen label over a thing in the room: every frame its rect is placed where the
// main camera shows its parent object, plus `desplaza` in world units (the kitchen's stock
// counts ride along with their foods).
class SigueEnPantalla : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "SigueEnPantalla"; }

  void Start() override { Update(); }
  void Update() override;

  glm::vec3 desplaza{0.0f};
};
