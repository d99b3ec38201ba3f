#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/RenderModel.h"

// What the splash shows and plays: the game's logo (the pet's face on a round badge) and the
// two sounds of an image coming and going.
namespace content {

// A 256x256 badge: a gold ring round a sky disc with the pet's pink face. Built once.
std::shared_ptr<engine::Texture> SplashLogo();
// A bright two-note chime as an image arrives.
std::shared_ptr<const engine::AudioClip> SplashChime();
// A soft airy swish as an image leaves.
std::shared_ptr<const engine::AudioClip> SplashSwish();

}  // namespace content
