#pragma once

#include <string_view>

#include "engine/Behaviour.h"

// A click sound on one button: each click (by pointer or by the focus keys) logs
// "ClickEvent" and plays the object's audio source.
class ClickEvent : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ClickEvent"; }
  const engine::MessageTableBase* Messages() const override;

  void Start() override;
  void OnPointerClick();
};
