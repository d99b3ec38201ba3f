#include "scenes/content/CreatureTextures.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr float kPi = 3.14159265358979f;
constexpr int kSkinW = 128;
constexpr int kSkinH = 64;

Color Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

float SmoothStep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Pixel-space offset from (cu, cv) on a skin, the long way round u never taken.
glm::vec2 SkinOffset(int x, int y, float cu, float cv) {
  float du = (static_cast<float>(x) + 0.5f) / kSkinW - cu;
  du -= std::round(du);
  return {du * kSkinW, (static_cast<float>(y) + 0.5f) - cv * kSkinH};
}

// The light belly on the creature's front, low down, as a coverage 0..1.
float Belly(int x, int y) {
  const glm::vec2 d = SkinOffset(x, y, 0.5f, 0.36f);
  const float e = std::hypot(d.x / 16.0f, d.y / 15.0f);
  return std::clamp((1.0f - e) * 4.0f, 0.0f, 1.0f);
}

// How near a pixel is to the eyes and the mouth, where patterns would fight them: 1 there,
// 0 away from them.
float Face(int x, int y);
// Whether a spot centred here keeps off the face, the belly and the poles (whole spots only,
// never one cut in half).
bool SpotFits(glm::vec2 centre);

float Face(int x, int y) {
  const glm::vec2 d = SkinOffset(x, y, 0.5f, 0.7f);
  const float e = std::hypot(d.x / 12.0f, d.y / 9.0f);
  return std::clamp((1.3f - e) * 2.0f, 0.0f, 1.0f);
}

// The top of the head and the bottom, where a pattern would pinch into a star as it wraps
// round the pole.
float Crown(int y) {
  const float v = (static_cast<float>(y) + 0.5f) / kSkinH;
  return std::max(SmoothStep(0.84f, 0.92f, v), 1.0f - SmoothStep(0.06f, 0.14f, v));
}

bool SpotFits(glm::vec2 centre) {
  const int x = static_cast<int>(centre.x);
  const int y = static_cast<int>(centre.y);
  return Face(x, y) < 0.05f && Belly(x, y) < 0.05f && centre.y > 9.0f && centre.y < kSkinH - 9.0f;
}

// A heart of half-width r centred on the origin (y up), as a signed distance in pixels.
float HeartDistance(glm::vec2 p, float r) {
  // Two discs and a rotated square, the classic heart.
  const glm::vec2 q = p / r;
  const float lobes = std::min(std::hypot(q.x - 0.5f, q.y - 0.25f), std::hypot(q.x + 0.5f, q.y - 0.25f)) - 0.55f;
  const float tip = (std::abs(q.x) + (0.25f - q.y) * 0.9f) / 1.35f - 0.62f;
  const float body = q.y > 0.25f ? lobes : std::min(lobes, tip);
  return body * r;
}

// A star with `points` points of outer radius r, as a signed distance in pixels (rough, but
// smooth enough for a soft one-pixel edge).
float StarDistance(glm::vec2 p, float r, int points, float inner) {
  const float angle = std::atan2(p.x, p.y);
  const float sector = 2.0f * kPi / static_cast<float>(points);
  const float a = std::abs(std::fmod(angle + sector * 100.5f, sector) - sector * 0.5f) / (sector * 0.5f);
  const float edge = r * (inner + (1.0f - inner) * std::pow(1.0f - a, 1.6f));
  return glm::length(p) - edge;
}

// Spots or shapes on a jittered grid that wraps round u: calls `shape(offset, cell hash,
// cell, centre in pixels)` for the centre of each neighbouring cell and keeps the best
// coverage.
template <class Shape>
float Scatter(int x, int y, int cellsX, int cellsY, std::uint32_t seed, float jitter, Shape shape) {
  const float cw = static_cast<float>(kSkinW) / static_cast<float>(cellsX);
  const float ch = static_cast<float>(kSkinH) / static_cast<float>(cellsY);
  const int cx = static_cast<int>((static_cast<float>(x) + 0.5f) / cw);
  const int cy = static_cast<int>((static_cast<float>(y) + 0.5f) / ch);
  float best = 0.0f;
  for (int j = cy - 1; j <= cy + 1; ++j) {
    if (j < 0 || j >= cellsY) continue;
    for (int i = cx - 1; i <= cx + 1; ++i) {
      const int wrapped = (i + cellsX) % cellsX;
      const float ox = (Hash(wrapped, j, seed) - 0.5f) * jitter;
      const float oy = (Hash(wrapped, j, seed + 1) - 0.5f) * jitter;
      const float centreU = (static_cast<float>(wrapped) + 0.5f + ox) / static_cast<float>(cellsX);
      const float centreV = (static_cast<float>(j) + 0.5f + oy) / static_cast<float>(cellsY);
      const glm::vec2 d = SkinOffset(x, y, centreU, centreV);
      const glm::vec2 centre(centreU * kSkinW, centreV * kSkinH);
      best = std::max(best, shape(d, Hash(wrapped, j, seed + 2), wrapped, j, centre));
    }
  }
  return best;
}

