#include "scenes/content/RoomDecor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/RenderModel.h"
#include "scenes/content/BackgroundArt.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

std::shared_ptr<engine::Texture> Share(engine::Texture t) { return std::make_shared<engine::Texture>(std::move(t)); }

// Coverage of a shape edge, a pixel of soft edge wide: 1 inside (d < 0), 0 outside.
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float Dist(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// The room's backgrounds, in the shop's order; content/BackgroundArt paints them.
constexpr std::array<const char*, kBackdropCount> kBackdropNames = {"FondoCasa", "FondoPlaya", "FondoSpace",
                                                                    "FondoBosque", "FondoDulce"};

constexpr std::array<PropLook, kPropCount> kProps = {{{"PropPelota", "Pelota", {0.9f, 0.25f, 0.3f, 1.0f}},
                                                      {"PropPlanta", "Planta", {0.25f, 0.65f, 0.3f, 1.0f}},
                                                      {"PropLampara", "Luz", {0.98f, 0.85f, 0.35f, 1.0f}},
                                                      {"PropAlfombra", "Tapete", {0.75f, 0.35f, 0.55f, 1.0f}}}};

// Prop pictures on a soft cream tile, 64x64, as the room shows them.
Color Tile(float y) { return Mix({0.97f, 0.93f, 0.86f, 1.0f}, {1.0f, 0.98f, 0.95f, 1.0f}, y / 64.0f); }

Color BallPicture(float x, float y) {
  Color c = Tile(y);
  c = Over(c, {0.0f, 0.0f, 0.0f, 0.25f}, Inside(Dist((x - 32.0f) * 0.5f + 32.0f, y, 32.0f, 12.0f) - 9.0f));
  const float d = Dist(x, y, 32.0f, 32.0f) - 20.0f;
  const Color red = kProps[0].color;
  Color ball = (std::abs(y - 32.0f + (x - 32.0f) * 0.3f) < 5.0f) ? kWhite : red;
  ball = Mix(ball, kWhite, 0.5f * Inside(Dist(x, y, 25.0f, 41.0f) - 5.0f));
  return Over(c, ball, Inside(d));
}

Color PlantPicture(float x, float y) {
  Color c = Tile(y);
  const float pot = std::max(std::abs(x - 32.0f) - (12.0f - (20.0f - y) * 0.2f), std::abs(y - 12.0f) - 9.0f);
  c = Over(c, {0.7f, 0.4f, 0.25f, 1.0f}, Inside(pot));
  const float leaves = std::min({Dist(x, y, 32.0f, 38.0f) - 12.0f, Dist(x, y, 22.0f, 32.0f) - 8.0f,
                                 Dist(x, y, 42.0f, 32.0f) - 8.0f, Dist(x, y, 32.0f, 50.0f) - 8.0f});
  c = Over(c, kProps[1].color, Inside(leaves));
  return Over(c, {0.35f, 0.78f, 0.4f, 1.0f}, Inside(Dist(x, y, 28.0f, 44.0f) - 3.0f));
}

Color LampPicture(float x, float y) {
  Color c = Tile(y);
  c = Over(c, {0.3f, 0.3f, 0.35f, 1.0f}, Inside(std::max(std::abs(x - 32.0f) - 10.0f, std::abs(y - 6.0f) - 2.5f)));
  c = Over(c, {0.3f, 0.3f, 0.35f, 1.0f}, Inside(std::max(std::abs(x - 32.0f) - 1.8f, std::abs(y - 24.0f) - 18.0f)));
  const float shade = std::max(std::abs(x - 32.0f) - (10.0f + (54.0f - y) * 0.45f), std::abs(y - 46.0f) - 9.0f);
  c = Over(c, {1.0f, 0.95f, 0.6f, 0.5f}, Inside(Dist(x, y, 32.0f, 40.0f) - 22.0f) * 0.6f);
  return Over(c, kProps[2].color, Inside(shade));
}

Color RugPicture(float x, float y) {
  Color c = Tile(y);
  const float rug = Dist((x - 32.0f) * 0.7f + 32.0f, (y - 30.0f) * 1.4f + 30.0f, 32.0f, 30.0f) - 18.0f;
  c = Over(c, kProps[3].color, Inside(rug));
  c = Over(c, {0.95f, 0.8f, 0.9f, 1.0f}, Inside(std::abs(rug + 6.0f) - 1.2f));
  return c;
}

using PicturePainter = Color (*)(float, float);
constexpr std::array<PicturePainter, kPropCount> kPropPainters = {BallPicture, PlantPicture, LampPicture, RugPicture};

std::shared_ptr<engine::Texture> Picture(const char* name, PicturePainter painter) {
  return Share(Paint(name, 64, 64, [painter](int px, int py) {
    return painter(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f);
  }));
}

}  // namespace

std::shared_ptr<engine::Texture> CoinTexture() {
  static const auto texture = Share(Paint("Moneda", 32, 32, [](int px, int py) {
    const float d = Dist(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, 16.0f, 16.0f);
    const Color gold{0.98f, 0.78f, 0.2f, 1.0f};
    const Color rim{0.8f, 0.55f, 0.1f, 1.0f};
    // A darker rim and an engraved inner circle on a gold disc.
    Color c = Mix(gold, rim, Inside(12.0f - d) + Inside(std::abs(d - 7.0f) - 0.8f) * 0.6f);
    c.a = Inside(d - 15.0f);
    return c;
  }));
  return texture;
}

