#include "scenes/content/RoomContent.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr float kPi = 3.14159265358979f;

template <class T>
std::shared_ptr<T> Share(T value) {
  return std::make_shared<T>(std::move(value));
}

float Wave(float x) { return 0.5f + 0.5f * std::sin(x); }

// Wood: long wavy grain along x, a little knotty, around a base colour.
Color Grain(float x, float y, Color base, std::uint32_t seed) {
  const float n = TileNoise(x * 0.5f, y * 4.0f, 4, 8, seed);
  const float grain = Wave(y * 40.0f + n * 9.0f + 2.0f * std::sin(x * 6.0f));
  const float shade = 0.9f + 0.12f * grain - 0.08f * TileNoise(x, y, 16, 16, seed + 1);
  return {base.r * shade, base.g * shade, base.b * shade, 1.0f};
}

Color Boards(int px, int py) {
  constexpr int kBoards = 4;
  const float u = (static_cast<float>(px) + 0.5f) / 128.0f;
  const float v = (static_cast<float>(py) + 0.5f) / 128.0f;
  const int board = static_cast<int>(v * kBoards);
  // Each board has its own tone and its own joint somewhere along it.
  const float tone = 0.92f + 0.12f * Hash(board, 0, 5);
  const Color base{0.86f * tone, 0.6f * tone, 0.38f * tone, 1.0f};
  const float joint = Hash(board, 1, 5);
  const float along = u - joint - std::floor(u - joint);
  Color c = Grain(along * 2.0f, v * 2.0f, base, 7 + static_cast<std::uint32_t>(board));
  const float across = v * kBoards - static_cast<float>(board);
  const float gap = std::min(across, 1.0f - across) * 32.0f;  // pixels from the board's edge
  const float endGap = std::min(along, 1.0f - along) * 128.0f;
  const float dark = std::max(Coverage(gap - 1.0f), Coverage(endGap - 1.0f));
  return Mix(c, Color{0.42f, 0.27f, 0.17f, 1.0f}, dark * 0.8f);
}

Color Paper(int px, int py) {
  const float x = static_cast<float>(px) + 0.5f;
  const float y = static_cast<float>(py) + 0.5f;
  Color c{0.99f, 0.93f, 0.84f, 1.0f};
  // Soft stripes and little flowers between them.
  c = Mix(c, Color{0.97f, 0.86f, 0.8f, 1.0f}, 0.6f * Coverage(std::abs(std::fmod(x, 16.0f) - 8.0f) - 3.0f));
  const float fx = std::fmod(x, 16.0f);
  const float fy = std::fmod(y + static_cast<float>(static_cast<int>(x / 16.0f) % 2) * 16.0f, 32.0f) - 16.0f;
  const float r = std::hypot(std::min(fx, 16.0f - fx), fy);
  c = Mix(c, Color{0.96f, 0.72f, 0.7f, 1.0f}, Coverage(r - 2.2f));
  return c;
}

Color Rug(int px, int py) {
  const float u = (static_cast<float>(px) + 0.5f) / 64.0f;
  const float v = (static_cast<float>(py) + 0.5f) / 64.0f;
  // The top of the rug is v from 0.5 (the rim) to 1 (the middle); its side and underside
  // below 0.5 take the rim's colour.
  const float r = std::clamp((1.0f - v) * 2.0f, 0.0f, 1.0f);  // 0 middle .. 1 rim
  const Color cream{0.99f, 0.9f, 0.8f, 1.0f};
  const Color rose{0.93f, 0.5f, 0.58f, 1.0f};
  const Color peach{0.99f, 0.72f, 0.52f, 1.0f};
  const Color mint{0.62f, 0.84f, 0.74f, 1.0f};
  Color c = peach;
  // Rings from the rim in: rose with a scalloped edge, cream, mint, cream, a peach field
  // with a rose middle.
  const float scallop = 0.03f * std::abs(std::sin(u * kPi * 36.0f));
  if (r > 0.84f - scallop) {
    c = rose;
  } else if (r > 0.76f) {
    c = cream;
  } else if (r > 0.66f) {
    c = mint;
  } else if (r > 0.6f) {
    c = cream;
  } else if (r < 0.16f) {
    c = rose;
  } else if (r < 0.22f) {
    c = cream;
  }
  const float fluff = 0.9f + 0.12f * Hash(px, py, 51);
  return {c.r * fluff, c.g * fluff, c.b * fluff, 1.0f};
}

