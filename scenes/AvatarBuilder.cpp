#include "scenes/AvatarBuilder.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/ClavesGuardadas.h"
#include "engine/RenderModel.h"
#include "minigames/animabixojuego.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/content/AvatarContent.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/CreatureShapes.h"

namespace scenes {

namespace {

engine::MeshRenderer& Part(engine::Engine& engine, const char* name, engine::GameObject& parent,
                           std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                           glm::vec3 position) {
  engine::GameObject& o = engine.CreateObject(name, &parent);
  o.transform().SetLocalPosition(position);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = {std::move(material)};
  return renderer;
}

// The middle and size of the vertices of `mesh` on one side (x > 0 for the right, x < 0 for
// the left, any x for both): where the room creature has that decal.
struct Sitio {
  glm::vec3 centro{0.0f};
  glm::vec2 tam{0.1f};
};
Sitio SitioDe(const engine::Mesh& mesh, int lado) {
  glm::vec3 lo(1e9f);
  glm::vec3 hi(-1e9f);
  for (const glm::vec3& p : mesh.positions) {
    if ((lado > 0 && p.x <= 0.0f) || (lado < 0 && p.x >= 0.0f)) continue;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  if (lo.x > hi.x) return {};
  return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, hi.z}, {hi.x - lo.x, hi.y - lo.y}};
}

std::shared_ptr<engine::Material> Own(const char* name, std::shared_ptr<engine::Texture> texture, bool transparent) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->mainTexture = std::move(texture);
  m->transparent = transparent;
  return m;
}

}  // namespace

animabixojuego& BuildAvatar(engine::Engine& engine, glm::vec3 position, glm::vec3 euler) {
  // The parts sit where the stored body has them (the body's own layout).
  const auto& layouts = content::BodyLayouts();
  const int forma = std::clamp(engine.prefs().GetInt(claves::Forma), 0, static_cast<int>(layouts.size()) - 1);
  const FormaCuerpo& f = layouts[static_cast<std::size_t>(forma)];
  engine::GameObject& o = engine.CreateObject("Avatar");
  o.transform().SetPosition(position);
  o.transform().SetLocalEulerAngles(euler);
  o.transform().SetLocalScale(kCreatureScale);
  auto& body = o.AddComponent<engine::MeshRenderer>();
  body.mesh = f.cuerpo;
  body.materials = {content::NewBodyMaterial()};

  // The face: each eye a round decal just in front of where the room creature has it; both
  // eyes wear the one eye material, so its texture and colour reach both.
  const Sitio ojo = SitioDe(*f.ojos, 1);
  const Sitio boca = SitioDe(*f.boca, 0);
  const glm::vec3 ojoDer = ojo.centro + glm::vec3(0.0f, 0.0f, 0.004f);
  const glm::vec3 ojoIzq{-ojoDer.x, ojoDer.y, ojoDer.z};
  auto eyes = content::NewEyeMaterial();
  auto& ojoD = Part(engine, "OjoDer", o, content::AvatarDecal(ojo.tam.x, ojo.tam.y), eyes, ojoDer);
  auto& ojoI = Part(engine, "OjoIzq", o, content::AvatarDecal(ojo.tam.x, ojo.tam.y), eyes, ojoIzq);
  // The lids close over the eyes, a hair in front of them.
  auto lid = Own("MatParpado", content::ClosedLid(), true);
  const glm::vec3 delante{0.0f, 0.0f, 0.004f};
  const auto lidMesh = content::AvatarDecal(ojo.tam.x * 1.08f, ojo.tam.y * 1.08f);
  engine::GameObject& parpadoD = Part(engine, "ParpadoDer", o, lidMesh, lid, ojoDer + delante).gameObject();
  engine::GameObject& parpadoI = Part(engine, "ParpadoIzq", o, lidMesh, lid, ojoIzq + delante).gameObject();
  parpadoD.SetActive(false);
  parpadoI.SetActive(false);
  Part(engine, "Boca", o, content::AvatarDecal(boca.tam.x, boca.tam.y), content::NewMouthMaterial(),
       boca.centro + glm::vec3(0.0f, 0.0f, 0.004f));

  // Fins and feet in the body's colour; each fin turns on a pivot of its own at its root.
  const glm::vec3 aleta = f.posAleta;
  for (const auto& [name, x, mirror] : {std::tuple{"AletaDer", aleta.x, 1.0f}, std::tuple{"AletaIzq", -aleta.x, -1.0f}}) {
    engine::GameObject& pivot = engine.CreateObject(name, &o);
    pivot.transform().SetLocalPosition({x, aleta.y, aleta.z});
    auto& renderer = pivot.AddComponent<engine::MeshRenderer>();
    renderer.materials = {content::NewPartsMaterial()};
    engine::GameObject& fin = engine.CreateObject(std::string(name) + "Malla", &pivot);
    fin.transform().SetLocalEulerAngles({f.giroAleta.x, f.giroAleta.y * mirror, f.giroAleta.z * mirror});
    fin.transform().SetLocalScale({mirror, 1.0f, 1.0f});
    auto& mesh = fin.AddComponent<engine::MeshRenderer>();
    mesh.mesh = f.aleta;
    mesh.materials = renderer.materials;  // the pivot's material: tinting the pivot tints the fin
  }
  Part(engine, "PieDer", o, f.pie, content::NewPartsMaterial(), f.posPie);
  Part(engine, "PieIzq", o, f.pie, content::NewPartsMaterial(), {-f.posPie.x, f.posPie.y, f.posPie.z});

  auto& avatar = o.AddComponent<animabixojuego>();
  avatar.MatOjoDer = &ojoD;
  avatar.MatOjoIzq = &ojoI;
  avatar.MatPiel = &body;
  avatar.Aspectos = content::BodyMeshes();
  avatar.Pieles = content::SkinTextures();
  avatar.txOjos = content::EyeTextures();
  avatar.matOjos = eyes;
  avatar.Bocas = content::MouthTextures();
  avatar.ParpadoDer = &parpadoD;
  avatar.ParpadoIzq = &parpadoI;
  return avatar;
}

}  // namespace scenes
