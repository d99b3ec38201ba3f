#include "menukit/MainMenu.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "menukit/Constants.h"

const engine::MessageTableBase* MainMenu::Messages() const {
  static const engine::MessageTable<MainMenu> table{{"onCommand", &MainMenu::onCommand}};
  return &table;
}

void MainMenu::Start() {
  if (exitButton) exitButton->SetActive(useExitButton);
}

void MainMenu::onCommand(const std::string& str) {
  if (str == "LevelSelect") {
    log().Trace("LevelSelect");
    if (useLevelSelect) {
      Constants::fadeInFadeOut(levelSelectMenu, mainMenu);
    } else {
      engine().LoadScene(std::size_t{1});
    }
  } else if (str == "LevelSelectBack") {
    Constants::fadeInFadeOut(mainMenu, levelSelectMenu);
  } else if (str == "Options") {
    Constants::fadeInFadeOut(optionsMenu, mainMenu);
  } else if (str == "OptionsBack") {
    Constants::fadeInFadeOut(mainMenu, optionsMenu);
  } else if (str == "Credits") {
    Constants::fadeInFadeOut(creditsMenu, mainMenu);
  } else if (str == "CreditsBack") {
    Constants::fadeInFadeOut(mainMenu, creditsMenu);
  } else if (str == "Exit") {
    engine().Quit();
  }
}
