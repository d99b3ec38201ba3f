/*
 * Paints the two layers laid over a creature's skin, makes materials for such layers, and
 * synthesises the mood sounds. Dirt and Sick each give the colour of one pixel from noise and put
 * the layer's strength there in alpha. MoodSoundClips builds all its clips at the first call and
 * then returns the same set, so that call bears the whole cost of synthesis.
 */
#include "scenes/content/CreatureMoodLooks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "scenes/content/Sounds.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr int kDirt = 128;  // repeated twice each way over the body
constexpr int kSick = 128;

// Rises from 0 at a to 1 at b and levels off at both ends; b must differ from a.
float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Color Dirt(int px, int py) {
  const float u = (static_cast<float>(px) + 0.5f) / kDirt;
  const float v = (static_cast<float>(py) + 0.5f) / kDirt;
  // Big smudges from coarse noise, broken up at their edges by finer noise.
  const float n = 0.6f * TileNoise(u, v, 5, 5, 31) + 0.4f * TileNoise(u, v, 15, 15, 32);
  // The narrow band gives smudges a short soft edge: n = 0.56 is clear, 0.595 half covered and
  // 0.63 full.
  const float smudge = Smooth(0.56f, 0.63f, n);
  // Specks and little splashes scattered over the clean parts too.
  const int cell = 6;
  const int cx = px / cell, cy = py / cell;
  float speck = 0.0f;
  if (Hash(cx, cy, 33) < 0.3f) {
    // Keeps the centre off the cell's edges: in cell 2 a Hash of 0.5 gives 2.5 * 6 = 15, halfway
    // between 12 and 18.
    const float ox = (static_cast<float>(cx) + 0.2f + 0.6f * Hash(cx, cy, 34)) * cell;
    const float oy = (static_cast<float>(cy) + 0.2f + 0.6f * Hash(cx, cy, 35)) * cell;
    const float r = 0.7f + 1.5f * Hash(cx, cy, 36);
    speck = Coverage(std::hypot(static_cast<float>(px) + 0.5f - ox, static_cast<float>(py) + 0.5f - oy) - r);
  }
  const float shade = TileNoise(u, v, 20, 20, 37);
  const Color mud = Mix(Color{0.36f, 0.24f, 0.13f, 1.0f}, Color{0.55f, 0.4f, 0.24f, 1.0f}, shade);
  // Takes the larger of the two instead of their sum, so a speck on a smudge does not push alpha
  // past 1.
  const float a = std::max(smudge * (0.75f + 0.25f * shade), speck * 0.9f);
  return {mud.r, mud.g, mud.b, a};
}

Color Sick(int px, int py) {
  const float u = (static_cast<float>(px) + 0.5f) / kSick;
  const float v = (static_cast<float>(py) + 0.5f) / kSick;
  const float n = TileNoise(u, v, 8, 8, 41);
  const float blotch = Smooth(0.45f, 0.75f, n);
  const Color pale{0.66f, 0.86f, 0.5f, 1.0f};
  const Color green{0.45f, 0.72f, 0.3f, 1.0f};
  Color c = Mix(pale, green, blotch);
  // Alpha stays at 0.75 or more, so this layer tints the whole skin, where Dirt leaves clear gaps.
  c.a = 0.75f + 0.25f * blotch;
  return c;
}

// Clips played one after another with `gap` seconds of silence between them.
engine::AudioClip Join(std::string name, std::initializer_list<engine::AudioClip> parts, float gap) {
  engine::AudioClip out;
  out.name = std::move(name);
  out.sampleRate = kSampleRate;
  const auto silence = static_cast<std::size_t>(gap * static_cast<float>(kSampleRate));
  for (const engine::AudioClip& p : parts) {
    // Silence goes in only once something has been written, so the clip does not start with a gap.
    // Samples are copied as they are, so each part must already be at kSampleRate.
    if (!out.samples.empty()) out.samples.insert(out.samples.end(), silence, 0.0f);
    out.samples.insert(out.samples.end(), p.samples.begin(), p.samples.end());
  }
  return out;
}

MoodSounds MakeMoodSounds() {
  auto hee = [](float hz) {
    return Synthesise({.name = "hee", .seconds = 0.075f, .startHz = hz, .middleHz = hz * 1.25f, .endHz = hz * 1.1f,
                       .volume = 0.32f, .harmonics = 0.35f});
  };
  auto clip = [](engine::AudioClip c) { return std::make_shared<const engine::AudioClip>(std::move(c)); };
  MoodSounds s;
  // Four rising notes of 0.075 s with three gaps of 0.045 s last about 0.435 s.
  s.risa = clip(Join("RuidoRisa", {hee(900.0f), hee(980.0f), hee(1080.0f), hee(1200.0f)}, 0.045f));
  s.tripas = clip(Synthesise({.name = "RuidoTripas", .seconds = 0.85f, .startHz = 85.0f, .middleHz = 62.0f,
                              .endHz = 95.0f, .volume = 0.45f, .tremoloHz = 11.0f, .noise = 0.25f,
                              .harmonics = 0.7f, .seed = 43}));
  s.bostezo = clip(Synthesise({.name = "RuidoBostezo", .seconds = 1.3f, .startHz = 420.0f, .middleHz = 520.0f,
                               .endHz = 210.0f, .volume = 0.3f, .noise = 0.12f, .harmonics = 0.5f, .seed = 44}));
  return s;
}

}  // namespace

engine::Texture PaintDirtOverlay() { return Paint("PielSucia", kDirt, kDirt, Dirt); }

engine::Texture PaintSickOverlay() { return Paint("PielEnferma", kSick, kSick, Sick); }

std::shared_ptr<engine::Material> NewSkinLayer(const char* name, std::shared_ptr<engine::Texture> texture,
                                               float repeat) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  // Alpha 0 keeps a new layer hidden until its owner raises it.
  material->color = {1.0f, 1.0f, 1.0f, 0.0f};
  material->mainTexture = std::move(texture);
  material->transparent = true;
  material->mainTextureScale = glm::vec2(repeat);
  return material;
}

const MoodSounds& MoodSoundClips() {
  static const MoodSounds sounds = MakeMoodSounds();
  return sounds;
}

}  // namespace content
