#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"


// A turning decoration: spins about its own axes by `upVec` × `rotationSpeed` × `direction`
// degrees a second.
class Rotator : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Rotator"; }
  void Update() override;
  float rotationSpeed = 55.0f;
  float direction = 1.0f;
  glm::vec3 upVec{0.0f, 1.0f, 0.0f};
};
