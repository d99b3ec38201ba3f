#include "scenes/content/AdCardArt.h"

#include <algorithm>
#include <cmath>

#include "engine/Color.h"
#include "engine/RenderModel.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr int kSide = 128;

float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
float Dist(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// Signed distance to a five-pointed star of outer radius r at (cx, cy).
float Star(float x, float y, float cx, float cy, float r) {
  const float a = std::atan2(y - cy, x - cx) + 1.5707963f;
  const float sector = 6.2831853f / 5.0f;
  const float m = std::fmod(std::fmod(a, sector) + sector, sector) - sector * 0.5f;
  const float reach = r * (0.55f + 0.45f * std::abs(std::cos(m * 2.5f)) * std::abs(std::cos(m * 2.5f)));
  return Dist(x, y, cx, cy) - reach;
}

Color Blend(Color under, Color over, float coverage) { return Color::Lerp(under, over, std::clamp(coverage, 0.0f, 1.0f)); }

std::shared_ptr<engine::Texture> Share(engine::Texture t) { return std::make_shared<engine::Texture>(std::move(t)); }


}  // namespace

std::shared_ptr<engine::Texture> RateCardArt() {
  static const auto texture = Share(Paint("AnuncioValora", kSide, kSide, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    Color c = Blend({0.55f, 0.82f, 0.98f, 1.0f}, {0.85f, 0.95f, 1.0f, 1.0f}, y / kSide);
    // The pet: a pink round face with two eyes and a smile, low in the picture.
    const float face = Dist(x, y, 64.0f, 48.0f) - 34.0f;
    c = Blend(c, {0.98f, 0.62f, 0.72f, 1.0f}, Inside(face));
    for (const float ex : {52.0f, 76.0f}) {
      c = Blend(c, {1.0f, 1.0f, 1.0f, 1.0f}, Inside(Dist(x, y, ex, 54.0f) - 7.0f));
      c = Blend(c, {0.15f, 0.1f, 0.2f, 1.0f}, Inside(Dist(x, y, ex + 1.5f, 53.0f) - 3.5f));
    }
    const float smile = std::abs(Dist(x, y, 64.0f, 46.0f) - 12.0f) - 1.6f;
    if (y < 42.0f) c = Blend(c, {0.4f, 0.1f, 0.2f, 1.0f}, Inside(smile));
    // Five stars in an arc above it.
    for (int i = 0; i < 5; ++i) {
      const float sx = 20.0f + 22.0f * static_cast<float>(i);
      const float sy = 104.0f - 6.0f * std::abs(static_cast<float>(i) - 2.0f);
      const float d = Star(x, y, sx, sy, 10.0f);
      c = Blend(c, {0.85f, 0.55f, 0.05f, 1.0f}, Inside(d - 1.2f));
      c = Blend(c, {1.0f, 0.82f, 0.2f, 1.0f}, Inside(d));
    }
    return c;
  }));
  return texture;
}

std::shared_ptr<engine::Texture> MoreGamesCardArt() {
  static const auto texture = Share(Paint("AnuncioJuegos", kSide, kSide, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    Color c = Blend({0.3f, 0.2f, 0.55f, 1.0f}, {0.55f, 0.35f, 0.8f, 1.0f}, y / kSide);
    struct Tile {
      float cx, cy, turn;
      Color color;
    };
    const Tile tiles[] = {{38.0f, 60.0f, 0.3f, {0.3f, 0.75f, 0.35f, 1.0f}},
                          {90.0f, 60.0f, -0.3f, {0.98f, 0.62f, 0.2f, 1.0f}},
                          {64.0f, 66.0f, 0.0f, {0.22f, 0.55f, 0.9f, 1.0f}}};
    for (const Tile& t : tiles) {
      const float cs = std::cos(t.turn);
      const float sn = std::sin(t.turn);
      const float lx = (x - t.cx) * cs - (y - t.cy) * sn;
      const float ly = (x - t.cx) * sn + (y - t.cy) * cs;
      const float box = std::max(std::abs(lx) - 22.0f, std::abs(ly) - 30.0f) - 4.0f;
      c = Blend(c, {1.0f, 1.0f, 1.0f, 1.0f}, Inside(box - 3.0f));
      c = Blend(c, t.color, Inside(box));
      // A white play mark in each tile.
      const float tri = std::max(-lx - 7.0f, std::abs(ly) * 1.1f + lx * 0.9f - 8.0f);
      c = Blend(c, {1.0f, 1.0f, 1.0f, 1.0f}, Inside(tri));
    }
    return c;
  }));
  return texture;
}

std::shared_ptr<engine::Texture> ChannelCardArt() {
  static const auto texture = Share(Paint("AnuncioCanal", kSide, kSide, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    Color c = Blend({0.95f, 0.4f, 0.35f, 1.0f}, {1.0f, 0.7f, 0.5f, 1.0f}, y / kSide);
    const float bubble = std::max(std::abs(x - 64.0f) - 40.0f, std::abs(y - 70.0f) - 28.0f) - 10.0f;
    const float tail = std::max(std::abs(x - 44.0f) - (38.0f - y) * 0.5f, std::max(y - 38.0f, 22.0f - y));
    c = Blend(c, {1.0f, 1.0f, 1.0f, 1.0f}, Inside(std::min(bubble, tail)));
    const float tri = std::max(-(x - 56.0f), std::abs(y - 70.0f) * 1.2f + (x - 56.0f) * 0.9f - 18.0f);
    c = Blend(c, {0.9f, 0.2f, 0.2f, 1.0f}, Inside(tri));
    return c;
  }));
  return texture;
}

}  // namespace content
