// A finger on the screen: petting the creature, its belly roll and purr, turning to look
// at a press beside it, and letting go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "scenes/CreatureBuilder.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::BotonEspia;
using creature_tests::MismaRotacion;
using creature_tests::Sala;
using creature_tests::SemillaCon;

// Looks up the emitter on "Particulas" without checking for null, so it can only be called in
// scenes that contain that object.
bool Corazones(const Sala& fx) { return fx.Objeto("Particulas").GetComponent<engine::ParticleSystem>()->Emitting(); }

// One frame is a sixtieth of a second, so 45 frames add 2 * 0.75 = 1.5 to the starting mood of 60.
// Estado is the whole-number part of EstadoFlo, and only its even values reach the preferences and
// the button.
TEST(Petting, RaisesMoodTwoPerSecondStoresEvenValuesAndSoilsTheCreature) {
  Sala fx;
  fx.Load("principal");
  BotonEspia& estado = fx.Espia("BtnEstado");
  fx.Step();
  const bixoprincipal& c = fx.Criatura();

  fx.Manten(fx.EnPantalla("criatura"), 45);  // three quarters of a second
  EXPECT_NEAR(c.EstadoFlo, 61.5f, 1e-3f);
  EXPECT_EQ(c.Estado, 61);
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 60);  // odd values are neither stored nor shown
  EXPECT_NEAR(c.SuciedadF, 62.0f - 1.1f * 0.75f, 1e-3f);
  for (int v : estado.valores) EXPECT_EQ(v % 2, 0);
  EXPECT_TRUE(Corazones(fx));

  // The finger is still down, because only Suelta lifts it. Sixteen more frames make 61 in all,
  // which puts the mood at about 62.03, just past the next even value.
  fx.Step(16);
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 62);
  fx.Suelta();
  EXPECT_FALSE(Corazones(fx));
  EXPECT_TRUE(fx.engine.log().Contains("criatura"));  // the pressed object is logged
}

TEST(Petting, ClimbingThroughNinetyStoresItJumpsAndGoesOnFromNinetyOne) {
  Sala fx;
  fx.prefs.SetInt("Estado", 88);
  fx.Load("principal");
  BotonEspia& estado = fx.Espia("BtnEstado");
  BotonEspia& comida = fx.Espia("BtnComida");
  fx.Step();
  bixoprincipal& c = fx.Criatura();
  // One frame of petting adds about 0.033, so 89.99 becomes about 90.02 and the very next frame
  // crosses ninety. The spies are emptied afterwards so that they hold only what the crossing
  // sends.
  c.EstadoFlo = 89.99f;
  estado.valores.clear();
  comida.valores.clear();

  fx.Manten(fx.EnPantalla("criatura"), 1);
  // The stored value and the live one differ on purpose here: 90 is saved and sent to the buttons,
  // while the mood itself moves on to 91. Staying at 90 would meet the jump condition again on the
  // next frame.
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 90);
  EXPECT_EQ(c.Estado, 91);
  EXPECT_FLOAT_EQ(c.EstadoFlo, 91.0f);
  EXPECT_EQ(c.Saltando, 1);
  EXPECT_EQ(estado.valores, std::vector<int>{90});
  EXPECT_EQ(comida.valores.size(), 1u);  // every button was refreshed

  // The jump lifts the creature off the finger; petting goes on once it has landed.
  int frames = 0;
  while (fx.prefs.GetInt("Estado") == 90 && frames++ < 600) fx.Step();
  // The loop gives up after 600 frames, so petting that never resumes fails here instead of
  // hanging the run. The next stored value is 92 because 91 is odd, and the button must not see 91
  // either.
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 92);
  EXPECT_EQ(estado.valores.front(), 90);
  EXPECT_EQ(estado.valores.back(), 92);
  EXPECT_EQ(std::count(estado.valores.begin(), estado.valores.end(), 91), 0);
  EXPECT_EQ(fx.Sonados("RuidoAterriza"), 1u);
  EXPECT_EQ(fx.Sonados("RuidoSalta"), 0u);  // this jump is silent
}

