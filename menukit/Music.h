#pragma once

#include <memory>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The persistent music player: one looping source on an object that survives scene loads,
// made by the first `Music` that wakes. Each later `Music` hands it its clip: the same clip
// plays on without a restart, another one takes over, and none (no clip) stops the music.
class Music : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Music"; }
  const engine::FieldTableBase* Fields() const override;

  void Awake() override;

  static inline engine::GameObject* K_MUSIC = nullptr;  // the player's object
  static inline engine::AudioSource* K_AUDIO = nullptr; // its source
  std::shared_ptr<const engine::AudioClip> musicClip{};
};
