// The creature's synthesised sounds sound like what they stand for: the meow's voice rises
// and falls, the purr is a low pulsing rumble, the jump springs upwards, chewing crunches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "scenes/content/CreatureContent.h"

namespace {

using Clip = engine::AudioClip;

std::size_t At(const Clip& c, float seconds) { return static_cast<std::size_t>(seconds * static_cast<float>(c.sampleRate)); }

// The pitch of the 30 ms from `seconds` on, in Hz, searched between `lowHz` and `highHz`: the
// shortest delay at which the sound nearly repeats itself (a longer one would be an octave
// below).
float Pitch(const Clip& c, float seconds, float lowHz, float highHz) {
  const std::size_t start = At(c, seconds);
  const std::size_t length = At(c, 0.03f);
  const auto rate = static_cast<float>(c.sampleRate);
  std::vector<std::pair<std::size_t, float>> repeats;
  float best = 0.0f;
  for (auto lag = static_cast<std::size_t>(rate / highHz); lag <= static_cast<std::size_t>(rate / lowHz); ++lag) {
    float sum = 0.0f, a = 0.0f, b = 0.0f;
    for (std::size_t i = start; i < start + length && i + lag < c.Samples().size(); ++i) {
      sum += c.Samples()[i] * c.Samples()[i + lag];
      a += c.Samples()[i] * c.Samples()[i];
      b += c.Samples()[i + lag] * c.Samples()[i + lag];
    }
    const float r = a > 0.0f && b > 0.0f ? sum / std::sqrt(a * b) : 0.0f;
    repeats.emplace_back(lag, r);
    best = std::max(best, r);
  }
  for (std::size_t k = 1; k + 1 < repeats.size(); ++k) {
    const float r = repeats[k].second;
    if (r >= 0.9f * best && r >= repeats[k - 1].second && r >= repeats[k + 1].second) {
      return rate / static_cast<float>(repeats[k].first);
    }
  }
  return 0.0f;
}

float Rms(const Clip& c, float from, float to) {
  float sum = 0.0f;
  std::size_t n = 0;
  for (std::size_t i = At(c, from); i < At(c, to) && i < c.Samples().size(); ++i, ++n) sum += c.Samples()[i] * c.Samples()[i];
  return n ? std::sqrt(sum / static_cast<float>(n)) : 0.0f;
}

// How fast the sound wiggles: the loudness of its sample-to-sample changes against its own
// (about 2 pi f / rate for a tone of frequency f).
float Brightness(const Clip& c) {
  float level = 0.0f, change = 0.0f;
  for (std::size_t i = 1; i < c.Samples().size(); ++i) {
    level += c.Samples()[i] * c.Samples()[i];
    change += (c.Samples()[i] - c.Samples()[i - 1]) * (c.Samples()[i] - c.Samples()[i - 1]);
  }
  return std::sqrt(change / level);
}

TEST(CreatureSounds, TheMeowRisesThenFalls) {
  const Clip& miau = *content::Sounds().miau;
  const float start = Pitch(miau, 0.05f, 300.0f, 1100.0f);
  const float top = Pitch(miau, 0.28f, 300.0f, 1100.0f);
  const float end = Pitch(miau, 0.55f, 300.0f, 1100.0f);
  EXPECT_GT(top, start * 1.25f) << start << " " << top;
  EXPECT_LT(end, top * 0.75f) << top << " " << end;
}

TEST(CreatureSounds, ThePurrIsALowRumbleThatPulses) {
  const Clip& ronron = *content::Sounds().ronron;
  EXPECT_LT(Brightness(ronron), 0.15f);
  // Loud and soft in turn, many times a second.
  std::vector<float> windows;
  for (float t = 0.15f; t < 0.45f; t += 0.005f) windows.push_back(Rms(ronron, t, t + 0.005f));
  const auto [lo, hi] = std::minmax_element(windows.begin(), windows.end());
  EXPECT_GT(*hi, 4.0f * *lo);
  int swings = 0;
  for (std::size_t i = 1; i < windows.size(); ++i) swings += (windows[i] > 0.6f * *hi) != (windows[i - 1] > 0.6f * *hi) ? 1 : 0;
  EXPECT_GE(swings, 10);  // at least five pulses in 0.3 s
}

TEST(CreatureSounds, TheJumpSpringsUpwards) {
  const Clip& salta = *content::Sounds().salta;
  EXPECT_GT(Pitch(salta, 0.2f, 150.0f, 1500.0f), 2.0f * Pitch(salta, 0.02f, 150.0f, 1500.0f));
}

TEST(CreatureSounds, ChewingIsThreeCrunchyBitesAndTheLandingIsSoft) {
  const Clip& mastica = *content::Sounds().mastica;
  EXPECT_GT(Brightness(mastica), 0.5f);  // noise, not a tone
  for (float bite : {0.0f, 0.16f, 0.31f}) {
    EXPECT_GT(Rms(mastica, bite, bite + 0.03f), 4.0f * Rms(mastica, bite + 0.12f, bite + 0.15f)) << bite;
  }
  EXPECT_LT(Brightness(*content::Sounds().aterriza), 0.2f);
}

}  // namespace
