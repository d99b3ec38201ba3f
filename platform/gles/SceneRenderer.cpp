#include "platform/gles/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"

namespace platform {

namespace {

// The vertex shader of meshes, lit by the room's light; `textured`: with the material's
// texture coordinates too (its offset and scale, then its texture matrix).
std::string MeshVertexShader(bool textured) {
  std::string source = R"(
attribute vec3 a_position;
attribute vec3 a_normal;
uniform mat4 u_mvp;
uniform mat3 u_normalMatrix;
uniform vec3 u_lightDir;
uniform float u_ambient;
varying float v_light;
)";
  if (textured) {
    source += R"(
attribute vec2 a_uv;
uniform vec4 u_uvTransform;
uniform mat4 u_texMatrix;
varying vec2 v_uv;
)";
  }
  source += "void main() {\n";
  if (textured) {
    source += R"(
  vec2 uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
  v_uv = (u_texMatrix * vec4(uv - 0.5, 0.0, 1.0)).xy + 0.5;
)";
  }
  source += R"(
  vec3 n = u_normalMatrix * a_normal;
  float len = length(n);
  float diffuse = len > 0.0 ? max(dot(n / len, u_lightDir), 0.0) : 1.0;
  v_light = u_ambient + (1.0 - u_ambient) * diffuse;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";
  return source;
}

const char* const kMeshFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_color;
varying vec2 v_uv;
varying float v_light;
void main() {
  vec4 c = texture2D(u_texture, v_uv) * u_color;
  gl_FragColor = vec4(c.rgb * v_light, c.a);
}
)";

// Meshes with no texture: their colour, lit, with no texture fetched (under a software
// renderer the fetch is most of a pixel's cost).
const char* const kPlainFragmentShader = R"(
precision mediump float;
uniform vec4 u_color;
varying float v_light;
void main() {
  gl_FragColor = vec4(u_color.rgb * v_light, u_color.a);
}
)";

const char* const kParticleVertexShader = R"(
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat4 u_viewProjection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The system's texture tinted by the particle's colour; without one, a soft disc: full in
// the middle, fading to nothing at the rim.
const char* const kParticleFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_textured;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  float d = length(v_uv * 2.0 - 1.0);
  vec4 shape = mix(vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.35, 1.0, d)), texture2D(u_texture, v_uv), u_textured);
  gl_FragColor = v_color * shape;
}
)";

// The material properties read as a 4x4 matrix applied to texture coordinates about the
// texture's centre; the first one a material has is used.
constexpr std::array<std::string_view, 2> kTextureMatrixProperties = {"_TexMatrix", "_TextureRotation"};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct Frustum {
  std::array<glm::vec4, 6> planes{};
  explicit Frustum(const glm::mat4& viewProjection) {
    const glm::vec4 r0 = glm::row(viewProjection, 0);
    const glm::vec4 r1 = glm::row(viewProjection, 1);
    const glm::vec4 r2 = glm::row(viewProjection, 2);
    const glm::vec4 r3 = glm::row(viewProjection, 3);
    planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : planes) {
      const float len = glm::length(glm::vec3(p));
      if (len > 0.0f) p /= len;
    }
  }
  bool Sees(glm::vec3 center, float radius) const {
    for (const glm::vec4& p : planes) {
      if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    }
    return true;
  }
};

bool IsTransparent(const engine::Material& m) { return m.transparent || m.color.a < 1.0f; }

const glm::mat4* TextureMatrix(const engine::Material& m) {
  for (std::string_view name : kTextureMatrixProperties) {
    if (auto it = m.properties.find(name); it != m.properties.end()) {
      if (const auto* matrix = std::get_if<glm::mat4>(&it->second)) return matrix;
    }
  }
  return nullptr;
}

}  // namespace

SceneRenderer::MeshUniforms SceneRenderer::FindUniforms(const GlProgram& program) {
  MeshUniforms u;
  u.program = program.Id();
  u.mvp = program.Uniform("u_mvp");
  u.normalMatrix = program.Uniform("u_normalMatrix");
  u.lightDir = program.Uniform("u_lightDir");
  u.ambient = program.Uniform("u_ambient");
  u.color = program.Uniform("u_color");
  u.uvTransform = program.Uniform("u_uvTransform");
  u.texMatrix = program.Uniform("u_texMatrix");
  u.texture = program.Uniform("u_texture");
  return u;
}

