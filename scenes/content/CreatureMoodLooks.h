#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/RenderModel.h"

// What the creature's state looks and sounds like: the layers laid over its skin as it gets
// dirty or sick, and the sounds of its moods.
namespace content {

// Mud splashes and specks on a clear ground, a 128 x 128 tile laid twice each way round the
// body (kDirtRepeat); drawn over the skin with the dirt as its alpha.
inline constexpr float kDirtRepeat = 2.0f;
engine::Texture PaintDirtOverlay();
// A mottled, feverish green, 128 x 128, wrapping; drawn over the skin with the sickness.
engine::Texture PaintSickOverlay();

// A new layer for one creature's skin, showing `texture`, invisible until its alpha is raised.
std::shared_ptr<engine::Material> NewSkinLayer(const char* name, std::shared_ptr<engine::Texture> texture,
                                               float repeat = 1.0f);

struct MoodSounds {
  std::shared_ptr<const engine::AudioClip> risa{};     // a giggle: four quick rising "hee"s
  std::shared_ptr<const engine::AudioClip> tripas{};   // the belly rumbling, low and gurgly
  std::shared_ptr<const engine::AudioClip> bostezo{};  // a yawn, opening and falling away
};
const MoodSounds& MoodSoundClips();

}  // namespace content
