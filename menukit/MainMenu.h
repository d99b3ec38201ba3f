#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The main menu: slides between its own panel and the level select, options and credits
// panels, and quits.
//
// Commands (onCommand): "LevelSelect", "LevelSelectBack", "Options", "OptionsBack",
// "Credits", "CreditsBack", "Exit".
class MainMenu : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "MainMenu"; }
  const engine::MessageTableBase* Messages() const override;

  // The exit button shows only where the menu offers one (`useExitButton`).
  void Start() override;
  void onCommand(const std::string& str);

  engine::GameObject* mainMenu = nullptr;
  engine::GameObject* levelSelectMenu = nullptr;
  engine::GameObject* optionsMenu = nullptr;
  engine::GameObject* creditsMenu = nullptr;
  bool useLevelSelect = true;  // false: "LevelSelect" plays scene 1 at once
  bool useExitButton = true;
  engine::GameObject* exitButton = nullptr;
};
