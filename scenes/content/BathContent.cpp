#include "scenes/content/BathContent.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::shared_ptr<engine::Texture> Share(engine::Texture t) { return std::make_shared<engine::Texture>(std::move(t)); }
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Signed distance to a rounded rectangle centred at (cx, cy) with half sizes (hx, hy).
float RoundRect(float x, float y, float cx, float cy, float hx, float hy, float r) {
  const float qx = std::abs(x - cx) - hx + r;
  const float qy = std::abs(y - cy) - hy + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

std::shared_ptr<engine::Texture> BathWall() {
  static const auto t = Share(Paint("ParedBanio", 128, 128, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    Color c = (x % 12 == 0 || y % 12 == 0) ? Color{0.93f, 0.96f, 1.0f, 1.0f}
                                           : Mix({0.62f, 0.8f, 0.95f, 1.0f}, {0.7f, 0.86f, 0.98f, 1.0f}, Hash(x / 12, y / 12, 5));
    // A band of darker tiles at waist height.
    if (fy > 46.0f && fy < 52.0f) c = {0.3f, 0.5f, 0.78f, 1.0f};
    // A round mirror with a frame, up on the right.
    const float mirror = std::hypot(fx - 92.0f, fy - 98.0f);
    c = Mix(c, {0.95f, 0.82f, 0.45f, 1.0f}, Inside(mirror - 17.0f));
    c = Mix(c, Mix({0.85f, 0.93f, 0.98f, 1.0f}, kWhite, std::clamp((fx - fy + 20.0f) / 30.0f, 0.0f, 1.0f)), Inside(mirror - 14.0f));
    // A towel rail with a pink towel on the left.
    if (fx > 10.0f && fx < 46.0f && std::abs(fy - 96.0f) < 1.5f) c = {0.75f, 0.75f, 0.8f, 1.0f};
    if (fx > 16.0f && fx < 40.0f && fy > 72.0f && fy < 96.0f) c = (y / 4) % 3 == 0 ? kWhite : Color{0.98f, 0.6f, 0.7f, 1.0f};
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> BathFloor() {
  static const auto t = Share(Paint("SueloBanio", 32, 32, [](int x, int y) {
    if (x % 8 == 0 || y % 8 == 0) return Color{0.85f, 0.88f, 0.92f, 1.0f};
    return ((x / 8) + (y / 8)) % 2 == 0 ? Color{0.97f, 0.98f, 1.0f, 1.0f} : Color{0.55f, 0.72f, 0.92f, 1.0f};
  }));
  return t;
}

std::shared_ptr<engine::Texture> WaterRipples() {
  static const auto t = Share(Paint("Ondas", 64, 64, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f - 32.0f;
    const float fy = static_cast<float>(y) + 0.5f - 32.0f;
    const float r = std::hypot(fx, fy);
    Color c{0.45f, 0.75f, 0.98f, 0.78f};
    c = Mix(c, {0.75f, 0.92f, 1.0f, 0.85f}, 0.5f + 0.5f * std::sin(r * 0.7f));
    // A bright streak off centre: it swings round as the surface turns.
    c = Mix(c, {1.0f, 1.0f, 1.0f, 0.9f}, Inside(std::abs(fx * 0.8f + fy * 0.3f - 8.0f) - 2.0f) * Inside(r - 26.0f));
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> SpongeTexture() {
  static const auto t = Share(Paint("Esponja", 128, 58, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    // Drawn in the upper part, so the towel below it never covers it.
    const float body = RoundRect(fx, fy, 64.0f, 34.0f, 54.0f, 20.0f, 9.0f);
    Color c = Mix({1.0f, 0.86f, 0.25f, 1.0f}, {0.98f, 0.75f, 0.15f, 1.0f}, std::clamp((54.0f - fy) / 40.0f, 0.0f, 1.0f));
    if (Hash(x / 5, y / 5, 21) > 0.78f && std::hypot(std::fmod(fx, 5.0f) - 2.5f, std::fmod(fy, 5.0f) - 2.5f) < 1.8f) {
      c = {0.85f, 0.6f, 0.1f, 1.0f};
    }
    // A green scouring layer along its back.
    if (fy > 46.0f) c = {0.3f, 0.7f, 0.35f, 1.0f};
    c.a = Inside(body);
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> TowelTexture() {
  static const auto t = Share(Paint("ToallaTextura", 128, 80, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    const float body = RoundRect(fx, fy, 64.0f, 36.0f, 56.0f, 28.0f, 8.0f);
    Color c = (x / 10) % 4 == 0 ? Color{0.98f, 0.98f, 1.0f, 1.0f} : Color{0.45f, 0.7f, 0.95f, 1.0f};
    // The fold: a shaded line across and a fringe at the ends.
    if (std::abs(fy - 40.0f) < 1.5f) c = Mix(c, {0.1f, 0.2f, 0.4f, 1.0f}, 0.35f);
    if (fy < 14.0f && x % 4 < 2) c = kWhite;
    c.a = Inside(body);
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> SoapTexture() {
  static const auto t = Share(Paint("Jabon", 64, 40, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    Color c = Mix({0.98f, 0.6f, 0.75f, 1.0f}, {1.0f, 0.85f, 0.92f, 1.0f}, std::clamp((fy - 8.0f) / 30.0f, 0.0f, 1.0f));
    c.a = Inside(RoundRect(fx, fy, 32.0f, 20.0f, 28.0f, 16.0f, 10.0f));
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> BubbleSprite() {
  static const auto t = Share(Paint("Burbuja", 32, 32, [](int x, int y) {
    const float r = std::hypot(static_cast<float>(x) + 0.5f - 16.0f, static_cast<float>(y) + 0.5f - 16.0f);
    const float ring = Inside(std::abs(r - 13.0f) - 1.5f);
    const float shine = Inside(std::hypot(static_cast<float>(x) - 11.0f, static_cast<float>(y) - 21.0f) - 3.0f);
    Color c = kClear;
    c = Over(c, {1.0f, 1.0f, 1.0f, 0.35f}, Inside(r - 13.0f));
    c = Over(c, kWhite, ring * 0.9f);
    c = Over(c, kWhite, shine);
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> BarFill() {
  static const auto t = Share(Paint("BarraLlena", 64, 8, [](int x, int y) {
    const Color c = Mix({0.3f, 0.85f, 0.4f, 1.0f}, {0.2f, 0.8f, 0.95f, 1.0f}, static_cast<float>(x) / 63.0f);
    return Mix(c, kWhite, y >= 6 ? 0.35f : 0.0f);
  }));
  return t;
}

}  // namespace content
