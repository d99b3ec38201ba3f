// The rooms as built: the scene order, the main room's objects and wiring, each room's
// creature, what the creature answers and lets be read, and the content it wears.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/CreatureBuilder.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;

TEST(SceneOrder, HoldsEveryRoomInBuildOrder) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  const std::vector<std::string> names = {"Splash", "Intro", "seleccionaCriatura", "principal", "cocina",
                                          "bathroom", "habitacion", "realidad", "juegoparejas", "Jumpgame"};
  ASSERT_EQ(order.Count(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(order.NameAt(i), names[i]);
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
  EXPECT_NE(o.GetComponent<engine::MeshRenderer>(), nullptr);
  ASSERT_NE(c.anim, nullptr);
  for (std::string_view b : bixoprincipal::kPosturas) EXPECT_TRUE(c.anim->HasBool(b)) << b;
  for (const char* s : {"A_Salta", "A_punch_M", "Tumbadito", "D_chodai", "A_play", "A_hang", "A_eat", "A_jump_idle"}) {
    EXPECT_TRUE(c.anim->HasState(s)) << s;
  }
  EXPECT_EQ(c.anim->CurrentState(), "Idle");

  EXPECT_NE(fx.Objeto("Particulas").GetComponent<engine::ParticleSystem>(), nullptr);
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

TEST(Rooms, EachRoomHasACameraAndItsOwnCreature) {
  struct Case {
    const char* room;
    const char* creature;
  };
  const std::vector<Case> cases = {{"principal", "criatura"},         {"cocina", "criaturacocina"},
                                   {"bathroom", "criaturabanio"},     {"habitacion", "criaturahabita"},
                                   {"realidad", "criaturarealidad"}, {"Jumpgame", "criaturajump"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.room);
    Sala fx;
    const bixoprincipal& c = fx.Abre(k.room);
    EXPECT_EQ(c.gameObject().Name(), k.creature);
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
    e.CreateObject("BtnEstado");
  });
  fx.Load("botones en la cocina");
  creature_tests::BotonEspia& estado = fx.Espia("BtnEstado");
  fx.Step();
  fx.Criatura().RecibeMagia();
  EXPECT_TRUE(estado.valores.empty());
}

TEST(Creature, AnswersItsNamedMessages) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("principal");
  for (const char* m : {"GrabaEnNube", "RecibeMedicina", "RecibeMagia", "BanioTotal", "AbreBocaCome", "Mastica",
                        "AnimaSalta", "Salta", "ActuaGato", "LimpiaPosturas"}) {
    EXPECT_TRUE(c.Messages()->Has(m)) << m;
  }
  EXPECT_FALSE(c.Messages()->Has("SubN"));
}

