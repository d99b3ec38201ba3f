// How the needs show on the creature: dirt and sickness on its skin, its eyelids, its face
// while petted, the tap's squash and giggle, and the sounds of its moods.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/PoseCriatura.h"
#include "core/Salas.h"
#include "core/SemblanteCriatura.h"
#include "engine/RenderModel.h"
#include "tests/core/CreatureFixture.h"

namespace creature_tests {
namespace {

struct Semblante : Sala {
  using Sala::Sala;
  SemblanteCriatura& Looks() { return *Criatura().gameObject().GetComponent<SemblanteCriatura>(); }
  PoseCriatura& Pose() { return *Criatura().gameObject().GetComponent<PoseCriatura>(); }
  // The skin layer of this name on the body, or nothing when it is not laid on.
  const engine::Material* Capa(std::string_view name) {
    for (const auto& m : Criatura().Meshgato->materials) {
      if (m && m->name == name) return m.get();
    }
    return nullptr;
  }
  const engine::Material* Boca() { return Pose().Boca->material(); }
};

TEST(Looks, DirtOnTheSkinGrowsAsCleanlinessFalls) {
  struct Case {
    int cleanliness;
    float dirt;  // the dirt layer's alpha; 0: not on the skin at all
  };
  // No dirt from 60 up; just below it starts; by 10 it is as dirty as it gets.
  for (const Case& c : {Case{100, 0.0f}, Case{61, 0.0f}, Case{60, 0.0f}, Case{59, 0.95f / 50.0f},
                        Case{35, 0.95f * 25.0f / 50.0f}, Case{11, 0.95f * 49.0f / 50.0f}, Case{10, 0.95f},
                        Case{0, 0.95f}}) {
    Semblante fx;
    fx.prefs.SetInt("Suciedad", c.cleanliness);
    fx.Abre("principal");
    const engine::Material* dirt = fx.Capa("MatSuciedad");
    if (c.dirt == 0.0f) {
      EXPECT_EQ(dirt, nullptr) << "cleanliness " << c.cleanliness;
      EXPECT_EQ(fx.Criatura().Meshgato->materials.size(), 1u) << "only the skin";
      continue;
    }
    ASSERT_NE(dirt, nullptr) << "cleanliness " << c.cleanliness;
    EXPECT_NEAR(dirt->color.a, c.dirt, 1e-4f) << "cleanliness " << c.cleanliness;
    // It is the dirty skin the creature carries, over its own skin in the first slot.
    EXPECT_EQ(dirt->mainTexture, fx.Criatura().textSucio);
    EXPECT_EQ(fx.Criatura().Meshgato->materials.front()->name, "MatCuerpo");
  }
}

TEST(Looks, SicknessTintsTheSkinAndDroopsTheEyes) {
  Semblante fx;
  fx.prefs.SetInt("Suenio", 100);
  fx.prefs.SetInt("Enfermo", 80);
  fx.Abre("principal");
  fx.Step(30);
  const engine::Material* sick = fx.Capa("MatEnfermo");
  ASSERT_NE(sick, nullptr);
  EXPECT_NEAR(sick->color.a, 0.75f * 0.8f, 1e-4f);
  EXPECT_EQ(sick->mainTexture, fx.Criatura().textEnfermo);
  EXPECT_GE(fx.Pose().Actual.parpado, 0.35f);
  EXPECT_LT(fx.Pose().Actual.orejas, -10.0f);
}

TEST(Looks, LowRestLowersTheEyelids) {
  for (const auto& [rest, lowered] : {std::pair{100, false}, std::pair{45, false}, std::pair{5, true}}) {
    Semblante fx;
    fx.prefs.SetInt("Suenio", rest);
    fx.Abre("principal");
    fx.Step(30);  // half a second: before the first blink
    if (lowered) {
      EXPECT_GE(fx.Pose().Actual.parpado, 0.55f) << "rest " << rest;
      EXPECT_NE(fx.Pose().Parpados->mesh, nullptr) << "the lids show";
    } else {
      EXPECT_EQ(fx.Pose().Actual.parpado, 0.0f) << "rest " << rest;
      EXPECT_EQ(fx.Pose().Parpados->mesh, nullptr);
    }
  }
}

TEST(Looks, TiredYawnsAndHungryRumbles) {
  Semblante fx;
  fx.prefs.SetInt("Suenio", 5);
  fx.prefs.SetInt("Comida", 5);
  fx.prefs.SetInt("Estado", 50);
  fx.Abre("principal");
  fx.StepSeconds(14.0);
  EXPECT_GE(fx.Sonados("RuidoBostezo"), 1u);
  EXPECT_GE(fx.Sonados("RuidoTripas"), 1u);

  Semblante rested;
  rested.prefs.SetInt("Suenio", 90);
  rested.prefs.SetInt("Comida", 90);
  rested.Abre("principal");
  rested.StepSeconds(14.0);
  EXPECT_EQ(rested.Sonados("RuidoBostezo"), 0u);
  EXPECT_EQ(rested.Sonados("RuidoTripas"), 0u);
}

TEST(Looks, AHappyCreatureGrinsAndHops) {
  Semblante fx;
  fx.prefs.SetInt("Estado", 100);
  fx.Abre("principal");
  float highest = 0.0f;
  for (int i = 0; i < 240; ++i) {
    fx.Step();
    highest = std::max(highest, fx.Pose().Animo.desplaza.y);
  }
  EXPECT_GT(highest, 0.05f) << "little hops";
  EXPECT_EQ(fx.Pose().Animo.sonrisa, 1.0f);
  EXPECT_EQ(fx.Boca()->mainTexture, fx.Pose().BocaRisa);
}

TEST(Looks, PettingClosesTheEyesInASmileAndATapGiggles) {
  Semblante fx;
  fx.prefs.SetInt("Suenio", 100);
  fx.Abre("principal");
  const glm::vec2 creature = fx.EnPantalla("criatura");
  fx.Manten(creature, 60);
  EXPECT_TRUE(fx.Looks().Acariciado);
  EXPECT_EQ(fx.Looks().Caricia, 1.0f);
  EXPECT_EQ(fx.Pose().Actual.parpado, 1.0f);
  EXPECT_EQ(fx.Boca()->mainTexture, fx.Pose().BocaRisa);
  fx.Suelta();
  EXPECT_EQ(fx.Sonados("RuidoRisa"), 0u) << "a long press is petting, not a tap";
  fx.Step(30);
  EXPECT_EQ(fx.Looks().Caricia, 0.0f) << "the face comes back";

  // A quick tap squashes the body at once and giggles when the finger lifts.
  fx.Manten(creature, 5);
  EXPECT_LT(fx.Pose().Actual.escala.y, 0.95f);
  fx.Suelta();
  EXPECT_EQ(fx.Sonados("RuidoRisa"), 1u);
}

TEST(Looks, TheLooksDrawNothingFromTheGamesRandomGenerator) {
  auto nextDraw = [](bool looks) {
    Semblante fx(7);
    fx.prefs.SetInt("Suenio", 5);
    fx.prefs.SetInt("Comida", 5);
    fx.prefs.SetInt("Estado", 100);
    fx.Load("principal");
    fx.Looks().SetEnabled(looks);
    fx.StepSeconds(25.0);
    fx.Toca(fx.EnPantalla("criatura"));
    return fx.engine.random().Range(0, 1 << 30);
  };
  EXPECT_EQ(nextDraw(true), nextDraw(false));
}

TEST(Looks, ShowInEveryRoomWithTheCreature) {
  for (const salas::Sala& sala : salas::kSalas) {
    if (sala.criatura.empty()) continue;
    Semblante fx;
    fx.prefs.SetInt("Suciedad", 10);
    fx.prefs.SetInt("Enfermo", 50);
    fx.Abre(sala.escena);
    EXPECT_NE(fx.Capa("MatSuciedad"), nullptr) << sala.escena;
    EXPECT_NE(fx.Capa("MatEnfermo"), nullptr) << sala.escena;
  }
}

}  // namespace
}  // namespace creature_tests
