#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

class BaseImage;

namespace engine {
class GameObject;
}

// The in-game menu: "PauseGame" stops the clock and slides the pause panel over the game's
// own panel; command words resume, restart, go on to the next scene or back to the main
// menu, and show the result panel at the end of a game.
//
// Commands (onCommand): "Unpause", "Restart", "unlock" (the result panel), "MainMenu",
// "Next"; each is logged as "onCommand" followed by the word.
class GameMenu : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "GameMenu"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Update() override;
  // A paused game left without "Unpause" (the back key, say) must not leave the clock
  // stopped for the scene that follows.
  void OnDestroy() override;

  void onCommand(const std::string& str);
  // The pause: what "PauseGame" does, for a pause button on the screen.
  void Pausa();
  // The pause panel is open: a game's back key should resume ("Unpause") rather than leave.
  bool Paused() const { return paused_; }

  engine::GameObject* pauseMenu = nullptr;
  engine::GameObject* gameMenu = nullptr;
  engine::GameObject* resultMenu = nullptr;
  BaseImage* fadeOutScript = nullptr;  // optional: played before a scene change
  bool m_gameover = false;             // the result panel has been shown

 private:
  engine::Sequence FadeOut(std::size_t scene);
  void StartFadeOut(std::size_t scene);
  bool paused_ = false;
};
