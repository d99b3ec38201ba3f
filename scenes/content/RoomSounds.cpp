#include "scenes/content/RoomSounds.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scenes/content/Sounds.h"

namespace content {

namespace {

constexpr float kTwoPi = 6.28318530717959f;

std::shared_ptr<const engine::AudioClip> Share(engine::AudioClip clip) {
  return std::make_shared<const engine::AudioClip>(std::move(clip));
}

engine::AudioClip Join(std::string name, std::initializer_list<engine::AudioClip> parts, float gapSeconds = 0.0f) {
  engine::AudioClip out;
  out.name = std::move(name);
  out.sampleRate = kSampleRate;
  const auto gap = static_cast<std::size_t>(gapSeconds * static_cast<float>(kSampleRate));
  for (const engine::AudioClip& p : parts) {
    out.samples.insert(out.samples.end(), p.samples.begin(), p.samples.end());
    out.samples.insert(out.samples.end(), gap, 0.0f);
  }
  return out;
}

// Noise shaped by a slow swell: running water, a towel, a snore. `loops` makes the two
// ends meet without a click.
engine::AudioClip Noise(std::string name, float seconds, float volume, float swellHz, float smooth, std::uint32_t seed,
                        bool loops) {
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  const auto count = static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate));
  clip.samples.resize(count);
  std::uint32_t state = seed * 747796405u + 2891336453u;
  float low = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    low += (white - low) * smooth;  // a one-pole low pass: the smaller, the darker
    const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
    const float swell = swellHz > 0.0f ? 0.55f + 0.45f * std::sin(kTwoPi * swellHz * t) : 1.0f;
    float edge = 1.0f;
    if (!loops) {
      edge = std::min(1.0f, std::min(t / 0.02f, (seconds - t) / 0.08f));
    }
    clip.samples[i] = low * volume * swell * edge;
  }
  if (loops && count > 200) {
    // Cross-fade the last 200 samples into the first so the loop has no seam.
    for (std::size_t k = 0; k < 200; ++k) {
      const float w = static_cast<float>(k) / 200.0f;
      clip.samples[count - 200 + k] = clip.samples[count - 200 + k] * (1.0f - w) + clip.samples[k] * w;
    }
  }
  return clip;
}

engine::AudioClip Tono(std::string name, float seconds, float a, float b, float c, float volume, float tremolo = 0.0f,
                       float noise = 0.0f, float harmonics = 0.3f, std::uint32_t seed = 1) {
  return Synthesise({.name = std::move(name), .seconds = seconds, .startHz = a, .middleHz = b, .endHz = c,
                     .volume = volume, .tremoloHz = tremolo, .noise = noise, .harmonics = harmonics, .seed = seed});
}

// A little tune: notes as semitones above A3 (one per step, -99 rests), a bass per bar.
engine::AudioClip Loop(std::string name, float bpm, const std::vector<int>& melody, const std::vector<int>& bass,
                       float decay, float volume) {
  const float step = 30.0f / bpm;
  const auto stepSamples = static_cast<std::size_t>(step * static_cast<float>(kSampleRate));
  std::vector<float> samples(stepSamples * melody.size(), 0.0f);
  const auto note = [&](std::size_t start, std::size_t length, float hz, float v) {
    const float rate = static_cast<float>(kSampleRate);
    const float c0 = std::cos(kTwoPi * hz / rate);
    const float s0 = std::sin(kTwoPi * hz / rate);
    const float fade = std::exp(-decay / rate);
    float c = 1.0f, s = 0.0f, level = 1.0f;
    for (std::size_t i = 0; i < length; ++i) {
      const float attack = std::min(1.0f, static_cast<float>(i) / 200.0f);
      samples[(start + i) % samples.size()] += v * attack * level * (s + 0.2f * 2.0f * s * c);
      const float nc = c * c0 - s * s0;
      s = s * c0 + c * s0;
      c = nc;
      level *= fade;
    }
  };
  for (std::size_t n = 0; n < melody.size(); ++n) {
    if (melody[n] > -99) note(n * stepSamples, stepSamples * 3, 220.0f * std::pow(2.0f, static_cast<float>(melody[n]) / 12.0f), volume);
  }
  const std::size_t bar = stepSamples * 8;
  for (std::size_t n = 0; n < bass.size() && n * bar < samples.size(); ++n) {
    note(n * bar, bar, 110.0f * std::pow(2.0f, static_cast<float>(bass[n]) / 12.0f), volume * 0.8f);
  }
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  clip.samples = std::move(samples);
  return clip;
}

}  // namespace

