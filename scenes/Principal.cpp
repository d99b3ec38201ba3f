#include "scenes/Principal.h"

#include <string>
#include <tuple>

#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "hub/EncuadreCamara.h"
#include "scenes/AdPresenterBuilder.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/PrincipalUi.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/RoomContent.h"

namespace scenes {

namespace {

std::shared_ptr<engine::Material> Paint(std::string name, engine::Color color, std::shared_ptr<engine::Texture> texture,
                                        glm::vec2 repeat = glm::vec2(1.0f)) {
  auto material = std::make_shared<engine::Material>();
  material->name = std::move(name);
  material->color = color;
  material->mainTexture = std::move(texture);
  material->mainTextureScale = repeat;
  return material;
}

// A box drawn with the unit box scaled to `size`, with no collider: decoration presses pass.
engine::GameObject& Trim(engine::Engine& engine, const char* name, glm::vec3 position, glm::vec3 size,
                         std::shared_ptr<engine::Material> material, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = engine.CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalScale(size);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::UnitBox();
  renderer.materials = {std::move(material)};
  return o;
}

// A box of furniture: drawn like a trim, and solid to presses.
engine::GameObject& Furniture(engine::Engine& engine, const char* name, glm::vec3 position, glm::vec3 size,
                              std::shared_ptr<engine::Material> material, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = Trim(engine, name, position, size, std::move(material), parent);
  o.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
  return o;
}

// The floor of warm boards, the papered back wall with a painted skirting board along its
// foot, and a round fluffy rug under the creature. Only the floor and the wall take presses.
void BuildRoom(engine::Engine& engine) {
  Furniture(engine, "Suelo", {0.0f, -0.25f, 5.0f}, {40.0f, 0.5f, 40.0f},
            Paint("MatSuelo", {1.0f, 1.0f, 1.0f, 1.0f}, content::FloorBoards(), {10.0f, 10.0f}));
  engine::GameObject& wall = Furniture(engine, "Pared", {0.0f, 10.0f, 10.0f}, {40.0f, 40.0f, 1.0f},
                                       Paint("MatPared", {1.0f, 1.0f, 1.0f, 1.0f}, content::Wallpaper(), {16.0f, 16.0f}));
  // One of the room's backgrounds always hangs in front of the wall and hides it, so the
  // wall is not drawn (software GL pays for every pixel); it still takes presses.
  wall.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  // In front of the backgrounds that hang before the wall, so every background stands on it.
  Trim(engine, "Zocalo", {0.0f, 0.28f, 9.25f}, {16.4f, 0.56f, 0.16f},
       Paint("MatZocalo", {0.98f, 0.94f, 0.88f, 1.0f}, nullptr));
  Trim(engine, "ZocaloMoldura", {0.0f, 0.58f, 9.22f}, {16.4f, 0.06f, 0.1f},
       Paint("MatZocaloMoldura", {0.88f, 0.78f, 0.68f, 1.0f}, nullptr));

  engine::GameObject& rug = engine.CreateObject("AlfombraSala");
  // A hair above the boards, so the low camera never sees the floor fight through it.
  rug.transform().SetPosition({0.0f, 0.02f, 0.4f});
  auto& renderer = rug.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::RugMesh();
  renderer.materials = {Paint("MatAlfombraSala", {1.0f, 1.0f, 1.0f, 1.0f}, content::RugRings())};
}

// The toy chest before the creature, to its left under the status tiles, turned to face the camera, and its lid hinged along
// the back of its top. The hinge's closed angle (x = 350) is above 300, so a tap on the chest
// opens it; each tap turns the hinge the way that lifts the lid's front.
engine::GameObject& BuildChest(engine::Engine& engine) {
  constexpr glm::vec3 kSize{0.9f, 0.66f, 0.66f};
  constexpr float kClosed = 350.0f;
  const auto wood = Paint("MatBaul", {1.0f, 1.0f, 1.0f, 1.0f}, content::ChestWood());
  const auto brass = Paint("MatCierre", {0.98f, 0.78f, 0.3f, 1.0f}, nullptr);
  engine::GameObject& chest = Furniture(engine, "Baul", {-1.3f, 0.33f, -1.5f}, kSize, wood);
  // Its front (+z) towards the camera.
  chest.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // The chest is scaled; its fittings undo that so they keep their own proportions.
  auto fitting = [&](const char* name, glm::vec3 at, glm::vec3 size, std::shared_ptr<engine::Material> m) {
    return &Trim(engine, name, at, size / kSize, std::move(m), &chest);
  };
  for (const auto& [name, x, z] : {std::tuple{"PataBaul1", -0.42f, -0.42f}, std::tuple{"PataBaul2", 0.42f, -0.42f},
                                   std::tuple{"PataBaul3", -0.42f, 0.42f}, std::tuple{"PataBaul4", 0.42f, 0.42f}}) {
    fitting(name, {x, -0.47f, z}, {0.16f, 0.1f, 0.16f}, Paint("MatPataBaul", {0.45f, 0.27f, 0.16f, 1.0f}, nullptr));
  }
  fitting("PlacaCierre", {0.0f, 0.38f, 0.505f}, {0.18f, 0.16f, 0.03f}, brass);
  // The dark inside, seen when the lid is up.
  fitting("InteriorBaul", {0.0f, 0.502f, 0.0f}, {1.26f, 0.004f, 0.86f},
          Paint("MatInteriorBaul", {0.3f, 0.18f, 0.12f, 1.0f}, nullptr));

  // The hinge is a child of the chest, so the lid turns about the chest's back top edge;
  // it has no collider of its own: a tap on the lid is a tap on the chest.
  engine::GameObject& lid = engine.CreateObject("Tapa", &chest);
  lid.transform().SetLocalPosition({0.0f, 0.5f, -0.5f});
  lid.transform().SetLocalEulerAngles({kClosed, 0.0f, 0.0f});
  // The board and the latch are set back by the closed angle, so the shut lid lies flat.
  const glm::quat flat = engine::EulerToQuat({360.0f - kClosed, 0.0f, 0.0f});
  engine::GameObject& board = Trim(engine, "TapaTabla", flat * glm::vec3(0.0f, 0.05f, 0.5f), {1.06f, 0.1f, 1.04f},
                                   Paint("MatTapa", {1.0f, 1.0f, 1.0f, 1.0f}, content::ChestLid()), &lid);
  board.transform().SetLocalRotation(flat);
  engine::GameObject& latch =
      Trim(engine, "Cierre", flat * glm::vec3(0.0f, -0.02f, 1.03f), glm::vec3(0.12f, 0.14f, 0.04f) / kSize, brass, &lid);
  latch.transform().SetLocalRotation(flat);

  // A toy waiting inside.
  engine::GameObject& toy = engine.CreateObject("Pelotita", &chest);
  toy.transform().SetLocalPosition({-0.2f, 0.1f, 0.1f});
  toy.transform().SetLocalScale(glm::vec3(1.0f) / kSize);
  auto& ball = toy.AddComponent<engine::MeshRenderer>();
  ball.mesh = content::ToyBall();
  ball.materials = {Paint("MatPelotita", {1.0f, 0.45f, 0.42f, 1.0f}, nullptr)};
  return lid;
}

// The hearts that float up while the creature is petted.
void BuildHearts(engine::Engine& engine) {
  engine::GameObject& hearts = engine.CreateObject("Particulas");
  hearts.transform().SetPosition(kCreaturePosition + glm::vec3(0.0f, 1.2f, -0.5f));
  auto& particles = hearts.AddComponent<engine::ParticleSystem>();
  particles.color = {1.0f, 0.42f, 0.62f, 1.0f};
  particles.texture = content::HeartSprite();
  particles.size = 0.42f;
  particles.rate = 8.0f;
  particles.speed = 1.3f;
  particles.spread = 1.1f;
}

}  // namespace

void BuildPrincipal(engine::Engine& engine) {
  // Closer than the other rooms and lower, still looking along +z: the creature fills about
  // half the screen's width in the middle of it, on the rug with the chest before it.
  engine::Camera& camera = BuildRoomCamera(engine);
  camera.transform().SetPosition({0.0f, 1.4f, -6.5f});
  // Turned, it steps back and sees the room's whole width, the creature in the middle of it
  // below the tiles along the top and left of the buttons down the right.
  camera.gameObject().AddComponent<EncuadreCamara>();
  BuildRoom(engine);

  bixoprincipal& creature = BuildCreature(engine, std::string(salas::SalaDe("principal").criatura));
  creature.Tapa = &BuildChest(engine);
  BuildHearts(engine);

  BuildPrincipalUi(engine, creature);
  BuildAdPresenter(engine);
}

}  // namespace scenes
