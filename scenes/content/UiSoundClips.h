#pragma once

#include <memory>

#include "engine/Audio.h"

namespace content {

// The interface's shared sounds: a short soft tick for a press, and a light rising swish
// for arriving in a new scene.
std::shared_ptr<const engine::AudioClip> UiClick();        // "UiClick"
std::shared_ptr<const engine::AudioClip> SceneChangeSwish();  // "SceneChange"

}  // namespace content
