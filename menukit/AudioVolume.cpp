#include "menukit/AudioVolume.h"

#include <functional>
#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "menukit/Constants.h"

const engine::MessageTableBase* AudioVolume::Messages() const {
  static const engine::MessageTable<AudioVolume> table{{"updateVolume", &AudioVolume::updateVolume}};
  return &table;
}

const engine::FieldTableBase* AudioVolume::Fields() const {
  static const engine::FieldTable<AudioVolume> table{
      {"m_initalVol", &AudioVolume::m_initalVol},
      {"volume", std::function<std::string(const AudioVolume&)>([](const AudioVolume& v) {
         const auto* source = v.gameObject().GetComponent<engine::AudioSource>();
         return source ? engine::FieldText(source->volume) : std::string("null");
       })}};
  return &table;
}

void AudioVolume::Awake() {
  woken_ = true;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) m_initalVol = source->volume;
  updateVolume();
}

void AudioVolume::updateVolume() {
  // Before it woke, the source still holds its own volume, which waking will capture.
  if (!woken_) return;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    source->volume = Constants::getAudioVolume(prefs()) * m_initalVol;
  }
}

void AudioVolume::UpdateAll(engine::Engine& engine) {
  for (engine::GameObject* o : engine.Objects()) {
    for (AudioVolume* v : o->GetComponents<AudioVolume>()) v->updateVolume();
  }
}
