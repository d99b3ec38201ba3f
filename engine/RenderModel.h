#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Triangles with normals and texture coordinates. A triangle's front is the side its
// normal cross(b - a, c - a) points to; the renderer culls back faces.
struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  std::uint32_t revision = 0;  // bump after changing the data so renderers upload it again
};

// An RGBA8 image, rows from the bottom up.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  mutable std::vector<std::uint8_t> pixels;  // width * height * 4
  std::uint32_t revision = 0;        // bump after changing the pixels so renderers upload them again
  // Paints the pixels of a texture made by a function: when first drawn rather than up front
  // (a texture that may never be shown), and again whenever they are asked for after a
  // renderer that holds its own copy let these go (it may, for a texture that has `paint`).
  // `pixels` is empty until then. One thread at a time (the room's builder, then the frame
  // thread). Clear it before writing `pixels` by other means.
  mutable std::function<std::vector<std::uint8_t>()> paint;
  // The pixels, painted now if they were left for later or let go.
  const std::vector<std::uint8_t>& Pixels() const {
    if (paint && pixels.empty()) pixels = paint();
    return pixels;
  }
};

using MaterialProperty = std::variant<float, glm::vec4, glm::mat4>;

// How a surface is drawn: colour, main texture with its offset and scale, and named extras.
struct Material {
  std::string name;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::shared_ptr<Texture> mainTexture;
  glm::vec2 mainTextureOffset{0.0f};
  glm::vec2 mainTextureScale{1.0f};
  bool transparent = false;
  std::map<std::string, MaterialProperty, std::less<>> properties;
};

// Draws a mesh with one material per slot.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;

  // The first material slot, or nullptr.
  Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
};

}  // namespace engine
