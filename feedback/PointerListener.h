#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Press feedback for a retained-UI button: it shrinks while pressed and grows back after
// the release until its scale passes 1, then snaps to its start scale.
class PointerListener : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "PointerListener"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  bool OnPointerDown(const engine::PointerEvent& event) override;
  bool OnPointerUp(const engine::PointerEvent& event) override;

  glm::vec3 Tamini{1.0f};  // the local scale at start
  bool Pisado = false;     // pressed; cleared once the button is back at its start scale
  bool Soltado = false;    // released and growing back
  bool _pressed = false;   // the pointer is down on the button
};
