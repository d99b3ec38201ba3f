#pragma once

#include <string_view>

#include "engine/Behaviour.h"

// The volume scaler: keeps its object's audio source at the stored "AudioVolume" times the
// volume the source was built with.
class AudioVolume : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "AudioVolume"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Awake() override;
  // Re-applies the stored volume (after the sound switch changed it).
  void updateVolume();
  // Every volume scaler of the scene re-applies the stored volume.
  static void UpdateAll(engine::Engine& engine);

  float m_initalVol = 1.0f;  // the source's own volume when this woke

 private:
  bool woken_ = false;
};
