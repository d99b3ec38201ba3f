#include "scenes/content/AvatarContent.h"

#include <cmath>
#include <map>
#include <utility>

#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace content {

std::shared_ptr<engine::Mesh> AvatarDecal(float width, float height) {
  static std::map<std::pair<float, float>, std::shared_ptr<engine::Mesh>> made;
  auto& mesh = made[{width, height}];
  if (!mesh) {
    engine::Mesh quad = MakeQuad("Calco", width, height);
    // Seen from the front (+z) the picture reads the right way round.
    for (glm::vec2& uv : quad.uvs) uv.x = 1.0f - uv.x;
    mesh = std::make_shared<engine::Mesh>(std::move(quad));
  }
  return mesh;
}

std::shared_ptr<engine::Texture> ClosedLid() {
  static const auto texture = std::make_shared<engine::Texture>(Paint("ParpadoCerrado", 32, 32, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f - 16.0f;
    const float y = static_cast<float>(py) + 0.5f - 16.0f;
    const float disc = std::hypot(x, y) - 14.5f;
    engine::Color c{1.0f, 1.0f, 1.0f, 0.0f};
    c = Over(c, {1.0f, 1.0f, 1.0f, 1.0f}, Coverage(disc));
    // The shut lid's lashes: a dark smile across the middle.
    const float arc = std::abs(std::hypot(x, y + 10.0f) - 10.0f) - 1.2f;
    if (y < -1.0f) c = Over(c, {0.16f, 0.09f, 0.12f, 1.0f}, Coverage(arc) * (disc < 0.0f ? 1.0f : 0.0f));
    return c;
  }));
  return texture;
}

}  // namespace content
