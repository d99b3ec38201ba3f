#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Animator;
}

// The slide of a menu panel: follows the "SlideOut" bool of the animation state machine on
// its object, easing the panel to where it was built (true) or off by `hiddenOffset`
// (false). It runs on real time, so a paused game's menus still slide. A focus group on the
// same object listens only while the panel is all the way in.
class SlidePanel : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "SlidePanel"; }
  const engine::FieldTableBase* Fields() const override;

  // Takes the object's place as the panel's own and puts it where it starts. Builders call
  // it once the fields are set, so not even the first frame shows it elsewhere (an object
  // built inactive starts late); Start does it otherwise.
  void Prepare();
  void Start() override;
  void Update() override;

  glm::vec2 hiddenOffset{-900.0f, 0.0f};  // where the panel waits when slid out, from its place
  float seconds = 0.35f;                   // length of one slide
  bool startsIn = false;                   // where it starts, before any slide

  // In its place and not moving.
  bool AtHome() const { return Started() && shown_ == 1.0f; }

 private:
  engine::Animator* animator_ = nullptr;
  glm::vec3 home_{0.0f};
  void Place();
  float shown_ = 0.0f;  // 0 slid out .. 1 in place
  bool prepared_ = false;
};
