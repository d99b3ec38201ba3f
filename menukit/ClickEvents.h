#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace engine {
class Button;
}

// Gives every button among its children a click sound: a ClickEvent, an audio source
// holding `ac` and a volume scaler.
class ClickEvents : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ClickEvents"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;

  std::vector<engine::Button*> m_buttons;  // found at start
  std::shared_ptr<const engine::AudioClip> ac{};
};
