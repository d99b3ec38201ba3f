#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Animator;
}

// Switches a model's running animation from the keyboard: A runs, B stops, each logging the
// current state's tag as a number.
class control : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "control"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // A tag's number: a 32-bit FNV-1a hash of its text, the same on every machine.
  static int TagHash(std::string_view tag);

  engine::Animator* anim = nullptr;
  std::string currentBaseState{};  // the state of layer 0 read this frame
};
