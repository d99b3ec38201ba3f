// The rooms as built: the scene order, the main room's objects and wiring, each room's
// creature, what the creature answers and lets be read, and the content it wears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "core/PoseCriatura.h"
#include "core/Salas.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/CreatureShapes.h"
#include "scenes/content/Music.h"
#include "scenes/CreatureBuilder.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;

// The splash and the menus load scenes by index, so the order is the registry's.
TEST(SceneOrder, HoldsEveryRoomOfTheRegistryInItsOrder) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  ASSERT_EQ(order.Count(), salas::kSalas.size());
  for (std::size_t i = 0; i < salas::kSalas.size(); ++i) EXPECT_EQ(order.NameAt(i), salas::kSalas[i].escena);
}

// Each room plays the tune its row names, and a row names only tunes there are.
TEST(SceneOrder, EveryRoomPlaysTheMusicOfItsRow) {
  for (const salas::Sala& sala : salas::kSalas) {
    if (sala.musica.empty()) continue;
    SCOPED_TRACE(sala.escena);
    const auto tune = content::Music(sala.musica);
    ASSERT_NE(tune, nullptr) << "no tune " << sala.musica;
    Sala fx;
    fx.Load(sala.escena);
    fx.Step();
    bool plays = false;
    for (const engine::GameObject* o : fx.engine.Objects()) {
      const auto* source = o->GetComponent<engine::AudioSource>();
      plays = plays || (source && source->loop && source->clip == tune);
    }
    EXPECT_TRUE(plays);
  }
}

