#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// Opens the next level when this one is won: "unlock" raises "MAX_LEVEL" to the scene
// after this one, then the unlocker goes. Where the next level is open already, it goes at
// start.
class LevelUnlocker : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "LevelUnlocker"; }
  const engine::MessageTableBase* Messages() const override;

  void Start() override;
  void unlock();

  engine::Text* levelText = nullptr;
};
