#include "engine/UiSounds.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
void Play(GameObject& object, const std::shared_ptr<const AudioClip>& clip) {
  if (auto* source = object.GetComponent<AudioSource>()) source->PlayOneShot(clip);
}
}  // namespace

void UiSounds::Start() { Play(gameObject(), sceneChange); }

void UiSounds::PlayClick() { Play(gameObject(), click); }

}  // namespace engine