TEST(Petting, AFullySickCreatureIsNotCheeredUpButStillGetsDirty) {
  struct Case {
    int mood;
  };
  // A mood of 60 shows that the cheer is blocked. A mood of 90 shows that merely standing on the
  // jump value does not set off the jump. In both cases one second still costs 1.1 of cleanliness.
  for (const Case& k : std::vector<Case>{{60}, {90}}) {
    SCOPED_TRACE(k.mood);
    Sala fx;
    fx.prefs.SetInt("Enfermo", 100);
    fx.prefs.SetInt("Estado", k.mood);
    const bixoprincipal& c = fx.Abre("principal");
    fx.Manten(fx.EnPantalla("criatura"), 60);
    EXPECT_FLOAT_EQ(c.EstadoFlo, static_cast<float>(k.mood));
    EXPECT_NEAR(c.SuciedadF, 62.0f - 1.1f, 1e-3f);
    EXPECT_FALSE(Corazones(fx));
    EXPECT_EQ(c.Saltando, 0);  // no jump at 90 either
  }
}

// Sickness stops the cheer (and the jump at 90) only when it is full.
TEST(Petting, OnlyAFullSicknessStopsTheCheerAndTheJump) {
  struct Case {
    int enfermo;
    bool cheers;
  };
  for (const Case& k : std::vector<Case>{{98, true}, {99, true}, {100, false}}) {
    SCOPED_TRACE(k.enfermo);
    Sala fx;
    fx.prefs.SetInt("Enfermo", k.enfermo);
    bixoprincipal& c = fx.Abre("principal");
    // Close enough to ninety for a single frame to decide everything: a cheered creature crosses
    // it, jumps and ends at 91, while a fully sick one keeps exactly 89.99.
    c.EstadoFlo = 89.99f;
    fx.Manten(fx.EnPantalla("criatura"), 1);
    EXPECT_EQ(c.EstadoFlo > 89.99f, k.cheers) << c.EstadoFlo;
    EXPECT_EQ(c.Saltando, k.cheers ? 1 : 0);
    EXPECT_EQ(Corazones(fx), k.cheers);
  }
}

// The mood climbs to 100 and no further.
TEST(Petting, TheMoodStopsAtAHundred) {
  // Sixty frames could add 2, so each start would pass the limit. 99 reaches it halfway through,
  // 99.99 would overshoot on the first frame, and 100 begins on it.
  for (float start : {99.0f, 99.99f, 100.0f}) {
    SCOPED_TRACE(start);
    Sala fx;
    bixoprincipal& c = fx.Abre("principal");
    c.EstadoFlo = start;
    fx.Manten(fx.EnPantalla("criatura"), 60);
    EXPECT_FLOAT_EQ(c.EstadoFlo, 100.0f);
    EXPECT_EQ(c.Estado, 100);
    EXPECT_EQ(fx.prefs.GetInt("Estado"), 100);
  }
}

TEST(Petting, CleanlinessDoesNotFallBelowZero) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  // A frame of petting removes about 0.018, more than the 0.01 left, so without a lower limit the
  // first frame would already give a negative value.
  c.SuciedadF = 0.01f;
  fx.Manten(fx.EnPantalla("criatura"), 2);
  EXPECT_FLOAT_EQ(c.SuciedadF, 0.0f);
  fx.Step();
  EXPECT_EQ(c.Suciedad, 0);
}

// The mood still climbs from 60 to 62, passing values that would normally be saved. The missing
// key shows that neither opening the room nor petting wrote one.
TEST(Petting, WithoutTheMoodButtonTheMoodIsNotStored) {
  Sala fx;
  fx.Load("principal");
  fx.engine.Destroy(fx.Objeto("BtnEstado"));
  fx.Step();
  fx.Manten(fx.EnPantalla("criatura"), 60);
  EXPECT_NEAR(fx.Criatura().EstadoFlo, 62.0f, 1e-3f);
  EXPECT_FALSE(fx.prefs.HasKey("Estado"));
}