Color PlainSkin(int x, int y) { return Mix(Grey(0.8f), Grey(1.0f), Belly(x, y)); }

Color SpottedSkin(int x, int y) {
  const float spots = Scatter(x, y, 7, 4, 21, 0.4f, [](glm::vec2 d, float h, int, int, glm::vec2 centre) {
    return SpotFits(centre) ? Coverage(glm::length(d) - (4.0f + 2.5f * h)) : 0.0f;
  });
  const float keep = 1.0f;
  const Color base = Mix(Grey(0.86f), Grey(1.0f), Belly(x, y));
  return Mix(base, Grey(0.55f), spots * keep);
}

Color StripedSkin(int x, int y) {
  const float u = (static_cast<float>(x) + 0.5f) / kSkinW;
  const float v = (static_cast<float>(y) + 0.5f) / kSkinH;
  // Wavy bands round the body that thin out towards the belly and leave the face clear,
  // like a tabby's.
  const float side = std::clamp((std::abs(u - 0.5f) - 0.02f) / 0.12f, 0.0f, 1.0f);
  const float wave = std::sin(2.0f * kPi * (5.0f * v + 0.07f * std::sin(2.0f * kPi * 3.0f * u)));
  const float threshold = 1.0f - 0.75f * std::max(side, SmoothStep(0.55f, 0.75f, v));
  const float band = std::clamp((wave - threshold) * 3.5f, 0.0f, 1.0f) * SmoothStep(0.04f, 0.12f, v) *
                     (1.0f - Face(x, y)) * (1.0f - Belly(x, y)) * (1.0f - Crown(y));
  const Color base = Mix(Grey(0.86f), Grey(1.0f), Belly(x, y));
  return Mix(base, Grey(0.5f), band);
}

Color PatchedSkin(int x, int y) {
  const float u = (static_cast<float>(x) + 0.5f) / kSkinW;
  const float v = (static_cast<float>(y) + 0.5f) / kSkinH;
  const float n = 0.65f * TileNoise(u, v, 6, 3, 31) + 0.35f * TileNoise(u, v, 12, 6, 32);
  float patch = std::clamp((n - 0.5f) * 12.0f, 0.0f, 1.0f) * (1.0f - Crown(y));
  // A patch round one eye and over that side of the head, like a puppy's.
  const glm::vec2 d = SkinOffset(x, y, 0.585f, 0.76f);
  const float wobble = 1.0f + 0.12f * std::sin(std::atan2(d.y, d.x) * 3.0f);
  patch = std::max(patch, Coverage((std::hypot(d.x / 12.0f, d.y / 12.0f) - wobble) * 10.0f) * (1.0f - Crown(y)));
  patch *= 1.0f - Belly(x, y);
  const Color base = Mix(Grey(0.9f), Grey(1.0f), Belly(x, y));
  return Mix(base, Grey(0.55f), patch);
}

Color HeartSkin(int x, int y) {
  const float shapes = Scatter(x, y, 8, 4, 41, 0.5f, [](glm::vec2 d, float h, int i, int j, glm::vec2 centre) {
    if (centre.y < 7.0f || centre.y > kSkinH - 7.0f) return 0.0f;
    const float size = 4.2f + 1.2f * h;
    // Hearts and stars in turn, like a chequerboard.
    return (i + j) % 2 == 0 ? Coverage(HeartDistance(d, size)) : Coverage(StarDistance(d, size * 1.15f, 5, 0.45f));
  });
  return Mix(Grey(0.76f), Grey(1.0f), shapes);
}

// Eyes: drawn in a 64 x 64 square, the eye a disc of radius 0.45 of the square (the part an
// eyelid covers), everything else clear so the skin shows round it.
constexpr int kEye = 64;

struct EyeSpace {
  glm::vec2 p{0.0f};  // -1..1 across the square, y up
  float px = 1.0f;    // one pixel in these units
};

