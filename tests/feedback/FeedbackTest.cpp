// Press feedback, the pulse and the ground marker, driven through the engine as a player would.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/UiWidgets.h"
#include "feedback/PointerListener.h"
#include "feedback/ReticleMovement.h"
#include "feedback/botonvibra.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

struct PressFixture : testing_support::EngineFixture {
  GameObject* button = nullptr;
  PointerListener* listener = nullptr;

  explicit PressFixture(float startScale) {
    AddScene("t", [this, startScale](Engine& e) {
      button = &e.CreateObject("Boton");
      auto& rect = button->AddComponent<engine::RectTransform>();
      rect.anchor = {0.0f, 0.0f};
      rect.size = {200.0f, 200.0f};
      button->transform().SetLocalPosition({300.0f, 300.0f, 0.0f});
      button->transform().SetLocalScale(glm::vec3(startScale));
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
      listener = &button->AddComponent<PointerListener>();
    });
    Load("t");
    Step();
  }
  void PressAndRelease() {
    engine.input().PressPointer({300.0f, 300.0f});
    Step();
    engine.input().ReleasePointer();
    Step();
  }
  float ScaleX() const { return button->transform().LocalScale().x; }
};

TEST(PointerListener, AButtonAtScaleOneShrinksWhilePressedAndReturnsToExactlyOne) {
  PressFixture fx(1.0f);
  fx.engine.input().PressPointer({300.0f, 300.0f});
  fx.Step();
  EXPECT_FLOAT_EQ(fx.ScaleX(), 0.9f);
  EXPECT_TRUE(fx.listener->Pisado);
  fx.engine.input().ReleasePointer();
  fx.Step(120);
  EXPECT_EQ(fx.button->transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(fx.listener->Pisado);
  EXPECT_FALSE(fx.listener->Soltado);
}

TEST(PointerListener, AStartScaleAboveOneComesBackOnTheFirstFrameAfterRelease) {
  PressFixture fx(1.2f);
  fx.PressAndRelease();
  EXPECT_FLOAT_EQ(fx.ScaleX(), 1.2f);
  EXPECT_FALSE(fx.listener->Soltado);
}

TEST(PointerListener, AStartScaleBelowOneStopsGrowingAtItAndKeepsItsFlags) {
  PressFixture fx(0.8f);
  fx.PressAndRelease();
  fx.Step(120);
  EXPECT_GE(fx.ScaleX(), 0.8f);
  EXPECT_LT(fx.ScaleX(), 0.8f * (1.0f + 2.0f / 60.0f)) << "at most one growth step past it";
  EXPECT_TRUE(fx.listener->Soltado);
  EXPECT_TRUE(fx.listener->Pisado);
}

TEST(botonvibra, BreathesBetweenOneAndItsAmountAndFreezesWhenDisabled) {
  testing_support::EngineFixture fx;
  botonvibra* pulse = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    pulse = &e.CreateObject("BtnEstado").AddComponent<botonvibra>();
    pulse->Cantidad = 1.2f;
  });
  fx.Load("t");
  float lo = 10.0f;
  float hi = 0.0f;
  for (int i = 0; i < 60 * 20; ++i) {
    fx.Step();
    const float x = pulse->transform().LocalScale().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_NEAR(lo, 1.0f, 0.01f);
  EXPECT_NEAR(hi, 1.2f, 0.01f);
  pulse->SetEnabled(false);
  const glm::vec3 frozen = pulse->transform().LocalScale();
  fx.Step(30);
  EXPECT_EQ(pulse->transform().LocalScale(), frozen);
}

TEST(ReticleMovement, FollowsThePointerOverGroundAndStaysPutElsewhere) {
  testing_support::EngineFixture fx;
  GameObject* marker = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    GameObject& cam = e.CreateObject("Camara");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition({0.0f, 20.0f, -20.0f});
    cam.transform().LookAt({0.0f, 0.0f, 0.0f});
    GameObject& ground = e.CreateObject("ground");
    ground.AddComponent<engine::Collider>(engine::BoxShape{{0, 0, 0}, {10, 0.1f, 10}});
    marker = &e.CreateObject("Reticula");
    marker->AddComponent<ReticleMovement>();
  });
  fx.Load("t");
  fx.engine.input().MovePointer({360.0f, 640.0f});
  fx.Step();
  EXPECT_NEAR(marker->transform().Position().x, 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(marker->transform().Position().y, 5.0f);
  EXPECT_NEAR(marker->transform().Position().z, 0.0f, 0.2f);
  const glm::vec3 before = marker->transform().Position();
  fx.engine.input().MovePointer({5.0f, 1275.0f});  // the sky: no ground there
  fx.Step();
  EXPECT_EQ(marker->transform().Position(), before);
}

TEST(ReticleMovement, APressThatBelongsToTheUiLeavesTheMarkerWhereItWas) {
  testing_support::EngineFixture fx;
  GameObject* marker = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    GameObject& cam = e.CreateObject("Camara");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition({0.0f, 20.0f, -20.0f});
    cam.transform().LookAt({0.0f, 0.0f, 0.0f});
    GameObject& ground = e.CreateObject("ground");
    ground.AddComponent<engine::Collider>(engine::BoxShape{{0, 0, 0}, {10, 0.1f, 10}});
    GameObject& button = e.CreateObject("Boton");
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.anchor = {0.0f, 0.0f};
    rect.size = {200.0f, 200.0f};
    button.transform().SetLocalPosition({360.0f, 640.0f, 0.0f});
    button.AddComponent<engine::Image>();
    marker = &e.CreateObject("Reticula");
    marker->AddComponent<ReticleMovement>();
  });
  fx.Load("t");
  fx.engine.input().MovePointer({300.0f, 500.0f});
  fx.Step();
  const glm::vec3 before = marker->transform().Position();
  fx.engine.input().PressPointer({360.0f, 640.0f});  // on the button, over the ground
  fx.Step();
  fx.engine.input().MovePointer({400.0f, 600.0f});
  fx.Step();
  EXPECT_EQ(marker->transform().Position(), before);
  fx.engine.input().ReleasePointer();
  fx.Step();
  // Free of the UI, it follows again.
  fx.engine.input().MovePointer({360.0f, 640.0f});
  fx.Step();
  EXPECT_NE(marker->transform().Position(), before);
}

}  // namespace
