// The toy chest in the main room: a tap opens its lid slowly, a tap on the open chest
// shuts it at once.
#include <gtest/gtest.h>

#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::MismaRotacion;
using creature_tests::Sala;

struct Baul : Sala {
  Baul() { criatura = &Abre("principal"); }
  void TocaBaul() { Toca(EnPantalla("Baul")); }
  float Angulo() const { return criatura->AnguloTapa(); }
  bixoprincipal* criatura = nullptr;
};

TEST(Chest, ATapOpensTheLidAtThirtyDegreesPerSecondUntilThreeHundred) {
  Baul fx;
  EXPECT_NEAR(fx.Angulo(), 350.0f, 1e-3f);
  fx.TocaBaul();
  EXPECT_TRUE(fx.criatura->AbriendoBaul);
  EXPECT_EQ(fx.Sonados("Ruidoabre"), 1u);

  fx.StepSeconds(1.0);
  EXPECT_NEAR(fx.Angulo(), 320.0f, 0.6f);
  fx.StepSeconds(1.0);
  EXPECT_FALSE(fx.criatura->AbriendoBaul);
  EXPECT_LE(fx.Angulo(), 300.0f);
  EXPECT_GT(fx.Angulo(), 299.4f);
  const float open = fx.Angulo();
  fx.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(fx.Angulo(), open);
}

TEST(Chest, ATapWhileTheLidOpensKeepsItOpeningWithoutASecondSound) {
  Baul fx;
  fx.TocaBaul();
  fx.StepSeconds(0.5);
  fx.TocaBaul();
  EXPECT_TRUE(fx.criatura->AbriendoBaul);
  EXPECT_EQ(fx.Sonados("Ruidoabre"), 1u);
  EXPECT_EQ(fx.Sonados("Ruidocierra"), 0u);
  fx.StepSeconds(2.0);
  EXPECT_LE(fx.Angulo(), 300.0f);
}

TEST(Chest, ATapOnTheOpenChestClosesItAtOnce) {
  Baul fx;
  fx.TocaBaul();
  fx.StepSeconds(2.0);
  ASSERT_FALSE(fx.criatura->AbriendoBaul);
  fx.TocaBaul();
  EXPECT_TRUE(MismaRotacion(fx.criatura->Tapa->transform().LocalRotation(), fx.criatura->TapaRot));
  EXPECT_NEAR(fx.Angulo(), 350.0f, 1e-3f);
  EXPECT_EQ(fx.Sonados("Ruidocierra"), 1u);
  EXPECT_FALSE(fx.criatura->AbriendoBaul);
}

TEST(Chest, ALidAtExactlyZeroKeepsTurning) {
  Baul fx;
  fx.criatura->Tapa->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  fx.criatura->AbriendoBaul = true;
  fx.Step();
  EXPECT_NEAR(fx.Angulo(), 359.5f, 1e-2f);
  EXPECT_TRUE(fx.criatura->AbriendoBaul);
}

TEST(Chest, WithoutALidTapsOnTheChestDoNothing) {
  Sala fx;
  fx.Load("principal");
  fx.Criatura().Tapa = nullptr;
  fx.Step();
  fx.Toca(fx.EnPantalla("Baul"));
  fx.StepSeconds(1.0);
  EXPECT_FALSE(fx.Criatura().AbriendoBaul);
  EXPECT_EQ(fx.Sonados("Ruidoabre") + fx.Sonados("Ruidocierra"), 0u);
  EXPECT_NEAR(engine::QuatToEuler(fx.Objeto("Tapa").transform().Rotation()).x, 350.0f, 1e-3f);
}

}  // namespace
