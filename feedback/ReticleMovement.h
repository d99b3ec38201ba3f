#pragma once

#include "engine/Behaviour.h"

// Keeps a marker on the ground under the pointer: every frame the ray from the main camera
// through the pointer places it over the last "ground" hit, at height 5. A press that went
// down on the UI does not move it.
class ReticleMovement : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ReticleMovement"; }
  void Update() override;
};
