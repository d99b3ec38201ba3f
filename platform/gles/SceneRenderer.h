#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderModel.h"
#include "platform/gles/GlProgram.h"
#include "platform/gles/GlResourceCache.h"
#include "platform/gles/QuadIndices.h"

namespace platform {

// The fixed lighting of every room: one directional light and an ambient floor.
struct SceneLighting {
  glm::vec3 direction{0.3f, -0.6f, 0.75f};  // the way the light travels, world space
  float ambient = 0.45f;                    // the share of a surface's colour it keeps in shade
};

// What one camera sees: meshes (opaque front to back, then transparent back to front) and
// particles as camera-facing sprites: their system's texture tinted by its colour, or a soft
// round spot when it has none.
//
// Front faces wind clockwise as the camera sees them (the left-handed convention); back
// faces are culled, and objects with a mirroring (negative) scale are flipped to match.
class SceneRenderer {
 public:
  SceneRenderer(engine::Log& log, GlResourceCache& cache, const QuadIndices& quadIndices);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Ok() const { return meshProgram_.Id() != 0 && particleProgram_.Id() != 0; }
  // On: meshes with no texture are drawn by a shader of their own that fetches none; off
  // (the default), they sample a white texture with the textured meshes' shader. Its program
  // is built the first time it is turned on: the renderer waits until the first frame is
  // shown, which then builds one program and one driver shader variant fewer.
  void SetPlainShader(bool on);
  bool PlainShader() const { return plainOn_; }
  SceneLighting lighting;
  bool cullBackFaces = true;

  // Clears for `camera`: colour and depth, or depth only when its background alpha is 0
  // (drawing over the cameras before it); the first camera of a frame always clears colour.
  static void Clear(const engine::Camera& camera, bool firstCamera);
  void Draw(const engine::Camera& camera, std::span<engine::MeshRenderer* const> renderers,
            std::span<engine::ParticleSystem* const> particles);

  // Since the start of the frame (ResetCounters).
  int DrawCalls() const { return drawCalls_; }
  int MeshesCulled() const { return culled_; }
  int Triangles() const { return triangles_; }
  void ResetCounters() {
    drawCalls_ = 0;
    culled_ = 0;
    triangles_ = 0;
  }

 private:
  struct Item {
    const GpuMesh* mesh = nullptr;
    const engine::Material* material = nullptr;
    glm::mat4 model{1.0f};
    float depth = 0.0f;  // view-space distance of the bounds' centre
    bool mirrored = false;
  };
  struct ParticleVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f, u = 0.0f, v = 0.0f;
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };
  void DrawItems(const std::vector<Item>& items, const glm::mat4& viewProjection);
  void DrawParticles(const engine::Camera& camera, std::span<engine::ParticleSystem* const> particles,
                     const glm::mat4& viewProjection);

  struct MeshUniforms {
    GLuint program = 0;
    GLint mvp = -1, normalMatrix = -1, lightDir = -1, ambient = -1, color = -1, uvTransform = -1, texMatrix = -1,
          texture = -1;
  };
  static MeshUniforms FindUniforms(const GlProgram& program);

  engine::Log* log_ = nullptr;
  GlResourceCache* cache_ = nullptr;
  const QuadIndices* quadIndices_ = nullptr;
  GlProgram meshProgram_;
  GlProgram plainProgram_;
  GlProgram particleProgram_;
  MeshUniforms mesh_;
  MeshUniforms plain_;
  const MeshUniforms* current_ = nullptr;
  bool plainTried_ = false;
  bool plainOn_ = false;
  GLint particleViewProjection_ = -1;
  GLint particleTexture_ = -1;
  GLint particleTextured_ = -1;
  // Quads of one texture in a row of the particle buffer: one draw each.
  struct ParticleRun {
    int firstQuad = 0;
    int quads = 0;
    const engine::Texture* texture = nullptr;
    std::shared_ptr<engine::Texture> owner;
  };
  std::vector<ParticleRun> particleRuns_;
  GLuint particleBuffer_ = 0;
  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<ParticleVertex> particleVertices_;
  int drawCalls_ = 0;
  int culled_ = 0;
  int triangles_ = 0;
};

}  // namespace platform