TEST(Petting, TheTouchSoundPlaysOncePerPress) {
  Sala fx;
  fx.Abre("principal");
  const glm::vec2 on = fx.EnPantalla("criatura");
  // Thirty frames of holding count as one press. The release in between is what lets the second
  // hold sound again.
  fx.Manten(on, 30);
  EXPECT_EQ(fx.Sonados("RuidoToca"), 1u);
  fx.Suelta();
  fx.Manten(on, 10);
  EXPECT_EQ(fx.Sonados("RuidoToca"), 2u);
}

TEST(Petting, APressWhileActingStillCheersButStartsNoAction) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  // Stands for an action already under way. Half a second of petting runs the timer down to 1.0; a
  // newly started action would have set it back to 2, or to 3 for the belly roll.
  c.TActuando = 1.5f;
  fx.Manten(fx.EnPantalla("criatura"), 30);
  EXPECT_NEAR(c.EstadoFlo, 61.0f, 1e-3f);
  EXPECT_EQ(fx.Sonados("RuidoToca"), 1u);
  EXPECT_EQ(c.anim->CurrentState(), "Idle");
  EXPECT_NEAR(c.TActuando, 1.0f, 1e-3f);
}

TEST(Petting, APressWhenIdleStartsARandomAction) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("principal");
  fx.Manten(fx.EnPantalla("criatura"), 1);
  EXPECT_FLOAT_EQ(c.TActuando, 2.0f);
}

TEST(Petting, TheRareBellyRollPurrsEveryThreeSecondsUntilLetGo) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  // Seeding comes after the room has opened and right before the press, so that draws made while
  // opening cannot use up the chosen one.
  fx.engine.random().Seed(SemillaCon(0, 300, 8));  // the press's first draw rolls the belly
  fx.Manten(fx.EnPantalla("criatura"), 1);
  EXPECT_TRUE(fx.Postura("Panza"));
  EXPECT_FLOAT_EQ(c.TActuando, 3.0f);
  EXPECT_EQ(c.anim->CurrentState(), "Idle");  // no random action on the belly
  EXPECT_EQ(fx.Sonados("Ronron"), 0u);

  // The purr starts on the frame after the roll and sets its own countdown to 3 s. After 2.9 s
  // that has not run out; another 0.2 s takes it past the end and brings the second purr.
  fx.Step();
  EXPECT_EQ(fx.Sonados("Ronron"), 1u);
  EXPECT_FLOAT_EQ(c.Ronroneando, 3.0f);
  fx.StepSeconds(2.9);
  EXPECT_EQ(fx.Sonados("Ronron"), 1u);
  fx.StepSeconds(0.2);
  EXPECT_EQ(fx.Sonados("Ronron"), 2u);
  // More than 3 s have passed since the roll, so the action timer alone does not end the pose. It
  // lasts as long as the finger stays down.
  EXPECT_TRUE(fx.Postura("Panza"));

  fx.Suelta();
  EXPECT_FALSE(fx.Postura("Panza"));
}

TEST(LookAt, APressBesideTheCreatureTurnsItExceptInTheTopFifth) {
  struct Case {
    float y;
    bool turns;
  };
  // Heights count from the bottom of the screen. The limit is 1024, four fifths of 1280, and it
  // belongs to the part that turns the creature: 1024 turns it, 1025 does not.
  for (const Case& k :
       std::vector<Case>{{1025.0f, false}, {1200.0f, false}, {1024.0f, true}, {1023.0f, true}, {300.0f, true}}) {
    SCOPED_TRACE(k.y);
    Sala fx;
    const bixoprincipal& c = fx.Abre("principal");
    fx.Manten({150.0f, k.y}, 5);
    // Cabeza holds the resting rotation, so any difference from it means the creature has turned.
    // The press lands on the wall or the floor, and the mood therefore stays at 60.
    EXPECT_EQ(!MismaRotacion(c.transform().LocalRotation(), c.Cabeza), k.turns);
    EXPECT_TRUE(fx.engine.log().Contains("Pared") || fx.engine.log().Contains("Suelo"));
    EXPECT_FLOAT_EQ(c.EstadoFlo, 60.0f);
  }
}

