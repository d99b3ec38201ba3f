#include "scenes/RoomProps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/RenderModel.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace scenes {

namespace {

using engine::Color;
constexpr float kPi = 3.14159265358979f;
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

template <class T>
std::shared_ptr<T> Share(T value) {
  return std::make_shared<T>(std::move(value));
}

float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The beach ball: six bright panels round it (u), white caps at its poles (v).
Color BallPanels(int px, int py) {
  static constexpr Color kPanels[] = {{0.95f, 0.2f, 0.25f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.2f, 0.5f, 0.95f, 1.0f},
                                      {1.0f, 0.85f, 0.2f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f}, {0.25f, 0.75f, 0.35f, 1.0f}};
  const float u = (static_cast<float>(px) + 0.5f) / 256.0f * 6.0f;
  const float v = (static_cast<float>(py) + 0.5f) / 128.0f;
  const int panel = static_cast<int>(u) % 6;
  const float seam = std::min(u - std::floor(u), std::ceil(u) - u) * 256.0f / 6.0f;  // pixels
  Color c = Color::Lerp(kPanels[panel], Shade(kPanels[panel], 0.8f), content::Coverage(seam - 1.0f));
  const float pole = std::min(v, 1.0f - v) * 128.0f;
  return Color::Lerp(c, kWhite, content::Coverage(pole - 9.0f));
}

// Terracotta with a thick rim band near the top and a little grain.
Color PotClay(int px, int py) {
  const float v = (static_cast<float>(py) + 0.5f) / 128.0f;
  Color c{0.78f, 0.42f, 0.26f, 1.0f};
  c = Shade(c, 0.92f + 0.12f * content::Hash(px / 2, py / 2, 101));
  if (v > 0.72f) c = Shade(c, v > 0.9f ? 1.12f : 1.04f);
  c = Color::Lerp(c, {0.55f, 0.28f, 0.18f, 1.0f}, content::Coverage(std::abs(v - 0.72f) * 128.0f - 1.0f));
  // A painted white wave round its middle.
  const float wave = 0.42f + 0.05f * std::sin((static_cast<float>(px) + 0.5f) / 128.0f * 2.0f * kPi * 4.0f);
  return Color::Lerp(c, {0.98f, 0.92f, 0.82f, 1.0f}, content::Coverage(std::abs(v - wave) * 128.0f - 2.0f));
}

// A leaf: green, lighter at the edges, a pale midrib down the front and the back, side veins.
Color LeafVeins(int px, int py) {
  const float u = (static_cast<float>(px) + 0.5f) / 128.0f;
  const float v = (static_cast<float>(py) + 0.5f) / 128.0f;
  const float across = std::min({std::abs(u - 0.25f), std::abs(u - 0.75f)});  // from the midrib, in turns
  Color c = Color::Lerp({0.16f, 0.5f, 0.22f, 1.0f}, {0.34f, 0.7f, 0.32f, 1.0f}, Smooth(0.05f, 0.25f, across));
  const float midrib = content::Coverage(across * 128.0f - 1.2f);
  const float side = std::abs(std::fmod(v * 9.0f + across * 6.0f, 1.0f) - 0.5f);
  const float vein = content::Coverage(side * 14.0f - 0.6f) * Smooth(0.22f, 0.05f, across);
  return Color::Lerp(c, {0.6f, 0.85f, 0.5f, 1.0f}, std::max(midrib, 0.5f * vein));
}

// The lamp's shade: soft pleats round it, a braided trim along its bottom edge.
Color ShadePleats(int px, int py) {
  const float u = (static_cast<float>(px) + 0.5f) / 128.0f;
  const float v = (static_cast<float>(py) + 0.5f) / 128.0f;
  Color c = Shade({1.0f, 0.9f, 0.6f, 1.0f}, 0.9f + 0.1f * std::cos(u * 2.0f * kPi * 24.0f));
  if (v < 0.36f && v > 0.28f) {
    const float braid = 0.5f + 0.5f * std::sin((u * 96.0f + v * 40.0f) * kPi);
    c = Color::Lerp({0.85f, 0.45f, 0.35f, 1.0f}, {0.95f, 0.6f, 0.45f, 1.0f}, braid);
  }
  return c;
}

// The mat: a deep rose border with a cream line, a field of little diamonds and a medallion;
// fringe stripes along its two short ends.
Color MatPattern(int px, int py) {
  const float x = (static_cast<float>(px) + 0.5f) / 256.0f * 2.0f - 1.0f;  // -1..1
  const float y = (static_cast<float>(py) + 0.5f) / 128.0f * 2.0f - 1.0f;
  const float edge = std::min(1.0f - std::abs(x), 1.0f - std::abs(y)) * 64.0f;  // pixels, roughly
  const Color rose{0.72f, 0.26f, 0.42f, 1.0f};
  const Color cream{0.98f, 0.9f, 0.78f, 1.0f};
  const Color teal{0.2f, 0.55f, 0.58f, 1.0f};
  if (std::abs(x) > 0.93f) {
    // The fringe: cream threads.
    const float thread = std::abs(std::fmod((static_cast<float>(py) + 0.5f) / 3.0f, 1.0f) - 0.5f);
    return Color::Lerp(Shade(cream, 0.85f), cream, Smooth(0.3f, 0.1f, thread));
  }
  if (edge < 9.0f) return Color::Lerp(rose, cream, content::Coverage(std::abs(edge - 5.0f) - 1.0f));
  // The field: diamonds on teal.
  const float dx = std::abs(std::fmod(x * 8.0f + 8.5f, 1.0f) - 0.5f);
  const float dy = std::abs(std::fmod(y * 4.0f + 4.5f, 1.0f) - 0.5f);
  Color c = Color::Lerp(teal, cream, content::Coverage((dx + dy - 0.28f) * 24.0f));
  c = Color::Lerp(c, rose, content::Coverage((dx + dy - 0.14f) * 24.0f));
  // The medallion in the middle.
  const float m = std::abs(x * 1.6f) + std::abs(y * 1.1f);
  c = Color::Lerp(c, rose, content::Coverage((m - 0.55f) * 64.0f));
  c = Color::Lerp(c, cream, content::Coverage((std::abs(m - 0.35f) - 0.04f) * 64.0f));
  return c;
}

struct Looks {
  std::shared_ptr<engine::Texture> ball, clay, leaf, shade, mat;
  std::shared_ptr<engine::Mesh> sphere, pot, soil, leafMesh, base, pole, shadeMesh, bulb, matMesh;
};

const Looks& PropLooks() {
  static const Looks looks = [] {
    Looks l;
    l.ball = Share(content::Paint("PelotaPlaya", 256, 128, BallPanels));
    l.clay = Share(content::Paint("BarroMaceta", 128, 128, PotClay));
    l.leaf = Share(content::Paint("NerviosHoja", 128, 128, LeafVeins));
    l.shade = Share(content::Paint("TelaPantalla", 128, 128, ShadePleats));
    l.mat = Share(content::Paint("DibujoTapete", 256, 128, MatPattern));
    l.sphere = Share(content::MakeEllipsoid("PelotaPlaya", glm::vec3(0.45f), 20, 36));
    l.pot = Share(content::MakeCapsule("Maceta", 0.34f, 0.18f, 6, 28));
    l.soil = Share(content::MakeEllipsoid("Tierra", {0.3f, 0.04f, 0.3f}, 6, 24));
    l.leafMesh = Share(content::MakeEllipsoid("Hoja", {0.17f, 0.5f, 0.04f}, 12, 16));
    l.base = Share(content::MakeEllipsoid("PieLampara", {0.4f, 0.06f, 0.4f}, 8, 24));
    l.pole = Share(content::MakeCapsule("BarraLampara", 0.04f, 1.15f, 4, 12));
    l.shadeMesh = Share(content::MakeCapsule("PantallaLampara", 0.5f, 0.12f, 8, 28));
    l.bulb = Share(content::MakeEllipsoid("Bombilla", glm::vec3(0.14f), 8, 12));
    l.matMesh = Share(content::MakeRoundedBox("Tapete", {0.62f, 0.02f, 0.42f}, 0.02f, 2));
    return l;
  }();
  return looks;
}

engine::GameObject& Piece(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          std::shared_ptr<engine::Mesh> mesh, glm::vec3 at, Color color,
                          std::shared_ptr<engine::Texture> texture = nullptr) {
  engine::GameObject& o = e.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  auto material = std::make_shared<engine::Material>();
  material->name = "Mat" + name;
  material->color = color;
  material->mainTexture = std::move(texture);
  material->transparent = color.a < 1.0f;
  renderer.materials = {std::move(material)};
  return o;
}

}  // namespace

