/*
 * Paints the bedroom's textures pixel by pixel, each from a function that gives the colour at (x,
 * y), with Hash of the coordinates choosing the variations. Every getter keeps its result in a
 * function static, so the painting happens on the first call and later calls hand out the same
 * texture; a change made through one pointer shows wherever it is used.
 */
#include "scenes/content/BedroomContent.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/Textures.h"

namespace content {

namespace {
using engine::Color;
std::shared_ptr<engine::Texture> Share(engine::Texture t) { return std::make_shared<engine::Texture>(std::move(t)); }
// Turns a signed distance in pixels, negative inside, into coverage with a soft edge one pixel
// wide: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
}  // namespace

std::shared_ptr<engine::Texture> BedroomWall() {
  static const auto t = Share(Paint("ParedDormitorio", 128, 128, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    // Night-blue paper with faint stars printed on it.
    Color c = Mix({0.12f, 0.13f, 0.3f, 1.0f}, {0.16f, 0.17f, 0.36f, 1.0f}, Hash(x / 16, y / 16, 2) * 0.4f);
    if (Hash(x / 8, y / 8, 31) > 0.93f && std::hypot(std::fmod(fx, 8.0f) - 4.0f, std::fmod(fy, 8.0f) - 4.0f) < 1.2f) {
      c = Mix(c, {0.9f, 0.85f, 0.5f, 1.0f}, 0.5f);
    }
    // A window on the night sky with the moon, in a pale frame.
    const bool window = fx > 70.0f && fx < 114.0f && fy > 66.0f && fy < 112.0f;
    if (fx > 67.0f && fx < 117.0f && fy > 63.0f && fy < 115.0f) c = {0.5f, 0.45f, 0.55f, 1.0f};
    if (window) {
      c = Mix({0.04f, 0.05f, 0.16f, 1.0f}, {0.1f, 0.12f, 0.3f, 1.0f}, (112.0f - fy) / 46.0f);
      if (Hash(x, y, 7) > 0.985f) c = {0.95f, 0.95f, 1.0f, 1.0f};
      // The larger distance keeps only what is inside the radius 8 disc and outside the radius 7
      // one, which leaves a crescent.
      const float moon = std::max(std::hypot(fx - 100.0f, fy - 98.0f) - 8.0f, 7.0f - std::hypot(fx - 104.0f, fy - 101.0f));
      c = Mix(c, {1.0f, 0.95f, 0.7f, 1.0f}, Inside(moon));
      if (std::abs(fx - 92.0f) < 1.0f || std::abs(fy - 89.0f) < 1.0f) c = {0.5f, 0.45f, 0.55f, 1.0f};
    }
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> BedroomFloor() {
  static const auto t = Share(Paint("SueloDormitorio", 64, 64, [](int x, int y) {
    const int plank = x / 16;
    // Shifting each plank by 23 staggers the board ends: plank 0 changes shade at y = 32, plank 1
    // at 9 and 41.
    const Color wood = Mix({0.28f, 0.18f, 0.14f, 1.0f}, {0.34f, 0.22f, 0.17f, 1.0f}, Hash(plank, (y + plank * 23) / 32, 4));
    return x % 16 == 0 ? Color{0.16f, 0.1f, 0.08f, 1.0f} : Mix(wood, {0.2f, 0.13f, 0.1f, 1.0f}, Hash(x, y, 5) * 0.2f);
  }));
  return t;
}

std::shared_ptr<engine::Texture> Quilt() {
  static const auto t = Share(Paint("Edredon", 64, 64, [](int x, int y) {
    const Color squares[] = {{0.45f, 0.5f, 0.85f, 1.0f}, {0.6f, 0.45f, 0.78f, 1.0f}, {0.4f, 0.62f, 0.8f, 1.0f}};
    // One square along x adds 1 and one along y adds 2, so squares that share a side inside the
    // texture differ.
    const int i = ((x / 16) + 2 * (y / 16)) % 3;
    Color c = squares[i];
    // A stitched seam round each square.
    if (x % 16 == 1 || y % 16 == 1) c = Mix(c, {1.0f, 1.0f, 1.0f, 1.0f}, 0.4f);
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> MoonIcon() {
  static const auto t = Share(Paint("IconoLuna", 64, 64, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    const float moon = std::max(std::hypot(fx - 30.0f, fy - 32.0f) - 20.0f, 16.0f - std::hypot(fx - 40.0f, fy - 40.0f));
    Color c{1.0f, 0.92f, 0.55f, Inside(moon)};
    return c;
  }));
  return t;
}

}  // namespace content