EyeSpace EyeAt(int x, int y) {
  const float half = kEye * 0.5f;
  return {{(static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half}, 1.0f / half};
}

constexpr float kEyeRadius = 0.9f;
const Color kEyeDark{0.09f, 0.06f, 0.12f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The dark, glossy eye with a warm glow at its bottom.
Color EyeBall(const EyeSpace& e, Color glow) {
  const float glowAmount = std::clamp((-e.p.y + 0.1f) / 0.9f, 0.0f, 1.0f);
  Color c = Mix(kEyeDark, glow, glowAmount * glowAmount * 0.85f);
  // A thin darker rim.
  c = Mix(c, Color{0.03f, 0.02f, 0.05f, 1.0f}, std::clamp((glm::length(e.p) - kEyeRadius + 0.12f) / 0.08f, 0.0f, 1.0f));
  return c;
}

float Disc(const EyeSpace& e, glm::vec2 centre, glm::vec2 radii) {
  const glm::vec2 q = (e.p - centre) / radii;
  return Coverage((glm::length(q) - 1.0f) * std::min(radii.x, radii.y) / e.px);
}

Color RoundEye(int x, int y) {
  const EyeSpace e = EyeAt(x, y);
  const float inside = Coverage((glm::length(e.p) - kEyeRadius) / e.px);
  if (inside <= 0.0f) return kClear;
  Color c = EyeBall(e, {0.45f, 0.3f, 0.55f, 1.0f});
  c = Mix(c, kWhite, Disc(e, {-0.32f, 0.32f}, {0.3f, 0.27f}));
  c = Mix(c, kWhite, Disc(e, {0.3f, -0.34f}, {0.13f, 0.13f}));
  c = Mix(c, Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.8f * Disc(e, {0.05f, 0.45f}, {0.07f, 0.07f}));
  c.a = inside;
  return c;
}

Color SleepyEye(int x, int y) {
  const EyeSpace e = EyeAt(x, y);
  // The upper lid has come halfway down in a soft arch, lower at the corners: the gentle,
  // heavy-lidded look of a creature about to doze off. Above it the skin shows.
  const float lid = 0.24f - 0.26f * e.p.x * e.p.x;
  const float inDisc = Coverage((glm::length(e.p) - kEyeRadius) / e.px);
  const float belowLid = Coverage((e.p.y - lid) / e.px);
  Color c = EyeBall(e, {0.5f, 0.32f, 0.45f, 1.0f});
  c = Mix(c, kWhite, Disc(e, {-0.28f, -0.12f}, {0.18f, 0.15f}));
  c = Mix(c, kWhite, Disc(e, {0.3f, -0.48f}, {0.08f, 0.08f}));
  c.a = inDisc * belowLid;
  // The lid's edge, across the eye only.
  const float edge = Coverage((std::abs(e.p.y - lid) - 0.05f) / e.px) * inDisc;
  return Over(c, Color{0.16f, 0.09f, 0.12f, 1.0f}, edge);
}

Color StarEye(int x, int y) {
  const EyeSpace e = EyeAt(x, y);
  const float inside = Coverage((glm::length(e.p) - kEyeRadius) / e.px);
  if (inside <= 0.0f) return kClear;
  Color c = EyeBall(e, {0.3f, 0.45f, 0.85f, 1.0f});
  // A big four-pointed sparkle, a small one, and a dot.
  c = Mix(c, kWhite, Coverage(StarDistance(e.p - glm::vec2(-0.28f, 0.28f), 0.5f, 4, 0.22f) / e.px));
  c = Mix(c, kWhite, Coverage(StarDistance(e.p - glm::vec2(0.34f, -0.3f), 0.24f, 4, 0.25f) / e.px));
  c = Mix(c, kWhite, Disc(e, {0.35f, 0.38f}, {0.08f, 0.08f}));
  c.a = inside;
  return c;
}

// Mouths: drawn in 64 x 32, dark lines and a warm inside on a clear background.
constexpr int kMouthW = 64;
constexpr int kMouthH = 32;
const Color kLine{0.3f, 0.12f, 0.14f, 1.0f};
const Color kInside{0.55f, 0.13f, 0.2f, 1.0f};
const Color kTongue{0.98f, 0.5f, 0.58f, 1.0f};

glm::vec2 MouthAt(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Coverage of an arc of a circle (centre c, radius r) from angle a0 to a1 (radians, 0 = +x,
// counter-clockwise), drawn with this half thickness.
float Arc(glm::vec2 p, glm::vec2 c, float r, float a0, float a1, float half) {
  const glm::vec2 d = p - c;
  float a = std::atan2(d.y, d.x);
  if (a < a0) a += 2.0f * kPi;
  if (a >= a0 && a <= a1) return Coverage(std::abs(glm::length(d) - r) - half);
  // Round caps at the ends.
  const glm::vec2 e0 = c + r * glm::vec2(std::cos(a0), std::sin(a0));
  const glm::vec2 e1 = c + r * glm::vec2(std::cos(a1), std::sin(a1));
  return Coverage(std::min(glm::distance(p, e0), glm::distance(p, e1)) - half);
}

Color Smile(int x, int y) {
  const glm::vec2 p = MouthAt(x, y);
  const float line = Arc(p, {32.0f, 26.0f}, 14.0f, kPi * 1.18f, kPi * 1.82f, 1.6f);
  return Over(kClear, kLine, line);
}

Color OpenMouth(int x, int y) {
  const glm::vec2 p = MouthAt(x, y);
  const glm::vec2 q = (p - glm::vec2(32.0f, 16.0f)) / glm::vec2(12.0f, 13.0f);
  const float inside = Coverage((glm::length(q) - 1.0f) * 12.0f);
  const glm::vec2 t = (p - glm::vec2(32.0f, 8.5f)) / glm::vec2(8.0f, 5.0f);
  Color c = Mix(kInside, kTongue, Coverage((glm::length(t) - 1.0f) * 5.0f));
  c = Mix(c, kLine, std::clamp((glm::length(q) - 0.86f) / 0.1f, 0.0f, 1.0f));
  c.a = inside;
  return c;
}

Color CatMouth(int x, int y) {
  const glm::vec2 p = MouthAt(x, y);
  // The "w" under a little pink nose.
  const float w = std::max(Arc(p, {25.0f, 18.0f}, 7.0f, kPi * 1.05f, kPi * 1.98f, 1.5f),
                           Arc(p, {39.0f, 18.0f}, 7.0f, kPi * 1.02f, kPi * 1.95f, 1.5f));
  const glm::vec2 n = p - glm::vec2(32.0f, 23.5f);
  const float nose = Coverage((std::max(std::abs(n.x) * 0.8f + n.y * 0.55f, -n.y * 1.1f) - 3.2f));
  Color c = Over(kClear, kLine, w);
  c = Over(c, Color{0.95f, 0.45f, 0.55f, 1.0f}, nose);
  return c;
}

Color ToothyGrin(int x, int y) {
  const glm::vec2 p = MouthAt(x, y);
  // A wide "D" on its back: flat top, round bottom.
  const glm::vec2 q = (p - glm::vec2(32.0f, 25.0f)) / glm::vec2(17.0f, 17.0f);
  const float round = (glm::length(q) - 1.0f) * 17.0f;
  const float inside = Coverage(std::max(round, p.y - 25.0f));
  if (inside <= 0.0f) return kClear;
  const glm::vec2 t = (p - glm::vec2(32.0f, 9.5f)) / glm::vec2(9.0f, 5.0f);
  Color c = Mix(kInside, kTongue, Coverage((glm::length(t) - 1.0f) * 5.0f));
  // Two teeth hanging from the top lip.
  for (float cx : {26.5f, 37.5f}) {
    const glm::vec2 d = p - glm::vec2(cx, 25.0f);
    c = Mix(c, kWhite, Coverage(std::max(std::abs(d.x) - 3.6f, -d.y - 5.0f + std::abs(d.x) * 0.4f)));
  }
  c = Mix(c, kLine, std::clamp((std::max(round, p.y - 25.0f) + 1.6f) / 1.2f, 0.0f, 1.0f));
  c.a = inside;
  return c;
}

}  // namespace

// A creature wears one skin, one pair of eyes and one mouth of these: each is painted when it
// is first drawn, so the others cost nothing at start-up.
std::vector<engine::Texture> PaintSkins() {
  return {PaintLater("PielLisa", kSkinW, kSkinH, PlainSkin), PaintLater("PielManchas", kSkinW, kSkinH, SpottedSkin),
          PaintLater("PielRayas", kSkinW, kSkinH, StripedSkin),
          PaintLater("PielParches", kSkinW, kSkinH, PatchedSkin),
          PaintLater("PielCorazones", kSkinW, kSkinH, HeartSkin)};
}

std::vector<engine::Texture> PaintEyes() {
  return {PaintLater("OjosRedondos", kEye, kEye, RoundEye), PaintLater("OjosDormilones", kEye, kEye, SleepyEye),
          PaintLater("OjosEstrella", kEye, kEye, StarEye)};
}

std::vector<engine::Texture> PaintMouths() {
  return {PaintLater("BocaSonrisa", kMouthW, kMouthH, Smile), PaintLater("BocaAbierta", kMouthW, kMouthH, OpenMouth),
          PaintLater("BocaGato", kMouthW, kMouthH, CatMouth), PaintLater("BocaDientes", kMouthW, kMouthH, ToothyGrin)};
}

engine::Texture PaintCheek() {
  return Paint("Mejilla", 32, 32, [](int x, int y) {
    const float dx = (static_cast<float>(x) + 0.5f - 16.0f) / 15.0f;
    const float dy = (static_cast<float>(y) + 0.5f - 16.0f) / 15.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
    return Color{1.0f, 0.5f, 0.58f, 0.6f * a * a * (3.0f - 2.0f * a)};
  });
}

}  // namespace content
