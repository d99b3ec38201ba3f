#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Animator;
}

// The slide of a menu panel: follows the "SlideOut" bool of the animation state machine on
// its object, easing the panel to where it was built (true) or off by `hiddenOffset`
// (false). It runs on real time, so a paused game's menus still slide. It ends exactly on
// its place, which is how focus groups tell a panel at rest from one on the move.
class SlidePanel : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "SlidePanel"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  glm::vec2 hiddenOffset{-900.0f, 0.0f};  // where the panel waits when slid out, from its place
  float seconds = 0.35f;                   // length of one slide
  bool startsIn = false;                   // where the first frame puts it, before any slide

 private:
  engine::Animator* animator_ = nullptr;
  glm::vec3 home_{0.0f};
  float shown_ = 0.0f;  // 0 slid out .. 1 in place
  bool placed_ = false;
};