std::vector<engine::GameObject*> BuildRoomProps(engine::Engine& e, const std::array<const char*, 4>& names) {
  const Looks& l = PropLooks();

  // The ball, turned so that several panels face the camera.
  engine::GameObject& pelota = Piece(e, names[0], nullptr, l.sphere, {2.4f, 0.45f, 2.0f}, kWhite, l.ball);
  pelota.transform().SetLocalEulerAngles({20.0f, 30.0f, 15.0f});

  engine::GameObject& planta = e.CreateObject(names[1]);
  planta.transform().SetPosition({2.0f, 0.0f, 2.5f});
  Piece(e, "Maceta", &planta, l.pot, {0.0f, 0.34f, 0.0f}, kWhite, l.clay);
  Piece(e, "Tierra", &planta, l.soil, {0.0f, 0.7f, 0.0f}, {0.35f, 0.24f, 0.16f, 1.0f});
  // A rosette of leaves leaning out from the middle, each its own height and lean.
  for (int i = 0; i < 9; ++i) {
    const float around = 40.0f * static_cast<float>(i);
    const float lean = 18.0f + 14.0f * static_cast<float>(i % 3);
    engine::GameObject& hoja = e.CreateObject("Hoja" + std::to_string(i + 1), &planta);
    hoja.transform().SetLocalPosition({0.0f, 0.72f, 0.0f});
    hoja.transform().SetLocalEulerAngles({lean, around, 0.0f});
    const float size = 0.85f + 0.1f * static_cast<float>(i % 2);
    Piece(e, "Lamina", &hoja, l.leafMesh, {0.0f, 0.46f * size, 0.0f}, kWhite, l.leaf)
        .transform()
        .SetLocalScale(glm::vec3(size));
  }

  engine::GameObject& lampara = e.CreateObject(names[2]);
  lampara.transform().SetPosition({2.9f, 0.0f, 6.0f});
  const Color metal{0.32f, 0.3f, 0.34f, 1.0f};
  Piece(e, "PieLampara", &lampara, l.base, {0.0f, 0.05f, 0.0f}, metal);
  Piece(e, "BarraLampara", &lampara, l.pole, {0.0f, 1.25f, 0.0f}, metal);
  Piece(e, "Bombilla", &lampara, l.bulb, {0.0f, 2.3f, 0.0f}, {1.0f, 0.98f, 0.8f, 1.0f});
  Piece(e, "PantallaLampara", &lampara, l.shadeMesh, {0.0f, 2.55f, 0.0f}, kWhite, l.shade)
      .transform()
      .SetLocalScale({1.0f, 0.8f, 1.0f});
  // The warm light it throws on the wall behind it.
  engine::GameObject& halo = Piece(e, "HaloLampara", &lampara, l.bulb, {0.0f, 2.45f, 0.9f}, {1.0f, 0.9f, 0.55f, 0.18f});
  halo.transform().SetLocalScale({9.0f, 7.0f, 0.5f});

  // Before the creature's feet: behind them a low camera would see none of it.
  engine::GameObject& alfombra = Piece(e, names[3], nullptr, l.matMesh, {0.7f, 0.03f, -1.1f}, kWhite, l.mat);
  alfombra.transform().SetLocalEulerAngles({0.0f, -12.0f, 0.0f});
  return {&pelota, &planta, &lampara, &alfombra};
}

}  // namespace scenes
