#pragma once

#include "engine/SceneRegistry.h"

namespace scenes {

// Puts every sound of a scene under the options' sound switch ("AudioVolume"): `builder`
// runs, then each object with an audio source and no volume scaler gets one, except the
// background music, which has its own switch ("Musica").
engine::SceneBuilder WithSoundSwitch(engine::SceneBuilder builder);
// The same scene order with every builder wrapped so.
engine::SceneRegistry WithSoundSwitch(const engine::SceneRegistry& order);

}  // namespace scenes
