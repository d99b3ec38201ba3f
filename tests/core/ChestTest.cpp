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

// A tap on the chest opens the lid only while its angle is above 300; at 300 or below it
// shuts. While opening, the lid turns on above 300 and stops at 300 or below.
TEST(Chest, ThreeHundredDegreesIsWhereTheLidStops) {
  struct Case {
    float angle;
    bool opens;
  };
  for (const Case& k : std::vector<Case>{{299.5f, false}, {300.0f, false}, {300.5f, true}}) {
    SCOPED_TRACE(k.angle);
    {
      Baul fx;
      const glm::vec3 euler = engine::QuatToEuler(fx.criatura->Tapa->transform().Rotation());
      fx.criatura->Tapa->transform().SetRotation(engine::EulerToQuat({k.angle, euler.y, euler.z}));
      ASSERT_NEAR(fx.Angulo(), k.angle, 1e-3f);
      fx.TocaBaul();
      EXPECT_EQ(fx.criatura->AbriendoBaul, k.opens);
      EXPECT_EQ(fx.Sonados("Ruidoabre"), k.opens ? 1u : 0u);
      EXPECT_EQ(fx.Sonados("Ruidocierra"), k.opens ? 0u : 1u);
    }
    {
      // Already opening: one more frame turns it on only from above 300.
      Baul fx;
      const glm::vec3 euler = engine::QuatToEuler(fx.criatura->Tapa->transform().Rotation());
      fx.criatura->Tapa->transform().SetRotation(engine::EulerToQuat({k.angle, euler.y, euler.z}));
      fx.criatura->AbriendoBaul = true;
      fx.Step();
      EXPECT_EQ(fx.criatura->AbriendoBaul, k.opens);
      EXPECT_EQ(fx.Angulo() < k.angle - 0.1f, k.opens) << fx.Angulo();
    }
  }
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

// The lid is hinged at the back: as the hinge's angle falls from 350 to 300 its front
// edge, with the latch, rises off the chest and the inside shows.
TEST(Chest, OpeningLiftsTheLidsFrontOffTheChest) {
  Baul fx;
  const engine::GameObject& latch = fx.Objeto("Cierre");
  const engine::GameObject& chest = fx.Objeto("Baul");
  const float closed = latch.transform().Position().y;
  const float top = chest.transform().Position().y + 0.5f * chest.transform().LossyScale().y;
  EXPECT_NEAR(closed, top, 0.12f);  // shut, the latch hangs at the top of the front
  fx.TocaBaul();
  fx.StepSeconds(2.0);
  ASSERT_LE(fx.Angulo(), 300.0f);
  EXPECT_GT(latch.transform().Position().y, closed + 0.5f);
  // The lid opens towards the camera's side of the chest: its front faces the room.
  const engine::Camera* camera = fx.engine.MainCamera();
  EXPECT_LT(glm::distance(latch.transform().Position(), camera->transform().Position()) -
                glm::distance(fx.Objeto("Tapa").transform().Position(), camera->transform().Position()),
            0.0f);
}

}  // namespace