TEST(Principal, BuildsTheCreatureWithEverythingItLooksUp) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("principal");
  EXPECT_EQ(c.gameObject().Name(), "criatura");
  EXPECT_EQ(fx.Errores(), 0u);

  const engine::Camera* camera = fx.engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(glm::dot(camera->transform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-6f);
  EXPECT_GT(camera->WorldToViewportPoint(c.transform().Position()).z, 0.0f);

  const engine::GameObject& o = c.gameObject();
  EXPECT_NE(o.GetComponent<engine::Collider>(), nullptr);
  EXPECT_NE(o.GetComponent<engine::AudioSource>(), nullptr);
  // The body is drawn on a child, which the pose moves; the press lands on the creature.
  ASSERT_NE(c.Meshgato, nullptr);
  EXPECT_EQ(c.Meshgato->transform().Parent(), &o.transform());
  EXPECT_EQ(o.GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_NE(o.GetComponent<PoseCriatura>(), nullptr);
  ASSERT_NE(c.anim, nullptr);
  for (std::string_view b : bixoprincipal::kPosturas) EXPECT_TRUE(c.anim->HasBool(b)) << b;
  for (const char* s : {"A_Salta", "A_punch_M", "Tumbadito", "D_chodai", "A_play", "A_hang", "A_eat", "A_jump_idle"}) {
    EXPECT_TRUE(c.anim->HasState(s)) << s;
  }
  EXPECT_EQ(c.anim->CurrentState(), "Idle");

  // Pink hearts float up when it is petted.
  const auto* hearts = fx.Objeto("Particulas").GetComponent<engine::ParticleSystem>();
  ASSERT_NE(hearts, nullptr);
  EXPECT_NE(hearts->texture, nullptr);
  EXPECT_GT(hearts->color.r, hearts->color.g + 0.3f);
  EXPECT_GT(hearts->color.b, hearts->color.g);
  // Only the creature, the chest, the floor and the wall take presses: the rug, the skirting
  // board, the chest's fittings and the creature's parts let them through.
  std::function<void(const engine::GameObject&, bool)> sinCollider = [&](const engine::GameObject& g, bool raiz) {
    if (!raiz) {
      EXPECT_EQ(g.GetComponent<engine::Collider>(), nullptr) << g.Name();
    }
    for (const engine::Transform* child : g.transform().Children()) sinCollider(child->gameObject(), false);
  };
  for (const char* name : {"criatura", "Baul", "AlfombraSala", "Zocalo"}) {
    sinCollider(fx.Objeto(name), std::string_view(name) == "criatura" || std::string_view(name) == "Baul");
  }
  for (const char* name : {"AlfombraSala", "Zocalo"}) EXPECT_EQ(fx.Objeto(name).GetComponent<engine::Collider>(), nullptr);
  EXPECT_NE(fx.Objeto("Baul").GetComponent<engine::Collider>(), nullptr);
  ASSERT_NE(c.Tapa, nullptr);
  EXPECT_EQ(c.Tapa->Name(), "Tapa");
  EXPECT_EQ(c.Tapa->transform().Parent(), &fx.Objeto("Baul").transform());
  EXPECT_GT(c.AnguloTapa(), 300.0f);
  ASSERT_NE(c.DiasVidaInfo, nullptr);
  EXPECT_EQ(c.DiasVidaInfo->gameObject().Name(), "DiasVidaInfo");
  for (const char* b : {"BtnEstado", "BtnComida", "BtnBanyo", "BtnSuenyo"}) EXPECT_NE(fx.engine.Find(b), nullptr) << b;

  // A press beside the creature lands on something.
  const engine::Ray ray = camera->ScreenPointToRay({80.0f, 200.0f});
  const auto hit = fx.engine.physics().Raycast(ray, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_NE(hit->gameObject().Name(), "criatura");
  EXPECT_NE(hit->gameObject().Name(), "Baul");
}

// The creature's rules in a room go by its object's name, so it must be the name of the room's row.
TEST(Rooms, EachRoomHasACameraAndItsOwnCreature) {
  for (const salas::Sala& sala : salas::kSalas) {
    if (sala.criatura.empty()) continue;
    SCOPED_TRACE(sala.escena);
    Sala fx;
    const bixoprincipal& c = fx.Abre(sala.escena);
    EXPECT_EQ(c.gameObject().Name(), sala.criatura);
    EXPECT_NE(fx.engine.MainCamera(), nullptr);
    // The rooms' creature is wired with the same content.
    EXPECT_EQ(c.Aspectos.size(), 3u);
    EXPECT_EQ(c.Pieles.size(), 5u);
    EXPECT_EQ(c.txOjos.size(), 3u);
    EXPECT_NE(c.RuidoToca, nullptr);
    EXPECT_EQ(fx.Errores(), 0u);
  }
}

TEST(Rooms, OnlyTheMainRoomCreatureSendsToTheStatusButtons) {
  Sala fx;
  fx.AddScene("botones en la cocina", [](engine::Engine& e) {
    scenes::BuildRoomCamera(e);
    scenes::BuildCreature(e, "criaturacocina");
    // The spy answers as the scene is built, as a real status button would.
    e.CreateObject("BtnEstado").AddComponent<creature_tests::BotonEspia>();
  });
  fx.Load("botones en la cocina");
  creature_tests::BotonEspia& estado = *fx.Objeto("BtnEstado").GetComponent<creature_tests::BotonEspia>();
  fx.Step();
  fx.Criatura().RecibeMagia();
  EXPECT_TRUE(estado.valores.empty());
}

// Each named message, sent by name as the game's other behaviours send it, and what it does,
// read back through the creature's fields by name as scripts read them.
TEST(Creature, EachNamedMessageDoesWhatItSays) {
  struct Case {
    const char* message;
    std::function<void(Sala&)> before;
    std::vector<std::pair<const char*, const char*>> fields;  // read by name afterwards
    std::function<void(Sala&)> also;                           // what fields do not show
  };
  const auto nada = [](Sala&) {};
  const std::vector<Case> cases = {
      {"GrabaEnNube", nada, {{"Estado", "60"}},
       [](Sala& fx) {
         for (const char* k : {"Estado", "Comida", "Suciedad", "Suenio", "Enfermo"}) EXPECT_TRUE(fx.prefs.HasKey(k)) << k;
         EXPECT_EQ(fx.prefs.GetInt("Comida"), 63);
       }},
      {"RecibeMedicina", [](Sala&) { bixoprincipal::Enfermo = 80; }, {{"Enfermo", "30"}},
       [](Sala& fx) { EXPECT_EQ(fx.prefs.GetInt("Enfermo", -1), 30); }},
      {"RecibeMagia", nada,
       {{"Estado", "100"}, {"EstadoFlo", "100"}, {"Comida", "100"}, {"ComidaF", "100"}, {"Suciedad", "100"},
        {"Suenio", "100"}, {"Enfermo", "0"}},
       [](Sala& fx) { EXPECT_EQ(fx.prefs.GetInt("Comida"), 100) << "the potion is stored"; }},
      {"BanioTotal", nada, {{"Suciedad", "100"}, {"SuciedadF", "100"}, {"Enfermo", "1"}},
       [](Sala& fx) { EXPECT_EQ(fx.prefs.GetInt("Suciedad", -1), 100); }},
      {"AbreBocaCome", [](Sala& fx) { fx.Criatura().anim->SetBool("Trepa", true); }, {{"anim", "Tumbadito"}},
       [](Sala& fx) { EXPECT_FALSE(fx.Postura("Trepa")) << "the postures are cleared first"; }},
      {"Mastica", nada, {{"anim", "A_eat"}}, [](Sala& fx) { EXPECT_EQ(fx.Sonados("RuidoMastica"), 1u); }},
      {"AnimaSalta", nada, {{"anim", "A_jump_idle"}}, nada},
      {"Salta", nada, {{"Saltando", "1"}}, [](Sala& fx) { EXPECT_EQ(fx.Sonados("RuidoSalta"), 1u); }},
      {"ActuaGato", nada, {{"TActuando", "2"}}, nada},
      {"LimpiaPosturas", [](Sala& fx) { fx.Criatura().anim->SetBool("Trepa", true); }, {},
       [](Sala& fx) { EXPECT_FALSE(fx.Postura("Trepa")); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    Sala fx;
    const bixoprincipal& c = fx.Abre("principal");
    k.before(fx);
    EXPECT_TRUE(fx.engine.SendMessage("criatura", k.message, {}, /*requireReceiver=*/true));
    for (const auto& [field, value] : k.fields) EXPECT_EQ(c.Fields()->Read(c, field), value) << field;
    k.also(fx);
  }
  // A name the creature does not answer is one error line, and nothing else happens.
  Sala fx;
  fx.Abre("principal");
  EXPECT_FALSE(fx.engine.SendMessage("criatura", "Despegar", {}, true));
  fx.ExpectError("SendMessage \"Despegar\" to \"criatura\" has no receiver");
}

// The share of pixels where two images of one size differ by more than a tenth in some channel.
float ShareDiffering(const engine::Texture& a, const engine::Texture& b) {
  if (a.Pixels().size() != b.Pixels().size()) return 1.0f;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      if (std::abs(int(a.pixels[i + k]) - int(b.pixels[i + k])) > 25) {
        ++differ;
        break;
      }
    }
  }
  return static_cast<float>(differ) / static_cast<float>(a.pixels.size() / 4);
}

glm::vec4 Pixel(const engine::Texture& t, int x, int y) {
  const auto i = static_cast<std::size_t>((y * t.width + x) * 4);
  const std::vector<std::uint8_t>& p = t.Pixels();
  return glm::vec4(p[i], p[i + 1], p[i + 2], p[i + 3]) / 255.0f;
}

TEST(Content, TheCreaturesLooksAreDistinctAndMadeOnce) {
  struct Set {
    std::size_t count;
    std::vector<std::string> names;
    std::set<std::vector<std::uint8_t>> pixels;
  };
  auto texturas = [](const std::vector<std::shared_ptr<engine::Texture>>& list) {
    Set s{list.size(), {}, {}};
    for (const auto& t : list) {
      EXPECT_GT(t->width * t->height, 0);
      EXPECT_EQ(t->Pixels().size(), static_cast<std::size_t>(t->width * t->height * 4));
      s.names.push_back(t->name);
      s.pixels.insert(t->pixels);
    }
    // Clearly different from each other, not a few pixels apart.
    for (std::size_t i = 0; i < list.size(); ++i) {
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        EXPECT_GT(ShareDiffering(*list[i], *list[j]), 0.05f) << list[i]->name << " and " << list[j]->name;
      }
    }
    return s;
  };
  for (const auto& [what, set, count] : std::vector<std::tuple<const char*, Set, std::size_t>>{
           {"skins", texturas(content::SkinTextures()), 5},
           {"eyes", texturas(content::EyeTextures()), 3},
           {"mouths", texturas(content::MouthTextures()), 4}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(set.count, count);
    EXPECT_EQ(std::set<std::string>(set.names.begin(), set.names.end()).size(), count);
    EXPECT_EQ(set.pixels.size(), count);
  }

  // Skins are light, so the genome's colour tints them, and wrap round the body without a
  // seam (a power-of-two size repeats on every renderer).
  for (const auto& skin : content::SkinTextures()) {
    SCOPED_TRACE(skin->name);
    float sum = 0.0f;
    float darkest = 1.0f;
    for (int y = 0; y < skin->height; ++y) {
      for (int x = 0; x < skin->width; ++x) {
        const glm::vec4 p = Pixel(*skin, x, y);
        sum += p.x;
        darkest = std::min(darkest, p.x);
        EXPECT_EQ(p.w, 1.0f);
      }
    }
    EXPECT_GT(sum / static_cast<float>(skin->width * skin->height), 0.7f);
    EXPECT_GT(darkest, 0.45f);
    EXPECT_EQ(skin->width & (skin->width - 1), 0);
    EXPECT_EQ(skin->height & (skin->height - 1), 0);
  }
  // Eyes and mouths are drawn on a clear ground, the skin showing round them.
  for (const auto& list : {content::EyeTextures(), content::MouthTextures()}) {
    for (const auto& t : list) {
      SCOPED_TRACE(t->name);
      for (const auto& [x, y] : {std::pair{0, 0}, {t->width - 1, 0}, {0, t->height - 1}, {t->width - 1, t->height - 1}}) {
        EXPECT_EQ(Pixel(*t, x, y).w, 0.0f);
      }
      std::size_t opaque = 0;
      for (std::size_t i = 3; i < t->Pixels().size(); i += 4) opaque += t->Pixels()[i] > 200 ? 1 : 0;
      EXPECT_GT(opaque, t->Pixels().size() / 4 / 40);
    }
  }
  for (const auto& eye : content::EyeTextures()) EXPECT_GT(Pixel(*eye, 32, 22).w, 0.9f) << eye->name;

  const auto& meshes = content::BodyMeshes();
  ASSERT_EQ(meshes.size(), 3u);
  std::set<std::string> names;
  std::vector<float> proportions;
  for (const auto& m : meshes) {
    ASSERT_FALSE(m->positions.empty());
    EXPECT_EQ(m->normals.size(), m->positions.size());
    EXPECT_EQ(m->uvs.size(), m->positions.size());
    EXPECT_EQ(m->indices.size() % 3, 0u);
    EXPECT_GE(m->indices.size() / 3, 800u) << m->name << ": enough triangles to look round";
    for (std::uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
    glm::vec3 hi(0.0f);
    for (const glm::vec3& p : m->positions) hi = glm::max(hi, glm::abs(p));
    EXPECT_LE(std::max({hi.x, hi.y, hi.z}), 0.26f + 1e-6f);  // as far as the creature's collider reaches
    names.insert(m->name);
    proportions.push_back(hi.x / hi.y);
  }
  EXPECT_EQ(names.size(), 3u);
  // Clearly different silhouettes: wide, rounder, tall.
  EXPECT_GT(proportions[0], proportions[1] + 0.1f);
  EXPECT_GT(proportions[1], proportions[2] + 0.08f);

  const content::CreatureSounds& sounds = content::Sounds();
  std::set<std::string> clips;
  for (const auto& clip : {sounds.toca, sounds.ronron, sounds.miau, sounds.salta, sounds.aterriza, sounds.mastica,
                           sounds.abre, sounds.cierra}) {
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name);
    EXPECT_GT(clip->Length(), 0.05f);
    EXPECT_LT(clip->Length(), 1.2f);
    // Quiet enough, and no click as it starts or stops.
    float peak = 0.0f;
    for (float v : clip->samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.5f);
    EXPECT_LT(std::abs(clip->samples.front()), 0.01f);
    EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
    clips.insert(clip->name);
  }
  EXPECT_EQ(clips.size(), 8u);
  EXPECT_GT(sounds.ronron->Length(), 0.8f);  // a purr lasts about a second

  // Cached: a second room gets the very same content.
  EXPECT_EQ(&content::BodyMeshes(), &content::BodyMeshes());
  EXPECT_EQ(content::Sounds().miau, sounds.miau);
  EXPECT_NE(content::NewEyeMaterial(), content::NewEyeMaterial());  // each creature owns its eye material
}

// Every triangle of the creature faces out of its surface: cross(b - a, c - a) points the
// way its normals do, so nothing is culled the wrong way round.
TEST(Content, EveryPartOfEveryBodyFacesOutwardsAndStaysSmall) {
  auto outwards = [](const engine::Mesh& m) {
    std::size_t wrong = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
      const glm::vec3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-9f) continue;  // a sliver of no area shows nothing
      const glm::vec3 normal = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
      wrong += glm::dot(n, normal) <= 0.0f ? 1 : 0;
    }
    return wrong;
  };
  for (const FormaCuerpo& f : content::BodyLayouts()) {
    SCOPED_TRACE(f.cuerpo->name);
    std::vector<std::shared_ptr<engine::Mesh>> parts = {f.cuerpo, f.ojos, f.boca, f.mejillas, f.oreja,
                                                        f.orejaInterior, f.aleta, f.pie};
    parts.insert(parts.end(), f.parpados.begin(), f.parpados.end());
    parts.insert(parts.end(), f.pestanas.begin(), f.pestanas.end());
    for (const auto& m : parts) {
      ASSERT_NE(m, nullptr);
      SCOPED_TRACE(m->name);
      ASSERT_FALSE(m->indices.empty());
      EXPECT_EQ(m->normals.size(), m->positions.size());
      for (const glm::vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
      EXPECT_EQ(outwards(*m), 0u);
    }
    // The whole creature, both sides and the shut lids, stays within a few thousand triangles.
    std::size_t triangles = 0;
    for (const auto& m : {f.cuerpo, f.ojos, f.boca, f.mejillas, f.parpados.back(), f.pestanas.back()}) triangles += m->indices.size() / 3;
    for (const auto& m : {f.oreja, f.orejaInterior, f.aleta, f.pie}) triangles += 2 * m->indices.size() / 3;
    EXPECT_LT(triangles, 5000u);
  }
}

// The face lies on the skin of each body, and the ears, fins and feet grow out of it.
TEST(Content, ThePartsSitOnEachBody) {
  auto nearest = [](const engine::Mesh& body, glm::vec3 p) {
    float best = 1e9f;
    for (const glm::vec3& q : body.positions) best = std::min(best, glm::distance(p, q));
    return best;
  };
  for (const FormaCuerpo& f : content::BodyLayouts()) {
    SCOPED_TRACE(f.cuerpo->name);
    for (const auto& decal : {f.ojos, f.boca, f.mejillas}) {
      for (const glm::vec3& p : decal->positions) {
        ASSERT_GT(p.z, 0.0f) << decal->name << ": on the face";
        ASSERT_LT(nearest(*f.cuerpo, p), 0.035f) << decal->name;  // within a vertex spacing
      }
    }
    EXPECT_LT(nearest(*f.cuerpo, f.posOreja), 0.03f);
    EXPECT_LT(nearest(*f.cuerpo, f.posAleta), 0.03f);
    EXPECT_GT(f.posOreja.y, 0.1f);
    EXPECT_NEAR(f.posPie.y - 0.032f, f.base, 1e-4f);  // the feet stand on the floor
    // The eyes are a pair, one each side of the face.
    float left = 0.0f, right = 0.0f;
    for (const glm::vec3& p : f.ojos->positions) (p.x < 0.0f ? left : right) += 1.0f;
    EXPECT_EQ(left, right);
  }
  // Each body has ears of its own.
  const auto& layouts = content::BodyLayouts();
  EXPECT_NE(layouts[0].oreja, layouts[1].oreja);
  EXPECT_NE(layouts[1].oreja, layouts[2].oreja);
}

TEST(SavedKeys, EveryKeyIsDeclaredOnceWithATypeAndAMeaning) {
  std::set<std::string_view> seen;
  for (const claves::Clave& k : claves::kTodas) {
    EXPECT_TRUE(seen.insert(k.nombre).second) << k.nombre;
    EXPECT_FALSE(k.significado.empty()) << k.nombre;
  }
  const std::vector<std::string_view> expected = {
      "Estado", "Comida", "Suciedad", "Suenio", "Enfermo", "DiasVida", "Nacimiento", "NacimientoPrevio", "Nombre", "ColorOjo",
      "ColorPiel", "ColorPielr", "ColorPielg", "ColorPielb", "ColorPiela", "SepOjos", "TamOjos", "Aspecto",
      "Forma", "Piel", "Boca", "Monedas", "Medicina", "Fondo", "FondoActual", "Props", "PropActual", "Tienda",
      "Leche", "Galletas", "Crema", "Donuts", "Cake", "Burguer", "Sandwich", "Musica", "MuestraPubli",
      "FaceBookId", "puntos", "Nivel", "MejorParejas", "BestScorePlatforms", "Record", "AudioVolume", "MAX_LEVEL",
      "GraphicsQuality", "Idioma", "PistaBanio", "PistaCocina", "PistaSaltos", "PistaParejas"};
  EXPECT_EQ(seen.size(), expected.size());
  for (std::string_view k : expected) EXPECT_TRUE(claves::Busca(k)) << k;
  EXPECT_EQ(claves::Busca("ColorPielr")->tipo, claves::Tipo::Float);
  EXPECT_EQ(claves::Busca("Nombre")->tipo, claves::Tipo::String);
  EXPECT_FALSE(claves::Busca("estado"));  // keys are case-sensitive
}

TEST(SavedKeys, TheCreatureWritesOnlyDeclaredKeysWithTheirTypes) {
  Sala fx;
  fx.Abre("principal");
  fx.Manten(fx.EnPantalla("criatura"), 30);
  fx.Suelta();
  for (const char* m : {"BanioTotal", "RecibeMedicina", "GrabaEnNube"}) fx.engine.SendMessage("criatura", m);
  fx.Abre("habitacion");
  ASSERT_GE(fx.prefs.All().size(), 7u);
  for (const auto& [key, value] : fx.prefs.All()) {
    const auto declared = claves::Busca(key);
    ASSERT_TRUE(declared) << key;
    EXPECT_EQ(claves::NombreTipo(declared->tipo), engine::PrefTypeName(value)) << key;
  }
}

}  // namespace
