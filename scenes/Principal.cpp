#include "scenes/Principal.h"

#include "core/bixoprincipal.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/PrincipalUi.h"
#include "scenes/content/CreatureContent.h"

namespace scenes {

namespace {

// A box of furniture: drawn with the unit box scaled to `size`, and solid to presses.
engine::GameObject& Furniture(engine::Engine& engine, const char* name, glm::vec3 position, glm::vec3 size,
                              engine::Color color, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = engine.CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalScale(size);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::UnitBox();
  auto material = std::make_shared<engine::Material>();
  material->name = std::string("Mat") + name;
  material->color = color;
  renderer.materials = {material};
  o.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
  return o;
}

// The toy chest to the creature's left, and its lid hinged at the back of its top. The
// lid's closed angle (x = 350) is above 300, so a tap on the chest opens it.
engine::GameObject& BuildChest(engine::Engine& engine) {
  engine::GameObject& chest = Furniture(engine, "Baul", {-2.5f, 0.5f, -1.0f}, {1.4f, 1.0f, 1.0f},
                                        {0.55f, 0.35f, 0.2f, 1.0f});
  // The hinge is a child of the chest, so the lid turns about the chest's back top edge;
  // it has no collider of its own: a tap on the lid is a tap on the chest.
  engine::GameObject& lid = engine.CreateObject("Tapa", &chest);
  lid.transform().SetLocalPosition({0.0f, 0.5f, 0.5f});
  lid.transform().SetLocalEulerAngles({350.0f, 0.0f, 0.0f});
  engine::GameObject& board = engine.CreateObject("TapaTabla", &lid);
  board.transform().SetLocalPosition({0.0f, 0.04f, -0.5f});
  board.transform().SetLocalScale({1.04f, 0.08f, 1.0f});
  auto& renderer = board.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::UnitBox();
  auto material = std::make_shared<engine::Material>();
  material->name = "MatTapa";
  material->color = {0.65f, 0.42f, 0.25f, 1.0f};
  renderer.materials = {material};
  return lid;
}

engine::Text& BuildAgeLabel(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("DiasVidaInfo");
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchor = {0.5f, 0.92f};
  rect.size = {240.0f, 60.0f};
  auto& text = o.AddComponent<engine::Text>();
  text.fontSize = 40;
  return text;
}

}  // namespace

void BuildPrincipal(engine::Engine& engine) {
  BuildRoomCamera(engine);
  Furniture(engine, "Suelo", {0.0f, -0.25f, 5.0f}, {40.0f, 0.5f, 40.0f}, {0.75f, 0.68f, 0.55f, 1.0f});
  Furniture(engine, "Pared", {0.0f, 10.0f, 10.0f}, {40.0f, 40.0f, 1.0f}, {0.85f, 0.9f, 0.95f, 1.0f});

  bixoprincipal& creature = BuildCreature(engine, std::string(bixoprincipal::kPrincipal));
  creature.Tapa = &BuildChest(engine);
  creature.DiasVidaInfo = &BuildAgeLabel(engine);

  engine::GameObject& hearts = engine.CreateObject("Particulas");
  hearts.transform().SetPosition(kCreaturePosition + glm::vec3(0.0f, 1.2f, -0.5f));
  hearts.AddComponent<engine::ParticleSystem>();

  BuildPrincipalUi(engine, creature);
}

}  // namespace scenes
