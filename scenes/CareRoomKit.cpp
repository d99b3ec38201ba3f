#include "scenes/CareRoomKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Image.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/CareMeshes.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace scenes {

namespace {
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

std::shared_ptr<engine::Texture> Coin() {
  static const auto t = std::make_shared<engine::Texture>(content::Paint("MonedaSala", 32, 32, [](int px, int py) {
    const float d = std::hypot(static_cast<float>(px) + 0.5f - 16.0f, static_cast<float>(py) + 0.5f - 16.0f);
    engine::Color c = content::Mix({0.98f, 0.78f, 0.2f, 1.0f}, {0.8f, 0.55f, 0.1f, 1.0f},
                                   Inside(12.0f - d) + Inside(std::abs(d - 7.0f) - 0.8f) * 0.6f);
    c.a = Inside(d - 15.0f);
    return c;
  }));
  return t;
}

// The painted wall and, on each side, its mirror image and the wall again: a portrait view
// sees only the middle panel; a landscape one, far wider at the wall's distance, sees the
// wall run on to its edges with no seam, each panel meeting the next at the same column of
// the painting.
engine::Mesh WallPanels(std::string name) {
  engine::Mesh mesh;
  mesh.name = std::move(name);
  const float h = kBackdropSize.y * 0.5f;
  for (int i = -kBackdropWings; i <= kBackdropWings; ++i) {
    const float x0 = (static_cast<float>(i) - 0.5f) * kBackdropSize.x;
    const float x1 = x0 + kBackdropSize.x;
    // Odd panels run the painting backwards. The side panels stop a hair inside the painting,
    // so a filtered edge never blends in the far side's column; the middle one shows it whole.
    const float borde = i == 0 ? 0.0f : 0.002f;
    const bool mirrored = (i % 2) != 0;
    const float u0 = mirrored ? 1.0f - borde : borde;
    const float u1 = 1.0f - u0;
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {{x0, -h, 0.0f}, {x1, -h, 0.0f}, {x0, h, 0.0f}, {x1, h, 0.0f}});
    mesh.uvs.insert(mesh.uvs.end(), {{u0, 0.0f}, {u1, 0.0f}, {u0, 1.0f}, {u1, 1.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
  }
  mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f, 0.0f, 1.0f));
  return mesh;
}
}  // namespace

engine::GameObject& BuildBackdrop(engine::Engine& engine, std::string name, std::shared_ptr<engine::Texture> texture) {
  static const auto quad = content::Keep(WallPanels("FondoSala"));
  engine::GameObject& o = engine.CreateObject(std::move(name));
  o.transform().SetPosition({0.0f, 7.0f, 9.4f});
  o.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // face the camera
  auto& r = o.AddComponent<engine::MeshRenderer>();
  r.mesh = quad;
  r.materials = {content::Flat("Mat" + o.Name(), {1.0f, 1.0f, 1.0f, 1.0f}, std::move(texture))};
  return o;
}

engine::GameObject& BuildRoomMusic(engine::Engine& engine, std::shared_ptr<const engine::AudioClip> clip) {
  engine::GameObject& musica = engine.CreateObject("Musica");
  auto& music = musica.AddComponent<engine::AudioSource>();
  music.clip = std::move(clip);
  music.loop = true;
  music.volume = 0.6f;
  music.Play();
  return musica;
}

engine::Text& BuildCoinPill(engine::Engine& engine, engine::GameObject& canvas, std::string labelName) {
  engine::GameObject& pill = ui::Panel(engine, canvas, "PanelMonedas", {{1.0f, 1.0f}, {-124.0f, -70.0f}, {216.0f, 80.0f}},
                                       {1.0f, 0.97f, 0.9f, 0.92f});
  ui::Panel(engine, pill, "IconoMonedas", {{0.0f, 0.5f}, {38.0f, 0.0f}, {52.0f, 52.0f}}, {1.0f, 1.0f, 1.0f, 1.0f}, false)
      .GetComponent<engine::Image>()
      ->texture = Coin();
  return *ui::Label(engine, pill, std::move(labelName), {{0.5f, 0.5f}, {30.0f, 0.0f}, {140.0f, 70.0f}}, "0", 36,
                    ui::palette::kInk, engine::Text::Align::Right)
              .GetComponent<engine::Text>();
}

std::shared_ptr<engine::Texture> FoodIcon() {
  static const auto t = std::make_shared<engine::Texture>(content::Paint("IconoManzana", 64, 64, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    const float body = std::min(std::hypot(x - 26.0f, y - 30.0f), std::hypot(x - 38.0f, y - 30.0f)) - 15.0f;
    const float stem = std::max(std::abs(x - 32.0f) - 2.0f, std::abs(y - 50.0f) - 6.0f);
    const float leaf = std::hypot((x - 40.0f) * 0.55f, y - 52.0f) - 4.0f;
    engine::Color c{0.0f, 0.0f, 0.0f, 0.0f};
    c = content::Over(c, {0.92f, 0.25f, 0.2f, 1.0f}, Inside(body));
    c = content::Over(c, {0.45f, 0.28f, 0.15f, 1.0f}, Inside(stem));
    c = content::Over(c, {0.3f, 0.7f, 0.25f, 1.0f}, Inside(leaf));
    return c;
  }));
  return t;
}

}  // namespace scenes
