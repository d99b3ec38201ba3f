#include "scenes/content/Music.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scenes/content/GameSounds.h"
#include "scenes/content/RoomSounds.h"
#include "scenes/content/Sounds.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

struct Tune {
  float bpm = 100.0f;
  std::vector<int> melody;  // semitones above A3, one per eighth note; -99 rests
  std::vector<int> bass;    // semitones above A2, one per half bar
  float brightness = 0.3f;  // how much of the upper harmonics the lead has
};

float NoteHz(float baseHz, int semitones) { return baseHz * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

// Adds a plucked note: a sine with some harmonics and a soft attack and decay.
// A note that rings past the end wraps round to the start, so the loop has no seam.
// The sine is stepped by a rotation and the decay by a constant factor: a loop is built
// once at start-up, and per-sample sin and exp calls made it the slowest part of it.
void Pluck(std::vector<float>& out, std::size_t start, std::size_t length, float hz, float volume, float bright) {
  const float rate = static_cast<float>(kSampleRate);
  const float step = 2.0f * kPi * hz / rate;
  const float cosStep = std::cos(step);
  const float sinStep = std::sin(step);
  const float decay = std::exp(-3.5f / rate);
  float c = 1.0f;  // cos and sin of the phase
  float sn = 0.0f;
  float fade = 1.0f;
  for (std::size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / rate;
    const float envelope = std::min(1.0f, t * 80.0f) * fade;
    // sin(2p) = 2 sin p cos p; sin(3p) = 3 sin p - 4 sin^3 p.
    const float wave = sn + bright * 0.5f * (2.0f * sn * c) + bright * 0.25f * (3.0f * sn - 4.0f * sn * sn * sn);
    out[(start + i) % out.size()] += volume * envelope * wave;
    const float nextC = c * cosStep - sn * sinStep;
    sn = sn * cosStep + c * sinStep;
    c = nextC;
    fade *= decay;
    if ((i & 1023) == 1023) {
      // Keep the rotation on the unit circle despite rounding.
      const float norm = 1.0f / std::sqrt(c * c + sn * sn);
      c *= norm;
      sn *= norm;
    }
  }
}

engine::AudioClip Render(const std::string& name, const Tune& tune) {
  const float eighth = 30.0f / tune.bpm;
  const std::size_t eighthSamples = static_cast<std::size_t>(eighth * static_cast<float>(kSampleRate));
  const std::size_t total = eighthSamples * tune.melody.size();
  std::vector<float> samples(total, 0.0f);
  for (std::size_t n = 0; n < tune.melody.size(); ++n) {
    if (tune.melody[n] > -99) {
      Pluck(samples, n * eighthSamples, eighthSamples * 2, NoteHz(220.0f, tune.melody[n]), 0.18f, tune.brightness);
    }
  }
  const std::size_t halfBar = eighthSamples * 4;
  for (std::size_t n = 0; n < tune.bass.size() && n * halfBar < total; ++n) {
    Pluck(samples, n * halfBar, halfBar, NoteHz(110.0f, tune.bass[n]), 0.14f, 0.1f);
  }
  engine::AudioClip clip;
  clip.name = name;
  clip.sampleRate = kSampleRate;
  clip.samples = std::move(samples);
  return clip;
}

const std::map<std::string, Tune, std::less<>>& Tunes() {
  static const std::map<std::string, Tune, std::less<>> tunes = {
      {"Intro", {112.0f, {0, 4, 7, 12, 7, 4, 0, -99, 2, 5, 9, 14, 9, 5, 2, -99,
                          4, 7, 11, 16, 11, 7, 4, -99, 5, 9, 12, 17, 12, 9, 7, -99},
                 {0, 0, 5, 5, 7, 7, 5, 5}, 0.4f}},
      {"seleccionaCriatura", {96.0f, {7, -99, 4, 7, 9, -99, 7, 4, 5, -99, 2, 5, 7, -99, 4, 0,
                                      7, -99, 4, 7, 12, -99, 11, 9, 7, -99, 5, 4, 2, -99, 0, -99},
                              {0, 0, 9, 9, 5, 5, 7, 7}, 0.25f}},
      {"principal", {88.0f, {12, -99, 7, -99, 9, 7, 4, -99, 5, -99, 4, 2, 0, -99, 2, 4,
                             12, -99, 7, -99, 9, 11, 12, -99, 14, 12, 11, 9, 7, -99, -99, -99},
                     {0, 0, 5, 5, 0, 0, 7, 7}, 0.3f}},
  };
  return tunes;
}

}  // namespace

engine::AudioClip PluckedLoop(const std::string& name, float bpm, std::vector<int> melody, std::vector<int> bass,
                              float brightness) {
  return Render(name, Tune{bpm, std::move(melody), std::move(bass), brightness});
}

std::shared_ptr<const engine::AudioClip> RoomMusic(std::string_view room) {
  static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> cache;
  const auto& tunes = Tunes();
  auto tune = tunes.find(room);
  if (tune == tunes.end()) tune = tunes.find("principal");
  if (auto it = cache.find(tune->first); it != cache.end()) return it->second;
  auto clip = std::make_shared<const engine::AudioClip>(Render("Musica " + tune->first, tune->second));
  cache.emplace(tune->first, clip);
  return clip;
}

std::shared_ptr<const engine::AudioClip> Music(std::string_view tune) {
  if (tune.empty()) return nullptr;
  if (Tunes().contains(tune)) return RoomMusic(tune);
  if (auto loop = CareRoomMusic(tune)) return loop;
  if (tune == "juegoparejas") return PairsMusic();
  if (tune == "Jumpgame") return JumperMusic();
  return nullptr;
}

}  // namespace content