const CareSounds& CareRoomSounds() {
  static const CareSounds sounds = [] {
    CareSounds s;
    s.beep = Share(Tono("Beep", 0.08f, 900.0f, 1050.0f, 1100.0f, 0.35f, 0.0f, 0.0f, 0.0f));
    s.cerrar = Share(Tono("CerrarMenu", 0.12f, 1000.0f, 800.0f, 600.0f, 0.3f, 0.0f, 0.0f, 0.0f));
    s.lanza = Share(Tono("Lanza", 0.35f, 300.0f, 700.0f, 1200.0f, 0.25f, 0.0f, 0.55f, 0.2f, 3));
    s.bocado = Share(Join("RuidoMastica", {Tono("Mordisco", 0.12f, 260.0f, 200.0f, 150.0f, 0.4f, 0.0f, 0.6f, 0.4f, 5),
                                     Crunch("Mastica")}, 0.05f));
    s.noHambre = Share(Join("NoJambre", {Tono("NoJambre1", 0.18f, 330.0f, 320.0f, 300.0f, 0.35f, 0.0f, 0.02f, 0.8f),
                                         Tono("NoJambre2", 0.26f, 300.0f, 260.0f, 220.0f, 0.35f, 0.0f, 0.02f, 0.8f)},
                            0.05f));
    s.compra = Share(Join("CompraOk", {Tono("Compra1", 0.1f, 1320.0f, 1320.0f, 1320.0f, 0.3f),
                                       Tono("Compra2", 0.3f, 1760.0f, 1760.0f, 1700.0f, 0.3f, 12.0f)}));
    s.sinMonedas = Share(Tono("CompraFail", 0.4f, 150.0f, 140.0f, 120.0f, 0.4f, 20.0f, 0.1f, 0.9f, 7));
    s.lleno = Share(Join("Comida100", {Tono("Lleno1", 0.12f, 523.0f, 523.0f, 523.0f, 0.3f),
                                       Tono("Lleno2", 0.12f, 659.0f, 659.0f, 659.0f, 0.3f),
                                       Tono("Lleno3", 0.12f, 784.0f, 784.0f, 784.0f, 0.3f),
                                       Tono("Lleno4", 0.3f, 1047.0f, 1047.0f, 1047.0f, 0.3f, 8.0f)}));
    s.grifo = Share(Noise("Grifo", 2.0f, 0.5f, 0.0f, 0.35f, 11, true));
    s.chapoteo = Share(Join("Chapoteo", {Tono("Plop1", 0.09f, 400.0f, 700.0f, 900.0f, 0.3f, 0.0f, 0.1f, 0.0f),
                                         Tono("Plop2", 0.07f, 500.0f, 800.0f, 1100.0f, 0.25f, 0.0f, 0.1f, 0.0f),
                                         Tono("Plop3", 0.1f, 350.0f, 600.0f, 850.0f, 0.3f, 0.0f, 0.1f, 0.0f)},
                            0.06f));
    s.frota = Share(Noise("Frota", 0.5f, 0.6f, 9.0f, 0.5f, 13, false));
    s.toalla = Share(Noise("Toalla", 0.6f, 0.7f, 3.0f, 0.12f, 17, false));
    s.completo = Share(Join("LLeno", {Tono("Brillo1", 0.1f, 1568.0f, 1568.0f, 1568.0f, 0.25f, 0.0f, 0.0f, 0.0f),
                                      Tono("Brillo2", 0.1f, 1976.0f, 1976.0f, 1976.0f, 0.25f, 0.0f, 0.0f, 0.0f),
                                      Tono("Brillo3", 0.35f, 2349.0f, 2349.0f, 2300.0f, 0.22f, 10.0f, 0.0f, 0.0f)}));
    s.bostezo = Share(Tono("Bostezo", 1.2f, 420.0f, 520.0f, 220.0f, 0.3f, 0.0f, 0.08f, 0.7f, 19));
    s.ronquido = Share(Noise("Ronquido", 3.2f, 0.8f, 0.3125f, 0.04f, 23, true));
    return s;
  }();
  return sounds;
}

std::shared_ptr<const engine::AudioClip> CareRoomMusic(std::string_view room) {
  static const std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> loops = {
      {"cocina", Share(Loop("Musica cocina", 120.0f,
                            {0, 4, 7, 4, 9, 7, 4, -99, 2, 5, 9, 5, 7, 5, 2, -99,
                             0, 4, 7, 12, 11, 9, 7, -99, 5, 4, 2, 4, 0, -99, -99, -99},
                            {0, 5, 7, 0}, 5.0f, 0.15f))},
      {"bathroom", Share(Loop("Musica bathroom", 104.0f,
                              {12, -99, 16, 14, 12, -99, 9, -99, 11, -99, 14, 12, 11, -99, 7, -99,
                               12, -99, 16, 19, 17, -99, 14, -99, 12, 11, 9, 7, 12, -99, -99, -99},
                              {0, 7, 5, 0}, 4.0f, 0.14f))},
      {"habitacion", Share(Loop("Musica habitacion", 66.0f,
                                {7, -99, 4, -99, 5, -99, 2, -99, 4, -99, 0, -99, 2, -99, -99, -99},
                                {0, 5}, 1.6f, 0.1f))},
  };
  const auto it = loops.find(room);
  return it != loops.end() ? it->second : nullptr;
}

}  // namespace content
