/*
 * Builds cylinder, torus and bowl meshes by listing the rings of a profile, each with a radius, a
 * height and a normal, and handing them to MakeLathe. The profiles all walk their outer side
 * downwards. The other helpers make a one-colour material, move a mesh into shared ownership and
 * hang a drawn object under a parent.
 */
#include "scenes/content/CareMeshes.h"

#include <cmath>

#include "scenes/content/Meshes.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

engine::Mesh MakeCylinder(std::string name, float bottom, float top, float height, int segments) {
  const float h = height * 0.5f;
  // The wall's normal leans with its slope: equal radii give (1, 0), while a foot wider than the
  // head by the height tips it up by 45 degrees.
  const glm::vec2 side = glm::normalize(glm::vec2(height, bottom - top));
  // The rims at h and -h are listed twice, once with the cap's normal and once with the wall's,
  // which keeps the edge sharp.
  return MakeLathe(std::move(name),
                   {{0.0f, h, {0.0f, 1.0f}},
                    {top, h, {0.0f, 1.0f}},
                    {top, h, side},
                    {bottom, -h, side},
                    {bottom, -h, {0.0f, -1.0f}},
                    {0.0f, -h, {0.0f, -1.0f}}},
                   segments);
}

engine::Mesh MakeTorus(std::string name, float radius, float tube, int segments, int sides) {
  std::vector<LatheRing> perfil;
  // Runs to `sides` inclusive, so the final ring repeats the first and closes the tube.
  for (int k = 0; k <= sides; ++k) {
    const float t = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
    perfil.push_back({radius + tube * std::sin(t), tube * std::cos(t), {std::sin(t), std::cos(t)}});
  }
  return MakeLathe(std::move(name), perfil, segments);
}

engine::Mesh MakeBowl(std::string name, float radius, float wall, int segments) {
  std::vector<LatheRing> perfil;
  const float inner = radius - wall;
  // The inside from the bottom up to the rim, the rim, then the outside down.
  constexpr int kPasos = 10;
  for (int k = 0; k <= kPasos; ++k) {
    const float t = kPi * 0.5f * static_cast<float>(k) / kPasos;  // 0 at the bottom, pi/2 at the rim
    // The normal points into the hollow: straight up at the bottom, towards the axis at the rim.
    perfil.push_back({inner * std::sin(t), -inner * std::cos(t), {-std::sin(t), std::cos(t)}});
  }
  perfil.push_back({inner, 0.0f, {0.0f, 1.0f}});
  perfil.push_back({radius, 0.0f, {0.0f, 1.0f}});
  for (int k = kPasos; k >= 0; --k) {
    const float t = kPi * 0.5f * static_cast<float>(k) / kPasos;
    perfil.push_back({radius * std::sin(t), -radius * std::cos(t), {std::sin(t), -std::cos(t)}});
  }
  // Up the inside, over the rim, down the outside: each stretch faces the side it shows.
  return MakeLathe(std::move(name), perfil, segments);
}

std::shared_ptr<engine::Material> Flat(std::string name, engine::Color color, std::shared_ptr<engine::Texture> texture) {
  auto m = std::make_shared<engine::Material>();
  m->name = std::move(name);
  m->color = color;
  m->mainTexture = std::move(texture);
  // Only the colour's alpha counts here; the texture's is not looked at.
  m->transparent = color.a < 1.0f;
  return m;
}

engine::GameObject& Piece(engine::Engine& e, std::string name, engine::GameObject& parent,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
  engine::GameObject& o = e.CreateObject(std::move(name), &parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalScale(scale);
  o.transform().SetLocalEulerAngles(euler);
  auto& r = o.AddComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.materials = {std::move(material)};
  return o;
}

std::shared_ptr<engine::Mesh> Keep(engine::Mesh mesh) { return std::make_shared<engine::Mesh>(std::move(mesh)); }

}  // namespace content
