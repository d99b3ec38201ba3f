#include "menukit/GameMenu.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "hub/BaseImage.h"
#include "menukit/Constants.h"

const engine::MessageTableBase* GameMenu::Messages() const {
  static const engine::MessageTable<GameMenu> table{{"onCommand", &GameMenu::onCommand},
                                                    {"Pausa", &GameMenu::Pausa}};
  return &table;
}

const engine::FieldTableBase* GameMenu::Fields() const {
  static const engine::FieldTable<GameMenu> table{
      {"m_gameover", &GameMenu::m_gameover},
      {"paused", &GameMenu::paused_},
      {"timeScale", std::function<std::string(const GameMenu&)>(
                        [](const GameMenu& g) { return engine::FieldText(g.time().TimeScale()); })}};
  return &table;
}

void GameMenu::Update() {
  if (input().ButtonDown("PauseGame")) Pausa();
}

void GameMenu::Pausa() {
  if (m_gameover) return;
  time().SetTimeScale(0.0f);
  paused_ = true;
  Constants::fadeInFadeOut(pauseMenu, gameMenu);
  if (pauseMenu) pauseMenu->SetActive(true);
}

void GameMenu::OnDestroy() {
  if (paused_) time().SetTimeScale(1.0f);
}

void GameMenu::onCommand(const std::string& str) {
  log().Trace("onCommand" + str);
  const std::size_t current = engine().CurrentSceneIndex().value_or(0);
  if (str == "Restart") {
    StartFadeOut(current);
  } else if (str == "Unpause") {
    time().SetTimeScale(1.0f);
    paused_ = false;
    Constants::fadeInFadeOut(gameMenu, pauseMenu);
  } else if (str == "unlock") {
    m_gameover = true;
    time().SetTimeScale(1.0f);
    paused_ = false;
    Constants::fadeInFadeOut(resultMenu, gameMenu);
  } else if (str == "MainMenu") {
    StartFadeOut(1);
  } else if (str == "Next") {
    log().Trace("next " + std::to_string(current + 1));
    StartFadeOut(current + 1);
  }
}

void GameMenu::StartFadeOut(std::size_t scene) {
  time().SetTimeScale(1.0f);
  paused_ = false;
  StartSequence(FadeOut(scene));
}

engine::Sequence GameMenu::FadeOut(std::size_t scene) {
  if (fadeOutScript) {
    fadeOutScript->gameObject().SetActive(true);
    fadeOutScript->play();
    co_await engine::WaitSeconds(fadeOutScript->playWaitTime);
  }
  engine().LoadScene(scene);
}
