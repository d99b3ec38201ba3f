#include "scenes/content/JumperContent.h"

#include <cmath>

#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

template <class T>
std::shared_ptr<T> Share(T value) {
  return std::make_shared<T>(std::move(value));
}

std::shared_ptr<engine::Material> Plain(const char* name, engine::Color color, std::shared_ptr<engine::Texture> texture = nullptr,
                                        bool transparent = false) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = color;
  m->mainTexture = std::move(texture);
  m->transparent = transparent;
  return m;
}

engine::Mesh Moved(engine::Mesh mesh, glm::vec3 by) {
  for (glm::vec3& p : mesh.positions) p += by;
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> PlankMesh() {
  static const auto mesh = Share(MakeRoundedBox("Tablon", {0.5f, 2.0f, 0.5f}, 0.12f, 4));
  return mesh;
}

std::shared_ptr<engine::Material> PlankMaterial() {
  static const auto m = Plain("MatTablon", {0.52f, 0.82f, 0.36f, 1.0f});
  return m;
}

std::shared_ptr<engine::Material> SlidingPlankMaterial() {
  static const auto m = Plain("MatTablonMovil", {0.98f, 0.66f, 0.25f, 1.0f});
  return m;
}

std::shared_ptr<engine::Material> MeadowMaterial() {
  static const auto m = Plain("MatPrado", {0.42f, 0.74f, 0.32f, 1.0f});
  return m;
}

std::shared_ptr<engine::Mesh> StarMesh() {
  static const auto mesh = [] {
    engine::Mesh quad = MakeQuad("Estrella", 3.0f, 3.0f);
    for (glm::vec3& p : quad.positions) p = {p.x, 0.0f, p.y};
    for (glm::vec3& n : quad.normals) n = {0.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i + 2 < quad.indices.size(); i += 3) std::swap(quad.indices[i + 1], quad.indices[i + 2]);
    return Share(std::move(quad));
  }();
  return mesh;
}

std::shared_ptr<engine::Material> StarMaterial() {
  static const auto m = Plain("MatEstrella", {1.0f, 0.82f, 0.15f, 1.0f},
                              Share(Paint("Estrella", 64, 64, [](int px, int py) {
                                const float x = static_cast<float>(px) + 0.5f - 32.0f;
                                const float y = static_cast<float>(py) + 0.5f - 32.0f;
                                const float a = std::atan2(y, x);
                                const float r = std::hypot(x, y);
                                // Five soft points round a bright middle, and a faint glow.
                                const float points = 11.0f + 17.0f * std::pow(std::abs(std::cos(2.5f * a)), 6.0f);
                                const float star = Coverage((r - points) * 0.8f);
                                const float glow = std::max(0.0f, 1.0f - r / 30.0f) * 0.35f;
                                return engine::Color{1.0f, 1.0f, 1.0f, std::min(1.0f, star + glow)};
                              })),
                              true);
  return m;
}

std::shared_ptr<engine::Mesh> BirdBody() {
  static const auto mesh = Share(MakeEllipsoid("Pajaro", {0.45f, 0.3f, 0.3f}, 10, 14));
  return mesh;
}

std::shared_ptr<engine::Mesh> BirdWing() {
  static const auto mesh = Share(Moved(MakeEllipsoid("Ala", {0.28f, 0.08f, 0.34f}, 8, 12), {0.05f, 0.0f, 0.0f}));
  return mesh;
}

std::shared_ptr<engine::Mesh> BirdBeak() {
  static const auto mesh = Share(MakeEllipsoid("Pico", {0.14f, 0.06f, 0.07f}, 6, 10));
  return mesh;
}

std::shared_ptr<engine::Material> BirdMaterial() {
  static const auto m = Plain("MatPajaro", {0.95f, 0.45f, 0.35f, 1.0f});
  return m;
}

std::shared_ptr<engine::Material> BeakMaterial() {
  static const auto m = Plain("MatPico", {1.0f, 0.8f, 0.2f, 1.0f});
  return m;
}

std::shared_ptr<engine::Material> BirdEyeMaterial() {
  static const auto m = Plain("MatOjoPajaro", {0.1f, 0.08f, 0.1f, 1.0f});
  return m;
}

}  // namespace content
