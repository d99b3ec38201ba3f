#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/RenderModel.h"

namespace platform {

// A mesh in GL buffers: 16-bit indexed pieces (WebGL 1 has no 32-bit indices without an
// extension), each with its own interleaved vertices: position, normal, uv.
struct GpuMesh {
  struct Piece {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };
  std::vector<Piece> pieces;
  glm::vec3 boundsCenter{0.0f};  // a sphere around every vertex, in mesh space
  float boundsRadius = 0.0f;
  glm::vec3 boundsMin{0.0f};  // the box around every vertex, in mesh space
  glm::vec3 boundsMax{0.0f};
};

// Engine textures and meshes uploaded to GL once, keyed by the object and its revision.
// Entries hold a weak_ptr to their source, so a dead Texture or Mesh (or a new one at the
// same address) is never mistaken for a live one, and Sweep frees what nothing uses.
class GlResourceCache {
 public:
  static constexpr std::size_t kVertexStride = 8 * sizeof(float);

  explicit GlResourceCache(engine::Log& log);
  ~GlResourceCache();  // the GL context must still be current
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  // The GL texture for `texture`; the plain white one for nullptr or a malformed texture.
  GLuint Texture(const std::shared_ptr<engine::Texture>& texture);
  // The uploaded mesh, or nullptr when it has nothing to draw.
  const GpuMesh* Mesh(const std::shared_ptr<engine::Mesh>& mesh);
  GLuint WhiteTexture() const { return white_; }
  // Copies the rectangle (x, y, width, height) of the bound frame buffer into the GL texture
  // already made for `texture`, at its (0, 0), on the GPU, and bumps its revision with the
  // copy current: `texture.pixels` are left as they were. False, copying nothing, when
  // `texture` has not been drawn yet or keeps smaller levels (those would go stale).
  bool CopyFromFrame(engine::Texture& texture, int x, int y, int width, int height);
  // Frees the GL objects of textures and meshes that no longer exist.
  void Sweep();
  // Uploads done since the start (for the render statistics).
  long Uploads() const { return uploads_; }

 private:
  struct TextureEntry {
    std::weak_ptr<engine::Texture> source;
    std::uint32_t revision = 0;
    GLuint id = 0;  // 0: malformed, drawn white
  };
  struct MeshEntry {
    std::weak_ptr<engine::Mesh> source;
    std::uint32_t revision = 0;
    GpuMesh gpu;
  };
  GLuint Upload(const engine::Texture& texture, GLuint reuse);
  void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
  static void Release(GpuMesh& gpu);

  engine::Log* log_ = nullptr;
  GLuint white_ = 0;
  GLint maxTextureSize_ = 2048;
  long uploads_ = 0;
  std::unordered_map<const engine::Texture*, TextureEntry> textures_;
  std::unordered_map<const engine::Mesh*, MeshEntry> meshes_;
};

}  // namespace platform
