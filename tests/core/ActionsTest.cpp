// What the creature does by itself and on request: random actions and meows, the jump,
// chewing, opening its mouth and the jump game's hop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;
using creature_tests::SemillaCon;

TEST(ActuaGato, EachDrawPicksItsActionForTwoSeconds) {
  const std::vector<const char*> states = {"A_Salta", "A_punch_M", "Tumbadito", "D_chodai", "A_play", "A_hang"};
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r);
    Sala fx;
    bixoprincipal& c = fx.Abre("principal");
    c.anim->SetBool("Sentado", true);
    fx.engine.random().Seed(SemillaCon(0, 7, r));
    ASSERT_TRUE(fx.engine.SendMessage("criatura", "ActuaGato", {}, true));
    EXPECT_FLOAT_EQ(c.TActuando, 2.0f);
    EXPECT_FALSE(fx.Postura("Sentado"));  // the postures are cleared first
    if (r < 6) {
      EXPECT_EQ(c.anim->CurrentState(), states[static_cast<std::size_t>(r)]);
      EXPECT_FALSE(fx.Postura("Trepa"));
    } else {
      EXPECT_EQ(c.anim->CurrentState(), "Idle");
      EXPECT_TRUE(fx.Postura("Trepa"));
    }
  }
}

TEST(ActuaGato, NoNewActionWhileActingAndTheEndIsLogged) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  c.ActuaGato();
  const std::string state = c.anim->CurrentState();
  fx.StepSeconds(1.0);
  c.ActuaGato();
  EXPECT_NEAR(c.TActuando, 1.0f, 1e-3f);
  EXPECT_FALSE(fx.engine.log().Contains("YA "));
  fx.StepSeconds(1.05);
  EXPECT_EQ(c.TActuando, 0.0f);
  EXPECT_EQ(fx.engine.log().CountContaining("YA "), 1u);
}

TEST(Meow, ARollOfFiveInTheDecayWindowMeowsAndActs) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("principal");
  fx.Step(598);  // the last frame before second 10
  fx.engine.random().Seed(SemillaCon(0, 20, 5));
  fx.Step();
  ASSERT_EQ(fx.Sonados("Miau"), 1u);
  const engine::PlayedSound& meow = fx.engine.audio().Played().back();
  EXPECT_GE(meow.pitch, 0.9f);
  EXPECT_LE(meow.pitch, 1.1f);
  EXPECT_FLOAT_EQ(c.TActuando, 2.0f);
  // The action ends the window's decay after its first frame.
  const float oneFrame = 63.0f - 0.2f * Sala::kFrame;
  EXPECT_FLOAT_EQ(c.ComidaF, oneFrame);
  fx.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(c.ComidaF, oneFrame);
}

TEST(Jump, RisesToTheApexFallsAndLandsWhereItStarted) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  ASSERT_TRUE(fx.engine.SendMessage("criatura", "Salta", {}, true));
  EXPECT_EQ(c.Saltando, 1);
  EXPECT_EQ(fx.Sonados("RuidoSalta"), 1u);
  float highest = 0.0f;
  int frames = 0;
  while (c.Saltando != 0 && frames < 600) {
    fx.Step();
    highest = std::max(highest, c.transform().Position().y);
    ++frames;
  }
  EXPECT_EQ(c.Saltando, 0);
  // The frame that passes the apex turns back at once.
  EXPECT_LE(highest, 6.46f);
  EXPECT_GT(highest, 6.46f - 10.0f * Sala::kFrame - 1e-4f);
  EXPECT_EQ(c.transform().Position(), c.PosInicial);
  EXPECT_EQ(fx.Sonados("RuidoAterriza"), 1u);
  EXPECT_NEAR(static_cast<float>(frames) * Sala::kFrame, 2.0f * (6.46f - 1.0f) / 10.0f, 0.05f);
}

TEST(Jump, ARefusedJumpInTheKitchenOrWhenFullySick) {
  struct Case {
    const char* room;
    const char* creature;
    int sickness;
  };
  for (const Case& k : std::vector<Case>{{"cocina", "criaturacocina", 0}, {"principal", "criatura", 100}}) {
    SCOPED_TRACE(k.room);
    Sala fx;
    fx.prefs.SetInt("Enfermo", k.sickness);
    const bixoprincipal& c = fx.Abre(k.room);
    fx.engine.SendMessage(k.creature, "Salta", {}, true);
    EXPECT_EQ(c.Saltando, 0);
    EXPECT_EQ(fx.Sonados("RuidoSalta"), 0u);
  }
}

TEST(Kitchen, TheFoodMakesTheCreatureOpenItsMouthAndChew) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("cocina");
  c.anim->SetBool("Juega", true);
  ASSERT_TRUE(fx.engine.SendMessage("criaturacocina", "AbreBocaCome", {}, true));
  EXPECT_EQ(c.anim->CurrentState(), "Tumbadito");
  EXPECT_FALSE(fx.Postura("Juega"));

  ASSERT_TRUE(fx.engine.SendMessage("criaturacocina", "Mastica", {}, true));
  EXPECT_EQ(c.anim->CurrentState(), "A_eat");
  ASSERT_EQ(fx.Sonados("RuidoMastica"), 1u);
  EXPECT_FLOAT_EQ(fx.engine.audio().Played().back().pitch, 1.5f);
  EXPECT_FLOAT_EQ(c.gameObject().GetComponent<engine::AudioSource>()->pitch, 1.5f);
  // A chew is short: the state machine goes back to idle.
  fx.StepSeconds(1.5);
  EXPECT_EQ(c.anim->CurrentState(), "Idle");
}

TEST(JumpGame, TheJumperMakesTheCreatureHop) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("Jumpgame");
  c.anim->SetBool("Anda", true);
  ASSERT_TRUE(fx.engine.SendMessage("criaturajump", "AnimaSalta", {}, true));
  EXPECT_EQ(c.anim->CurrentState(), "A_jump_idle");
  EXPECT_FALSE(fx.Postura("Anda"));
}

}  // namespace
