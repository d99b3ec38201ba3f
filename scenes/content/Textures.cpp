/*
 * Turns painter functions into RGBA byte textures and supplies the arithmetic those painters draw
 * with. Paint fills the pixels at once, while PaintLater leaves them empty; both store a callback
 * that runs Paint afresh and hands back just its pixels. The noise, coverage and blending helpers
 * keep no state, so a painter built on them repeats its picture exactly.
 */
#include "scenes/content/Textures.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

engine::Texture Paint(std::string name, int width, int height, const Painter& painter) {
  engine::Texture texture;
  texture.name = std::move(name);
  texture.width = width;
  texture.height = height;
  texture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::uint8_t* out = texture.pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const engine::Color c = painter(x, y);
      out[0] = Byte(c.r);
      out[1] = Byte(c.g);
      out[2] = Byte(c.b);
      out[3] = Byte(c.a);
      out += 4;
    }
  }
  // Painted again if asked for after the renderer has let this copy go.
  texture.paint = [name = texture.name, width, height, painter] { return Paint(name, width, height, painter).pixels; };
  return texture;
}

engine::Texture PaintLater(std::string name, int width, int height, Painter painter) {
  engine::Texture texture;
  // Copied here because the capture below moves the name away.
  texture.name = name;
  texture.width = width;
  texture.height = height;
  texture.paint = [name = std::move(name), width, height, painter = std::move(painter)] {
    return Paint(name, width, height, painter).pixels;
  };
  return texture;
}

float Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2654435761u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so the largest result, 16777215 / 16777216, stays below 1.
  return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

float TileNoise(float u, float v, int cellsX, int cellsY, std::uint32_t seed) {
  const float x = (u - std::floor(u)) * static_cast<float>(cellsX);
  const float y = (v - std::floor(v)) * static_cast<float>(cellsY);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  // Corners wrap, joining opposite edges: with 4 cells, u = 0.9 gives x = 3.6, between columns 3
  // and 0. Cell counts must be positive.
  auto at = [&](int i, int j) { return Hash(((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY, seed); };
  const float sx = fx * fx * (3.0f - 2.0f * fx);
  const float sy = fy * fy * (3.0f - 2.0f * fy);
  const float bottom = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float top = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return bottom + (top - bottom) * sy;
}

float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

engine::Color Mix(const engine::Color& from, const engine::Color& to, float t) { return engine::Color::Lerp(from, to, t); }

engine::Color Over(const engine::Color& base, const engine::Color& over, float t) {
  const float a = std::clamp(t, 0.0f, 1.0f) * over.a;
  // Half coverage of an opaque colour over a base of alpha 0.5 gives 0.5 + 0.25 = 0.75.
  const float outA = a + base.a * (1.0f - a);
  // Nothing visible remains, and the division below would be by zero.
  if (outA <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  auto channel = [&](float b, float o) { return (o * a + b * base.a * (1.0f - a)) / outA; };
  return {channel(base.r, over.r), channel(base.g, over.g), channel(base.b, over.b), outA};
}

}  // namespace content
