#include "scenes/content/Sounds.h"

#include <algorithm>
#include <cmath>

namespace content {

engine::AudioClip Synthesise(const Tone& tone) {
  constexpr float kTwoPi = 6.28318530717959f;
  engine::AudioClip clip;
  clip.name = tone.name;
  clip.sampleRate = kSampleRate;
  const auto count = static_cast<std::size_t>(std::max(1.0f, tone.seconds * static_cast<float>(kSampleRate)));
  clip.samples.resize(count);
  float phase = 0.0f;
  std::uint32_t state = tone.seed * 747796405u + 2891336453u;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);  // 0..1 through the sound
    // A bend through three points: start, middle, end.
    const float hz = t < 0.5f ? tone.startHz + (tone.middleHz - tone.startHz) * (t * 2.0f)
                              : tone.middleHz + (tone.endHz - tone.middleHz) * ((t - 0.5f) * 2.0f);
    phase += kTwoPi * hz / static_cast<float>(kSampleRate);
    if (phase > kTwoPi) phase -= kTwoPi;
    float wave = std::sin(phase) + tone.harmonics * (0.5f * std::sin(2.0f * phase) + 0.25f * std::sin(3.0f * phase));
    state = state * 1664525u + 1013904223u;
    const float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    wave = wave * (1.0f - tone.noise) + noise * tone.noise;
    const float seconds = t * tone.seconds;
    const float attack = std::min(1.0f, seconds / 0.008f);
    const float release = std::min(1.0f, (1.0f - t) * tone.seconds / 0.03f);
    const float tremolo =
        tone.tremoloHz > 0.0f ? 0.5f + 0.5f * std::sin(kTwoPi * tone.tremoloHz * seconds) : 1.0f;
    clip.samples[i] = std::clamp(wave * tone.volume * attack * release * tremolo, -1.0f, 1.0f);
  }
  return clip;
}

}  // namespace content
