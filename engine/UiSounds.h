#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace engine {

struct AudioClip;

// The scene's shared interface sounds, on an object with an audio source: the click a
// button or switch makes when its own handlers play nothing, and the sound of arriving in
// the scene, played when it starts.
class UiSounds : public Behaviour {
 public:
  std::string_view ClassName() const override { return "UiSounds"; }

  void Start() override;
  void PlayClick();

  std::shared_ptr<const AudioClip> click{};
  std::shared_ptr<const AudioClip> sceneChange{};
};

}  // namespace engine
