#include "scenes/content/Meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

// A half-turn profile of a unit sphere from the top pole (theta 0) to `to`.
void SphereRings(std::vector<LatheRing>& out, float from, float to, int steps, float radius, float dy) {
  for (int k = 0; k <= steps; ++k) {
    const float theta = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
    out.push_back({radius * std::sin(theta), dy + radius * std::cos(theta), {std::sin(theta), std::cos(theta)}});
  }
}

}  // namespace

engine::Mesh MakeLathe(std::string name, const std::vector<LatheRing>& profile, int segments) {
  engine::Mesh mesh;
  mesh.name = std::move(name);
  const int rings = static_cast<int>(profile.size());
  for (int i = 0; i < rings; ++i) {
    const LatheRing& r = profile[static_cast<std::size_t>(i)];
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const float c = std::cos(phi);
      const float s = std::sin(phi);
      mesh.positions.emplace_back(r.radius * c, r.y, r.radius * s);
      // A ring on the axis with a flat normal (a lid's centre) would normalise a zero vector.
      const glm::vec3 n(r.normal.x * c, r.normal.y, r.normal.x * s);
      mesh.normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f));
      mesh.uvs.emplace_back(static_cast<float>(j) / static_cast<float>(segments),
                            1.0f - static_cast<float>(i) / static_cast<float>(rings - 1));
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int i = 0; i + 1 < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + row;
      const std::uint32_t d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    }
  }
  return mesh;
}

engine::Mesh MakeEllipsoid(std::string name, glm::vec3 radii, int rings, int segments) {
  std::vector<LatheRing> profile;
  SphereRings(profile, 0.0f, kPi, rings, 1.0f, 0.0f);
  engine::Mesh mesh = MakeLathe(std::move(name), profile, segments);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    mesh.normals[i] = glm::normalize(mesh.positions[i] / radii);
    mesh.positions[i] *= radii;
  }
  return mesh;
}

engine::Mesh MakeCapsule(std::string name, float radius, float halfLength, int capRings, int segments) {
  std::vector<LatheRing> profile;
  SphereRings(profile, 0.0f, kPi / 2.0f, capRings, radius, halfLength);
  SphereRings(profile, kPi / 2.0f, kPi, capRings, radius, -halfLength);
  return MakeLathe(std::move(name), profile, segments);
}

engine::Mesh MakeRoundedBox(std::string name, glm::vec3 halfExtents, float radius, int steps) {
  engine::Mesh mesh;
  mesh.name = std::move(name);
  radius = std::clamp(radius, 0.0f, std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
  const glm::vec3 inner = halfExtents - glm::vec3(radius);
  // Each face: its normal and two tangents with cross(u, v) = n.
  const std::array<std::array<glm::vec3, 3>, 6> faces = {{
      {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)},
      {glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)},
      {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
      {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 0, -1), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)},
  }};
  const auto row = static_cast<std::uint32_t>(steps + 1);
  for (const auto& [n, u, v] : faces) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (int t = 0; t <= steps; ++t) {
      for (int s = 0; s <= steps; ++s) {
        const float fs = -1.0f + 2.0f * static_cast<float>(s) / static_cast<float>(steps);
        const float ft = -1.0f + 2.0f * static_cast<float>(t) / static_cast<float>(steps);
        const glm::vec3 onBox = (n + fs * u + ft * v) * halfExtents;
        const glm::vec3 core = glm::clamp(onBox, -inner, inner);
        const glm::vec3 out = onBox - core;
        const glm::vec3 normal = glm::length(out) > 1e-6f ? glm::normalize(out) : n;
        mesh.positions.push_back(core + normal * radius);
        mesh.normals.push_back(normal);
        mesh.uvs.emplace_back((fs + 1.0f) * 0.5f, (ft + 1.0f) * 0.5f);
      }
    }
    for (int t = 0; t < steps; ++t) {
      for (int s = 0; s < steps; ++s) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(t) * row + static_cast<std::uint32_t>(s);
        const std::uint32_t b = a + 1;
        const std::uint32_t c = a + row;
        const std::uint32_t d = c + 1;
        mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
      }
    }
  }
  return mesh;
}

engine::Mesh MakeBox(std::string name, glm::vec3 size) { return MakeRoundedBox(std::move(name), size * 0.5f, 0.0f, 1); }

engine::Mesh MakeQuad(std::string name, float width, float height) {
  engine::Mesh mesh;
  mesh.name = std::move(name);
  const float w = width * 0.5f;
  const float h = height * 0.5f;
  mesh.positions = {{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}};
  mesh.normals.assign(4, glm::vec3(0, 0, 1));
  mesh.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  mesh.indices = {0, 1, 2, 1, 3, 2};
  return mesh;
}

}  // namespace content