std::string_view BackdropName(std::size_t i) { return kBackdropNames[std::min(i, kBackdropCount - 1)]; }

const std::vector<std::shared_ptr<engine::Texture>>& BackdropTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> textures = [] {
    std::vector<std::shared_ptr<engine::Texture>> out;
    // Small pictures: the full background is painted when it is first shown.
    for (const char* name : kBackdropNames) out.push_back(BackdropThumbnail(name));
    return out;
  }();
  return textures;
}

const PropLook& Prop(std::size_t i) { return kProps[std::min(i, kPropCount - 1)]; }

std::shared_ptr<engine::Texture> PropPicture(std::size_t i) {
  static const std::array<std::shared_ptr<engine::Texture>, kPropCount> pictures = {
      Picture("ImagenPelota", kPropPainters[0]), Picture("ImagenPlanta", kPropPainters[1]),
      Picture("ImagenLampara", kPropPainters[2]), Picture("ImagenAlfombra", kPropPainters[3])};
  return pictures[std::min(i, kPropCount - 1)];
}

std::shared_ptr<engine::Texture> MedicinePicture() {
  static const auto texture = Picture("ImagenMedicina", [](float x, float y) {
    Color c = kClear;
    const float bottle = std::max(std::abs(x - 32.0f) - 14.0f, std::abs(y - 26.0f) - 18.0f) - 4.0f;
    c = Over(c, {0.35f, 0.65f, 0.95f, 1.0f}, Inside(bottle));
    c = Over(c, {0.95f, 0.95f, 1.0f, 1.0f}, Inside(std::max(std::abs(x - 32.0f) - 9.0f, std::abs(y - 50.0f) - 5.0f)));
    // A red cross on a white label.
    c = Over(c, kWhite, Inside(std::max(std::abs(x - 32.0f) - 10.0f, std::abs(y - 26.0f) - 10.0f)));
    const float cross = std::min(std::max(std::abs(x - 32.0f) - 2.5f, std::abs(y - 26.0f) - 7.0f),
                                 std::max(std::abs(x - 32.0f) - 7.0f, std::abs(y - 26.0f) - 2.5f));
    return Over(c, {0.9f, 0.2f, 0.25f, 1.0f}, Inside(cross));
  });
  return texture;
}

std::shared_ptr<engine::Texture> PotionPicture() {
  static const auto texture = Picture("ImagenPocion", [](float x, float y) {
    Color c = kClear;
    const float flask = std::min(Dist(x, y, 32.0f, 24.0f) - 18.0f,
                                 std::max(std::abs(x - 32.0f) - 5.0f, std::abs(y - 46.0f) - 8.0f));
    c = Over(c, {0.85f, 0.9f, 1.0f, 1.0f}, Inside(flask));
    const float liquid = std::max(Dist(x, y, 32.0f, 24.0f) - 15.0f, y - 28.0f);
    c = Over(c, {0.75f, 0.3f, 0.9f, 1.0f}, Inside(liquid));
    c = Over(c, kWhite, Inside(Dist(x, y, 25.0f, 20.0f) - 3.0f));
    c = Over(c, {0.6f, 0.4f, 0.25f, 1.0f}, Inside(std::max(std::abs(x - 32.0f) - 6.0f, std::abs(y - 56.0f) - 3.0f)));
    return Over(c, {1.0f, 0.9f, 0.3f, 1.0f}, Inside(Dist(x, y, 44.0f, 44.0f) - 2.5f));
  });
  return texture;
}

std::shared_ptr<engine::Texture> EggPicture() {
  static const auto texture = Picture("ImagenHuevo", [](float x, float y) {
    Color c = kClear;
    const float stretch = y > 30.0f ? 1.0f + (y - 30.0f) / 60.0f : 1.0f;
    const float egg = Dist((x - 32.0f) * stretch + 32.0f, y, 32.0f, 30.0f) - 20.0f;
    Color shell = Mix({1.0f, 0.96f, 0.85f, 1.0f}, {0.98f, 0.85f, 0.7f, 1.0f}, std::clamp((32.0f - y) / 40.0f, 0.0f, 1.0f));
    for (const auto& [sx, sy] : {std::pair{24.0f, 36.0f}, std::pair{38.0f, 26.0f}, std::pair{30.0f, 18.0f}}) {
      shell = Mix(shell, {0.55f, 0.75f, 0.95f, 1.0f}, Inside(Dist(x, y, sx, sy) - 3.5f));
    }
    return Over(c, shell, Inside(egg));
  });
  return texture;
}

std::shared_ptr<engine::Texture> VideoPicture() {
  static const auto texture = Picture("ImagenVideo", [](float x, float y) {
    Color c = kClear;
    const float frame = std::max(std::abs(x - 32.0f) - 24.0f, std::abs(y - 32.0f) - 17.0f) - 3.0f;
    c = Over(c, {0.2f, 0.2f, 0.28f, 1.0f}, Inside(frame));
    c = Over(c, {0.35f, 0.6f, 0.95f, 1.0f}, Inside(frame + 4.0f));
    const float tri = std::max(-(x - 27.0f), std::abs(y - 32.0f) * 1.2f + (x - 27.0f) * 0.9f - 12.0f);
    return Over(c, kWhite, Inside(tri));
  });
  return texture;
}

}  // namespace content
