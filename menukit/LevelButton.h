#pragma once

#include <string_view>

#include "engine/Behaviour.h"

// A level's button: a click loads the scene at `levelIndex`.
class LevelButton : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "LevelButton"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;
  void onClick();
  int levelIndex = 0;
};
