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
  texture.pixels.reserve(static_cast<std::size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const engine::Color c = painter(x, y);
      texture.pixels.insert(texture.pixels.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
  }
  return texture;
}

float Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2654435761u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

}  // namespace content
