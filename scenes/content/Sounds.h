#pragma once

#include <cstdint>
#include <string>

#include "engine/Audio.h"

// Short synthesised sounds: a tone whose pitch bends from a start through a middle to an end
// frequency, with a quick attack, a fade out, an optional tremolo and some noise.
namespace content {

struct Tone {
  std::string name{};
  float seconds = 0.2f;
  float startHz = 440.0f;
  float middleHz = 440.0f;  // reached halfway through
  float endHz = 440.0f;
  float volume = 0.5f;
  float tremoloHz = 0.0f;  // 0: a steady level
  float noise = 0.0f;      // 0..1: how much of the sound is noise
  float harmonics = 0.0f;  // 0..1: how much of the second and third harmonic is added
  std::uint32_t seed = 1;  // of the noise
};

inline constexpr int kSampleRate = 22050;

engine::AudioClip Synthesise(const Tone& tone);

}  // namespace content