TEST(Creature, EveryDeclaredFieldReadsByName) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("principal");
  const std::vector<const char*> fields = {
      // Genome.
      "EscalaAct", "Bixoactual", "Aspectos", "Pieles", "txOjos", "matOjos", "Meshgato", "ADN",
      // Needs.
      "EstadoFlo", "Durmiendo", "Estado", "Comida", "Suciedad", "Suenio", "Enfermo", "ComidaF", "SuenioF",
      "SuciedadF", "DiasVida", "InfoSuenio", "DiasVidaInfo", "BotonesOk",
      // Behaviour.
      "PosInicial", "Cabeza", "RuidoToca", "Saltando", "RuidoSalta", "RuidoAterriza", "RuidoMastica", "Ronron",
      "Ruidocierra", "Ruidoabre", "Miau", "anim", "Tapa", "TapaRot", "TActuando", "Sonando", "AbriendoBaul",
      "Ronroneando",
      // The record.
      "ADN.ColorOjo", "ADN.ColorPiel", "ADN.SepOjos", "ADN.TamOjo", "ADN.Aspecto", "ADN.Forma", "ADN.Piel",
      "ADN.Boca", "ADN.Nombre"};
  for (const char* f : fields) EXPECT_TRUE(c.Fields()->Read(c, f)) << f;
  EXPECT_EQ(c.Fields()->Read(c, "Estado"), "60");
  EXPECT_EQ(c.Fields()->Read(c, "Suenio"), "61");  // class-wide, read the same way
  EXPECT_EQ(c.Fields()->Read(c, "Tapa"), "Tapa");
  EXPECT_EQ(c.Fields()->Read(c, "RuidoToca"), "RuidoToca");
  EXPECT_EQ(c.Fields()->Read(c, "Aspectos"), "(CuerpoBola, CuerpoCapsula, CuerpoCaja)");
  EXPECT_EQ(c.Fields()->Read(c, "InfoSuenio"), "null");
  EXPECT_FALSE(c.Fields()->Read(c, "NoSuchField"));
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
      EXPECT_EQ(t->pixels.size(), static_cast<std::size_t>(t->width * t->height * 4));
      s.names.push_back(t->name);
      s.pixels.insert(t->pixels);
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

  const auto& meshes = content::BodyMeshes();
  ASSERT_EQ(meshes.size(), 3u);
  std::set<std::string> names;
  std::set<std::vector<float>> extents;
  for (const auto& m : meshes) {
    ASSERT_FALSE(m->positions.empty());
    EXPECT_EQ(m->normals.size(), m->positions.size());
    EXPECT_EQ(m->uvs.size(), m->positions.size());
    EXPECT_EQ(m->indices.size() % 3, 0u);
    for (std::uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
    glm::vec3 hi(0.0f);
    for (const glm::vec3& p : m->positions) hi = glm::max(hi, glm::abs(p));
    EXPECT_LE(std::max({hi.x, hi.y, hi.z}), 0.26f + 1e-6f);  // as far as the creature's collider reaches
    names.insert(m->name);
    extents.insert({hi.x, hi.y, hi.z});
  }
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(extents.size(), 3u);  // different proportions

  const content::CreatureSounds& sounds = content::Sounds();
  std::set<std::string> clips;
  for (const auto& clip : {sounds.toca, sounds.ronron, sounds.miau, sounds.salta, sounds.aterriza, sounds.mastica,
                           sounds.abre, sounds.cierra}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.05f);
    EXPECT_LT(clip->Length(), 1.0f);
    clips.insert(clip->name);
  }
  EXPECT_EQ(clips.size(), 8u);

  // Cached: a second room gets the very same content.
  EXPECT_EQ(&content::BodyMeshes(), &content::BodyMeshes());
  EXPECT_EQ(content::Sounds().miau, sounds.miau);
  EXPECT_NE(content::NewEyeMaterial(), content::NewEyeMaterial());  // each creature owns its eye material
}

TEST(SavedKeys, EveryKeyIsDeclaredOnceWithATypeAndAMeaning) {
  std::set<std::string_view> seen;
  for (const claves::Clave& k : claves::kTodas) {
    EXPECT_TRUE(seen.insert(k.nombre).second) << k.nombre;
    EXPECT_FALSE(k.significado.empty()) << k.nombre;
  }
  const std::vector<std::string_view> expected = {
      "Estado", "Comida", "Suciedad", "Suenio", "Enfermo", "DiasVida", "Nacimiento", "Nombre", "ColorOjo",
      "ColorPiel", "ColorPielr", "ColorPielg", "ColorPielb", "ColorPiela", "SepOjos", "TamOjos", "Aspecto",
      "Forma", "Piel", "Boca", "Monedas", "Medicina", "Fondo", "FondoActual", "Props", "PropActual", "Tienda",
      "Leche", "Galletas", "Crema", "Donuts", "Cake", "Burguer", "Sandwich", "Musica", "MuestraPubli",
      "FaceBookId", "puntos", "Nivel", "BestScorePlatforms", "Record", "AudioVolume", "MAX_LEVEL"};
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