SceneRenderer::SceneRenderer(engine::Log& log, GlResourceCache& cache, const QuadIndices& quadIndices)
    : log_(&log), cache_(&cache), quadIndices_(&quadIndices) {
  if (meshProgram_.Build("mesh", MeshVertexShader(true).c_str(), kMeshFragmentShader, log)) mesh_ = FindUniforms(meshProgram_);
  if (particleProgram_.Build("particle", kParticleVertexShader, kParticleFragmentShader, log)) {
    particleViewProjection_ = particleProgram_.Uniform("u_viewProjection");
    particleTexture_ = particleProgram_.Uniform("u_texture");
    particleTextured_ = particleProgram_.Uniform("u_textured");
  }
  glGenBuffers(1, &particleBuffer_);
}

void SceneRenderer::SetPlainShader(bool on) {
  if (on && !plainTried_) {
    plainTried_ = true;
    if (plainProgram_.Build("plain mesh", MeshVertexShader(false).c_str(), kPlainFragmentShader, *log_)) {
      plain_ = FindUniforms(plainProgram_);
    }
  }
  plainOn_ = on && plainProgram_.Id() != 0;
}

SceneRenderer::~SceneRenderer() {
  if (particleBuffer_) glDeleteBuffers(1, &particleBuffer_);
}

