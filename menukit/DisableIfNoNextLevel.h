#pragma once

#include <string_view>

#include "engine/Behaviour.h"

// Goes at start from the last scene of the order (a "next level" button with nowhere to go).
class DisableIfNoNextLevel : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "DisableIfNoNextLevel"; }
  void Start() override;
};
