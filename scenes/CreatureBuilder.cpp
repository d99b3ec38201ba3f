#include "scenes/CreatureBuilder.h"

#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "scenes/content/CreatureContent.h"

namespace scenes {

namespace {

// The idle loop the actions return to, and how long each action lasts.
constexpr const char* kIdle = "Idle";
struct Action {
  const char* name;
  float seconds;
};
constexpr Action kActions[] = {{"A_Salta", 1.0f},  {"A_punch_M", 1.2f}, {"Tumbadito", 1.6f},   {"D_chodai", 1.5f},
                               {"A_play", 1.5f},   {"A_hang", 2.0f},    {"A_eat", 0.8f},       {"A_jump_idle", 0.6f}};

void BuildStateMachine(engine::Animator& animator) {
  animator.AddState({kIdle, 2.0f, true, "idle", ""});
  for (const Action& a : kActions) animator.AddState({a.name, a.seconds, false, "accion", kIdle});
  for (std::string_view p : bixoprincipal::kPosturas) animator.AddBool(std::string(p));
}

}  // namespace

engine::Camera& BuildRoomCamera(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetPosition({0.0f, 3.0f, -12.0f});
  engine::Camera& camera = o.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  return camera;
}

bixoprincipal& BuildCreature(engine::Engine& engine, std::string name) {
  engine::GameObject& o = engine.CreateObject(std::move(name));
  o.transform().SetPosition(kCreaturePosition);
  o.transform().SetLocalEulerAngles(kCreatureEuler);
  o.transform().SetLocalScale(kCreatureScale);

  auto& body = o.AddComponent<engine::MeshRenderer>();
  body.mesh = content::BodyMeshes().front();
  body.materials = {content::NewBodyMaterial()};
  // Reaches as far as any body mesh does along each axis (0.26 before scaling).
  o.AddComponent<engine::Collider>(engine::SphereShape{{0.0f, 0.0f, 0.0f}, 0.26f});
  auto& animator = o.AddComponent<engine::Animator>();
  BuildStateMachine(animator);
  o.AddComponent<engine::AudioSource>();

  // The eyes sit just in front of every body mesh (the creature's face is its +z).
  engine::GameObject& eyes = engine.CreateObject("Ojos", &o);
  eyes.transform().SetLocalPosition({0.0f, 0.06f, 0.245f});
  auto& eyesRenderer = eyes.AddComponent<engine::MeshRenderer>();
  eyesRenderer.mesh = content::EyesMesh();
  std::shared_ptr<engine::Material> eyeMaterial = content::NewEyeMaterial();
  eyesRenderer.materials = {eyeMaterial};

  auto& creature = o.AddComponent<bixoprincipal>();
  creature.Aspectos = content::BodyMeshes();
  creature.Pieles = content::SkinTextures();
  creature.txOjos = content::EyeTextures();
  creature.matOjos = eyeMaterial;
  creature.Meshgato = &body;
  creature.textSucio = content::DirtySkin();
  creature.textLimpio = content::CleanSkin();
  creature.textEnfermo = content::SickSkin();
  creature.anim = &animator;
  const content::CreatureSounds& sounds = content::Sounds();
  creature.RuidoToca = sounds.toca;
  creature.Ronron = sounds.ronron;
  creature.Miau = sounds.miau;
  creature.RuidoSalta = sounds.salta;
  creature.RuidoAterriza = sounds.aterriza;
  creature.RuidoMastica = sounds.mastica;
  creature.Ruidoabre = sounds.abre;
  creature.Ruidocierra = sounds.cierra;
  return creature;
}

}  // namespace scenes
