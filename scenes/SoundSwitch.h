#pragma once

#include "engine/SceneRegistry.h"

namespace scenes {

// Puts every sound of a scene under the options' sound switch ("AudioVolume"): `builder`
// runs, then each object with an audio source and no volume scaler gets one, except the
// background music, which has its own switch ("Musica").
engine::SceneBuilder WithSoundSwitch(engine::SceneBuilder builder);
// Gives a scene its shared interface sounds ("SonidosUi": the click of a press that plays
// nothing of its own, and the sound of arriving), built before the scene's own objects.
engine::SceneBuilder WithUiSounds(engine::SceneBuilder builder);
// The same scene order with every builder wrapped so.
engine::SceneRegistry WithSoundSwitch(const engine::SceneRegistry& order);

}  // namespace scenes