TEST(Release, RestoresTheStartPoseExceptForTheTurnInTheCameraRoom) {
  struct Case {
    const char* room;
    const char* creature;
    bool pressCreature;
    bool keepsTurn;
  };
  const std::vector<Case> cases = {
      {"principal", "criatura", false, false},
      {"realidad", "criaturarealidad", true, true},
      {"Jumpgame", "criaturajump", true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.room);
    Sala fx;
    bixoprincipal& c = fx.Abre(k.room);
    const glm::vec2 at = k.pressCreature ? fx.EnPantalla(k.creature) : glm::vec2(150.0f, 300.0f);
    fx.Manten(at, 5);
    const glm::quat turned = c.transform().LocalRotation();
    // Without a real turn first, the check after the release would pass even if nothing had been
    // restored.
    ASSERT_FALSE(MismaRotacion(turned, c.Cabeza));
    // An uneven scale that the creature does not have at rest, so that equality with EscalaAct
    // after the release proves that the scale was put back.
    c.transform().SetLocalScale({1.0f, 2.0f, 3.0f});
    fx.Suelta();
    EXPECT_TRUE(MismaRotacion(c.transform().LocalRotation(), k.keepsTurn ? turned : c.Cabeza));
    EXPECT_EQ(c.transform().LocalScale(), c.EscalaAct);
    EXPECT_FALSE(c.Sonando);
  }
}

TEST(Touches, TheKitchenAndTheBathroomTakeNone) {
  for (const char* room : {"cocina", "bathroom"}) {
    SCOPED_TRACE(room);
    Sala fx;
    const bixoprincipal& c = fx.Abre(room);
    // Both baselines are taken once the room is open, so any later difference comes from the
    // press.
    const std::size_t lines = fx.engine.log().Lines().size();
    const float mood = c.EstadoFlo;
    fx.Manten(fx.EnPantalla(c.gameObject().Name()), 10);
    fx.Suelta();
    // In the kitchen the food in the middle of the tray answers every press (it logs the
    // press and its tap test); the creature itself stays out of it.
    if (std::string_view(room) == "bathroom") {
      EXPECT_EQ(fx.engine.log().Lines().size(), lines);
    }
    EXPECT_FLOAT_EQ(c.EstadoFlo, mood);
    EXPECT_FALSE(c.Sonando);
    EXPECT_TRUE(MismaRotacion(c.transform().LocalRotation(), c.Cabeza));
    EXPECT_EQ(fx.Sonados("RuidoToca"), 0u);
  }
}

TEST(Touches, WithoutACameraPressesAreIgnored) {
  Sala fx;
  fx.AddScene("sin camara", [](engine::Engine& e) {
    scenes::BuildCreature(e, "criatura");
    // The mood button is present so that the camera is the only thing this scene lacks compared
    // with the one for the missing hearts.
    e.CreateObject("BtnEstado").AddComponent<BotonEspia>();
  });
  const bixoprincipal& c = fx.Abre("sin camara");
  fx.Manten({360.0f, 500.0f}, 30);
  fx.Suelta();
  EXPECT_FLOAT_EQ(c.EstadoFlo, 60.0f);
  EXPECT_EQ(fx.Sonados("RuidoToca"), 0u);
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(Touches, WithoutTheHeartsPettingStillWorks) {
  Sala fx;
  fx.AddScene("sin corazones", [](engine::Engine& e) {
    scenes::BuildRoomCamera(e);
    scenes::BuildCreature(e, "criatura");
    e.CreateObject("BtnEstado").AddComponent<BotonEspia>();
  });
  const bixoprincipal& c = fx.Abre("sin corazones");
  fx.Manten(fx.EnPantalla("criatura"), 30);
  fx.Suelta();
  // Half a second adds 1. The result, 61, is odd, so the stored mood is still 60.
  EXPECT_NEAR(c.EstadoFlo, 61.0f, 1e-3f);
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 60);
  EXPECT_EQ(fx.Errores(), 0u);
}

}  // namespace
