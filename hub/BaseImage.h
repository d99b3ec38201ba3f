#pragma once

#include <memory>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "hub/FadeType.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

// One image of the splash sequence with its entry effect and sounds. `play` shows it and
// says how long to wait; `hide` ends it and says how long to wait after.
class BaseImage : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "BaseImage"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Awake() override;
  void Update() override;

  // Plays the entry sound, shows the image and starts its effect; returns `playWaitTime`.
  virtual float play();
  // Plays the exit sound and, for a slide, slides the image back; returns `hideWaitTime`.
  virtual float hide();
  void fadePlay();
  void splashPlay();
  void splashHide();
  // One step of the fade: colour and fill move from their start towards their end.
  void handleFadeUpdate();

  float playWaitTime = 1.0f;
  float hideWaitTime = 1.0f;
  engine::Image* m_image = nullptr;  // the image on this object, found when it wakes
  std::shared_ptr<const engine::AudioClip> onPlayAC{};
  std::shared_ptr<const engine::AudioClip> onHideAC{};
  FadeType fadeType = FadeType::SPLASH;
  engine::GameObject* go = nullptr;          // whose animation state machine slides the image
  engine::Animator* m_animator = nullptr;    // that of `go`, found when it wakes
  bool playOnStart = true;
  engine::Color startColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color endColor{0.0f, 0.0f, 0.0f, 0.0f};
  float fadeTime = 1.0f;
  float fillStart = 0.0f;
  float fillEnd = 1.0f;
  float m_fadeTime = 0.0f;  // seconds into the fade
  engine::Image* image = nullptr;  // what a FADE fades
  bool m_on = false;               // a fade is running

 private:
  // The sequence may call `play` in the very frame it activates the object, before the
  // engine wakes it: the wake-up then happens here first, once.
  void WakeOnce();
  void PlayOn(const std::shared_ptr<const engine::AudioClip>& clip);
  bool woken_ = false;
};