const Color kChestWood{0.74f, 0.47f, 0.28f, 1.0f};
const Color kFrame{0.52f, 0.3f, 0.18f, 1.0f};
const Color kBand{0.36f, 0.62f, 0.82f, 1.0f};
const Color kDot{1.0f, 0.86f, 0.35f, 1.0f};

// A painted band with yellow dots, `centre` and `half` in pixels along one axis.
Color Band(Color c, float along, float across, float centre, float half) {
  const float d = std::abs(across - centre);
  if (d > half + 1.0f) return c;
  Color band = kBand;
  const float dotX = std::fmod(along, 10.0f) - 5.0f;
  band = Mix(band, kDot, Coverage(std::hypot(dotX, d) - 2.0f));
  return Mix(c, band, Coverage(d - half));
}

Color ChestSide(int px, int py) {
  const float x = static_cast<float>(px) + 0.5f;
  const float y = static_cast<float>(py) + 0.5f;
  const int plank = px / 16;
  Color c = Grain(y / 64.0f, x / 64.0f, kChestWood, 61 + static_cast<std::uint32_t>(plank));
  c = Mix(c, kFrame, 0.7f * Coverage(std::min(std::fmod(x, 16.0f), 16.0f - std::fmod(x, 16.0f)) - 0.8f));
  c = Band(c, x, y, 40.0f, 5.0f);
  const float edge = std::min({x, y, 64.0f - x, 64.0f - y});
  return Mix(c, kFrame, Coverage(edge - 4.0f));
}

Color LidTop(int px, int py) {
  const float x = static_cast<float>(px) + 0.5f;
  const float y = static_cast<float>(py) + 0.5f;
  const int plank = py / 16;
  Color c = Grain(x / 64.0f, y / 64.0f, kChestWood, 71 + static_cast<std::uint32_t>(plank));
  c = Mix(c, kFrame, 0.7f * Coverage(std::min(std::fmod(y, 16.0f), 16.0f - std::fmod(y, 16.0f)) - 0.8f));
  c = Band(c, y, x, 32.0f, 5.0f);
  const float edge = std::min({x, y, 64.0f - x, 64.0f - y});
  return Mix(c, kFrame, Coverage(edge - 4.0f));
}

Color Heart(int px, int py) {
  const float x = (static_cast<float>(px) + 0.5f - 16.0f) / 13.0f;
  const float y = (static_cast<float>(py) + 0.5f - 15.0f) / 13.0f;
  // The implicit heart curve: (x^2 + y^2 - 1)^3 - x^2 y^3 < 0.
  const float a = x * x + y * y - 1.0f;
  const float f = a * a * a - x * x * y * y * y;
  const float alpha = std::clamp(-f * 6.0f + 0.5f, 0.0f, 1.0f);
  // A little shine at the upper left; the rest a shade darker, so the tint keeps some depth.
  const float shine = Coverage((std::hypot(x + 0.45f, y - 0.35f) - 0.2f) * 13.0f);
  return Mix(Color{0.86f, 0.86f, 0.86f, alpha}, Color{1.0f, 1.0f, 1.0f, alpha}, shine);
}

}  // namespace

std::shared_ptr<engine::Texture> FloorBoards() {
  static const auto texture = Share(Paint("Tablas", 128, 128, Boards));
  return texture;
}

std::shared_ptr<engine::Texture> Wallpaper() {
  static const auto texture = Share(Paint("PapelPared", 64, 64, Paper));
  return texture;
}

std::shared_ptr<engine::Texture> RugRings() {
  static const auto texture = Share(Paint("AlfombraAros", 64, 64, Rug));
  return texture;
}

std::shared_ptr<engine::Texture> ChestWood() {
  static const auto texture = Share(Paint("MaderaBaul", 64, 64, ChestSide));
  return texture;
}

std::shared_ptr<engine::Texture> ChestLid() {
  static const auto texture = Share(Paint("MaderaTapa", 64, 64, LidTop));
  return texture;
}

std::shared_ptr<engine::Texture> HeartSprite() {
  static const auto texture = Share(Paint("Corazon", 32, 32, Heart));
  return texture;
}

std::shared_ptr<engine::Mesh> RugMesh() {
  static const auto mesh = Share(MakeEllipsoid("AlfombraRedonda", {2.4f, 0.012f, 1.7f}, 12, 48));
  return mesh;
}

std::shared_ptr<engine::Mesh> ToyBall() {
  static const auto mesh = Share(MakeEllipsoid("Pelotita", glm::vec3(0.14f), 10, 16));
  return mesh;
}

}  // namespace content