void SceneRenderer::Clear(const engine::Camera& camera, bool firstCamera) {
  const engine::Color c = camera.backgroundColor.Clamped();
  glDepthMask(GL_TRUE);
  if (firstCamera || c.a > 0.0f) {
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

void SceneRenderer::Draw(const engine::Camera& camera, std::span<engine::MeshRenderer* const> renderers,
                         std::span<engine::ParticleSystem* const> particles) {
  if (!Ok()) return;
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 viewProjection = camera.ProjectionMatrix() * view;
  const Frustum frustum(viewProjection);

  opaque_.clear();
  transparent_.clear();
  for (engine::MeshRenderer* renderer : renderers) {
    const GpuMesh* mesh = cache_->Mesh(renderer->mesh);
    if (!mesh) continue;
    const glm::mat4 model = renderer->transform().LocalToWorld();
    const glm::mat3 linear(model);
    const float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) continue;  // a flattened object shows nothing
    const float stretch = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    const glm::vec3 center = glm::vec3(model * glm::vec4(mesh->boundsCenter, 1.0f));
    if (!frustum.Sees(center, mesh->boundsRadius * stretch)) {
      ++culled_;
      continue;
    }
    const float depth = (view * glm::vec4(center, 1.0f)).z;
    for (const auto& material : renderer->materials) {
      if (!material) continue;
      Item item{mesh, material.get(), model, depth, det < 0.0f};
      (IsTransparent(*material) ? transparent_ : opaque_).push_back(item);
    }
  }
  // Near to far lets the depth test skip hidden pixels; blending needs far to near.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // LEQUAL: a second material slot draws over the first
  if (cullBackFaces) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  const glm::vec3 toLight = -glm::normalize(lighting.direction);
  const float ambient = std::clamp(lighting.ambient, 0.0f, 1.0f);
  for (MeshUniforms* u : {&mesh_, &plain_}) {
    if (!u->program) continue;
    glUseProgram(u->program);
    glUniform3f(u->lightDir, toLight.x, toLight.y, toLight.z);
    glUniform1f(u->ambient, ambient);
    if (u->texture >= 0) glUniform1i(u->texture, 0);
  }
  current_ = nullptr;
  glActiveTexture(GL_TEXTURE0);
  UseAttributes(Bit(Attribute::Position) | Bit(Attribute::Normal) | Bit(Attribute::Uv));

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawItems(opaque_, viewProjection);

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(transparent_, viewProjection);

  DrawParticles(camera, particles, viewProjection);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
}

void SceneRenderer::DrawItems(const std::vector<Item>& items, const glm::mat4& viewProjection) {
  static const glm::mat4 kIdentity(1.0f);
  for (const Item& item : items) {
    const engine::Material& m = *item.material;
    const glm::mat4 mvp = viewProjection * item.model;
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    const MeshUniforms& u = plainOn_ && !m.mainTexture ? plain_ : mesh_;
    if (current_ != &u) {
      glUseProgram(u.program);
      current_ = &u;
    }
    glUniformMatrix4fv(u.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
    if (&u == &mesh_) {
      const glm::mat4* texMatrix = TextureMatrix(m);
      glUniformMatrix4fv(u.texMatrix, 1, GL_FALSE, glm::value_ptr(texMatrix ? *texMatrix : kIdentity));
      glUniform4f(u.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                  m.mainTextureOffset.y);
      glBindTexture(GL_TEXTURE_2D, cache_->Texture(m.mainTexture));
    }
    // A mirroring scale turns the winding round.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    for (const GpuMesh::Piece& piece : item.mesh->pieces) {
      glBindBuffer(GL_ARRAY_BUFFER, piece.vertices);
      constexpr auto stride = static_cast<GLsizei>(GlResourceCache::kVertexStride);
      glVertexAttribPointer(Slot(Attribute::Position), 3, GL_FLOAT, GL_FALSE, stride, nullptr);
      glVertexAttribPointer(Slot(Attribute::Normal), 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(3 * sizeof(float)));
      glVertexAttribPointer(Slot(Attribute::Uv), 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(6 * sizeof(float)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, piece.indices);
      glDrawElements(GL_TRIANGLES, piece.indexCount, GL_UNSIGNED_SHORT, nullptr);
      ++drawCalls_;
      triangles_ += piece.indexCount / 3;
    }
  }
}

void SceneRenderer::DrawParticles(const engine::Camera& camera, std::span<engine::ParticleSystem* const> particles,
                                  const glm::mat4& viewProjection) {
  particleVertices_.clear();
  particleRuns_.clear();
  const glm::quat rotation = camera.transform().Rotation();
  const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  for (const engine::ParticleSystem* system : particles) {
    const engine::Color c = system->color.Clamped();
    const float half = system->size * 0.5f;
    const int firstQuad = static_cast<int>(particleVertices_.size() / 4);
    if (particleRuns_.empty() || particleRuns_.back().texture != system->texture.get()) {
      particleRuns_.push_back({firstQuad, 0, system->texture.get(), system->texture});
    }
    for (const engine::ParticleSystem::Particle& p : system->Particles()) {
      const float fade = p.life > 0.0f ? std::clamp(1.0f - p.age / p.life, 0.0f, 1.0f) : 0.0f;
      if (fade <= 0.0f) continue;
      if (particleVertices_.size() + 4 > static_cast<std::size_t>(QuadIndices::kMaxQuads) * 4) break;
      const std::uint8_t r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a * fade);
      const glm::vec3 dx = right * half;
      const glm::vec3 dy = up * half;
      const auto corner = [&](glm::vec3 q, float u, float v) {
        particleVertices_.push_back({q.x, q.y, q.z, u, v, r, g, b, a});
      };
      corner(p.position - dx + dy, 0.0f, 1.0f);
      corner(p.position + dx + dy, 1.0f, 1.0f);
      corner(p.position - dx - dy, 0.0f, 0.0f);
      corner(p.position + dx - dy, 1.0f, 0.0f);
    }
    particleRuns_.back().quads = static_cast<int>(particleVertices_.size() / 4) - particleRuns_.back().firstQuad;
  }
  if (particleVertices_.empty()) return;
  glDisable(GL_CULL_FACE);
  glUseProgram(particleProgram_.Id());
  glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(ParticleVertex)),
               particleVertices_.data(), GL_STREAM_DRAW);
  constexpr auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
  UseAttributes(Bit(Attribute::Position) | Bit(Attribute::Uv) | Bit(Attribute::Color));
  glVertexAttribPointer(Slot(Attribute::Position), 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, x)));
  glVertexAttribPointer(Slot(Attribute::Uv), 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, u)));
  glVertexAttribPointer(Slot(Attribute::Color), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, r)));
  quadIndices_->Bind();
  glUniform1i(particleTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  for (const ParticleRun& run : particleRuns_) {
    if (run.quads <= 0) continue;
    glUniform1f(particleTextured_, run.texture ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, cache_->Texture(run.owner));
    QuadIndices::Draw(run.quads, run.firstQuad);
    ++drawCalls_;
  }
  triangles_ += static_cast<int>(particleVertices_.size() / 4) * 2;
}

}  // namespace platform
