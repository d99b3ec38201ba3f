#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// The options: graphics quality up and down, the sound switch, and deleting the saved game.
// The quality and the switch are stored (and saved) at once, so they hold on the next run.
//
// Commands (onCommand): "QualityNext", "QualityPrev", "AudioToggle", "DeleteData".
class OptionsMenu : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "OptionsMenu"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void onCommand(const std::string& str);
  // audioText = audioPrefix + audioOff (volume exactly 0) or audioOn.
  void updateAudioText();
  // graphicsText = graphicsPrefix + the current quality level's name.
  void updateGraphicsText();

  engine::Text* graphicsText = nullptr;
  std::string graphicsPrefix = "Graphics: ";
  engine::Text* audioText = nullptr;
  std::string audioPrefix = "Audio: ";
  std::string audioOff = "Off";
  std::string audioOn = "On";
};
