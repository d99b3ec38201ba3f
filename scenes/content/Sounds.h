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

// The creature's own sounds, each made by a little synthesiser of its own and kept soft:
// peaks well below full scale, no clicks at either end.
engine::AudioClip Boop(std::string name);    // a touch: a soft, quickly falling "boop"
engine::AudioClip Purr(std::string name);    // a low rumble pulsing 26 times a second, out and in, ~1 s
engine::AudioClip Meow(std::string name);    // "mi-aow": a voice that rises and falls through its vowels
engine::AudioClip Spring(std::string name);  // a jump: a springy sweep up
engine::AudioClip Thump(std::string name);   // a soft landing
engine::AudioClip Crunch(std::string name);  // chewing: three crunchy bites
engine::AudioClip Creak(std::string name);   // a wooden lid opening: a creak that rises
engine::AudioClip Knock(std::string name);   // the lid shutting: a wooden knock and a small bounce

}  // namespace content
