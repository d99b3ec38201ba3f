#include "scenes/CreatureBuilder.h"

#include "core/PoseCriatura.h"
#include "core/SemblanteCriatura.h"
#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/CreatureMoodLooks.h"
#include "scenes/content/CreatureShapes.h"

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

engine::MeshRenderer& Part(engine::Engine& engine, const char* name, engine::GameObject& parent,
                           std::shared_ptr<engine::Material> material) {
  engine::GameObject& o = engine.CreateObject(name, &parent);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.materials = {std::move(material)};
  return renderer;
}

}  // namespace

engine::Camera& BuildRoomCamera(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetPosition({0.0f, 3.0f, -12.0f});
  engine::Camera& camera = o.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  // A tall phone sees the room as wide as a 9:16 one: the creature whole between the tiles.
  camera.narrowestAspect = 9.0f / 16.0f;
  return camera;
}

CreatureBody BuildCreatureBody(engine::Engine& engine, engine::GameObject& root) {
  const FormaCuerpo& first = content::BodyLayouts().front();
  engine::GameObject& node = engine.CreateObject("Cuerpo", &root);
  auto& body = node.AddComponent<engine::MeshRenderer>();
  body.mesh = first.cuerpo;
  std::shared_ptr<engine::Material> skin = content::NewBodyMaterial();
  body.materials = {skin};

  CreatureBody out;
  out.body = &body;
  out.eyes = content::NewEyeMaterial();
  out.eyeStrip = &Part(engine, "Ojos", node, out.eyes);
  out.eyeStrip->mesh = first.ojos;
  // The eyelids wear the body's own skin.
  out.lids = &Part(engine, "Parpados", node, skin);
  out.lashes = &Part(engine, "Pestanas", node, content::LashMaterial());
  out.mouth = &Part(engine, "Boca", node, content::NewMouthMaterial());
  out.mouth->mesh = first.boca;
  out.cheeks = &Part(engine, "Mejillas", node, content::CheekMaterial());
  out.cheeks->mesh = first.mejillas;
  out.parts = content::NewPartsMaterial();
  out.earR = &Part(engine, "OrejaD", node, out.parts);
  out.earL = &Part(engine, "OrejaI", node, out.parts);
  out.innerR = &Part(engine, "OrejaDentroD", out.earR->gameObject(), content::InnerEarMaterial());
  out.innerL = &Part(engine, "OrejaDentroI", out.earL->gameObject(), content::InnerEarMaterial());
  out.finR = &Part(engine, "AletaD", node, out.parts);
  out.finL = &Part(engine, "AletaI", node, out.parts);
  out.footR = &Part(engine, "PieD", node, out.parts);
  out.footL = &Part(engine, "PieI", node, out.parts);
  return out;
}

PoseCriatura& AddCreaturePose(engine::GameObject& root, const CreatureBody& p, engine::Animator* animator) {
  auto& pose = root.AddComponent<PoseCriatura>();
  pose.anim = animator;
  pose.Cuerpo = p.body;
  pose.Ojos = p.eyeStrip;
  pose.Parpados = p.lids;
  pose.Pestanas = p.lashes;
  pose.Boca = p.mouth;
  pose.Mejillas = p.cheeks;
  pose.OrejaD = p.earR;
  pose.OrejaI = p.earL;
  pose.OrejaDentroD = p.innerR;
  pose.OrejaDentroI = p.innerL;
  pose.AletaD = p.finR;
  pose.AletaI = p.finL;
  pose.PieD = p.footR;
  pose.PieI = p.footL;
  pose.MaterialPartes = p.parts;
  pose.Formas = content::BodyLayouts();
  const auto& mouths = content::MouthTextures();
  pose.BocaNormal = mouths[content::kRestingMouth];
  pose.BocaAbierta = mouths[content::kOpenMouth];
  pose.BocaRisa = mouths[content::kGrinMouth];
  return pose;
}

bixoprincipal& BuildCreature(engine::Engine& engine, std::string name) {
  engine::GameObject& o = engine.CreateObject(std::move(name));
  o.transform().SetPosition(kCreaturePosition);
  o.transform().SetLocalEulerAngles(kCreatureEuler);
  o.transform().SetLocalScale(kCreatureScale);

  CreatureBody body = BuildCreatureBody(engine, o);
  // Reaches as far as any body mesh does along each axis (0.26 before scaling).
  o.AddComponent<engine::Collider>(engine::SphereShape{{0.0f, 0.0f, 0.0f}, 0.26f});
  auto& animator = o.AddComponent<engine::Animator>();
  BuildStateMachine(animator);
  o.AddComponent<engine::AudioSource>();

  auto& creature = o.AddComponent<bixoprincipal>();
  creature.Aspectos = content::BodyMeshes();
  creature.Pieles = content::SkinTextures();
  creature.txOjos = content::EyeTextures();
  creature.matOjos = body.eyes;
  creature.Meshgato = body.body;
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

  // How it feels shows after its behaviour has moved it and before the pose is drawn.
  auto& looks = o.AddComponent<SemblanteCriatura>();
  looks.Criatura = &creature;
  looks.Piel = body.body;
  looks.Parpados = body.lids;
  looks.MatSuciedad = content::NewSkinLayer("MatSuciedad", creature.textSucio, content::kDirtRepeat);
  looks.MatEnfermo = content::NewSkinLayer("MatEnfermo", creature.textEnfermo);
  const content::MoodSounds& moods = content::MoodSoundClips();
  looks.RuidoRisa = moods.risa;
  looks.RuidoTripas = moods.tripas;
  looks.RuidoBostezo = moods.bostezo;
  looks.Pose = &AddCreaturePose(o, body, &animator);
  return creature;
}

}  // namespace scenes
