// The splash: images shown in turn with their effects and sounds, then the next scene.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "hub/BaseImage.h"
#include "hub/SplashImages.h"
#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// A splash scene of the test's own, followed by "Siguiente". Leaving it destroys the images a
// test holds, so each check after time has passed first asserts the splash is still on.
struct SplashFixture : EngineFixture {
  explicit SplashFixture(std::function<void(engine::Engine&, SplashImages&)> build) {
    AddScene("Splash", [build](engine::Engine& e) {
      auto& s = e.CreateObject("Splash").AddComponent<SplashImages>();
      build(e, s);
    });
    AddScene("Siguiente", nullptr);
    Load("Splash");
  }
};

BaseImage& Imagen(engine::Engine& e, std::string name, bool sound = true) {
  engine::GameObject& o = e.CreateObject(std::move(name));
  o.AddComponent<engine::Image>().SetEnabled(false);
  if (sound) o.AddComponent<engine::AudioSource>();
  auto& b = o.AddComponent<BaseImage>();
  b.onPlayAC = std::make_shared<const engine::AudioClip>(engine::AudioClip{"entra", 44100, {0.0f}, {}});
  b.onHideAC = std::make_shared<const engine::AudioClip>(engine::AudioClip{"sale", 44100, {0.0f}, {}});
  o.SetActive(false);
  return b;
}

TEST(SplashImages, AnEmptyListLoadsTheNextSceneAtOnce) {
  SplashFixture fx([](engine::Engine&, SplashImages&) {});
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Siguiente");
}

TEST(SplashImages, ShowsEachImageForItsTimesWithItsSoundsThenMovesOn) {
  BaseImage* a = nullptr;
  BaseImage* b = nullptr;
  SplashFixture fx([&](engine::Engine& e, SplashImages& s) {
    a = &Imagen(e, "A");
    b = &Imagen(e, "B", false);
    a->playWaitTime = 0.5f;
    a->hideWaitTime = 0.25f;
    s.splashImages = {a, b};  // b keeps the defaults: 1 s + 1 s
  });
  fx.Step();
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_TRUE(a->gameObject().ActiveSelf());
  EXPECT_TRUE(a->m_image->Enabled());
  EXPECT_FALSE(b->gameObject().ActiveSelf());
  EXPECT_EQ(fx.engine.audio().CountPlayed("entra"), 1u);
  fx.StepSeconds(0.5);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_EQ(fx.engine.audio().CountPlayed("sale"), 1u);
  EXPECT_FALSE(b->gameObject().ActiveSelf());
  fx.StepSeconds(0.25);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_TRUE(b->gameObject().ActiveSelf());
  // An image without an audio source plays nothing and otherwise behaves the same.
  EXPECT_EQ(fx.engine.audio().CountPlayed("entra"), 1u);
  fx.StepSeconds(1.9);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_TRUE(a->gameObject().ActiveSelf());  // images stay as their effect left them
  fx.StepSeconds(0.15);
  EXPECT_EQ(fx.engine.CurrentScene(), "Siguiente");
}

TEST(BaseImage, AFadeReachesItsEndValuesAfterItsTimeAndStaysThere) {
  BaseImage* f = nullptr;
  engine::Image* velo = nullptr;
  SplashFixture fx([&](engine::Engine& e, SplashImages& s) {
    f = &Imagen(e, "F");
    velo = &e.CreateObject("Velo").AddComponent<engine::Image>();
    f->fadeType = FadeType::FADE;
    f->image = velo;
    f->endColor = {1.0f, 0.5f, 0.0f, 0.0f};
    f->playWaitTime = 3.0f;
    s.splashImages = {f};
  });
  fx.Step();
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_TRUE(f->m_on);
  EXPECT_EQ(velo->color, (engine::Color{0, 0, 0, 1}));
  fx.StepSeconds(0.5);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_NEAR(velo->fillAmount, 0.5f, 0.02f);
  EXPECT_NEAR(velo->color.r, 0.5f, 0.02f);
  fx.StepSeconds(0.5);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_FALSE(f->m_on);
  EXPECT_EQ(velo->color, f->endColor);
  EXPECT_FLOAT_EQ(velo->fillAmount, 1.0f);
  fx.StepSeconds(1.0);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_EQ(velo->color, f->endColor);
  EXPECT_FLOAT_EQ(f->hide(), 1.0f);  // a fade's hide only plays its sound
  EXPECT_EQ(velo->color, f->endColor);
}

TEST(BaseImage, ASlideThatPlaysOnStartPaintsItsImageWithTheStartColourOnWaking) {
  for (const bool onStart : {true, false}) {
    SCOPED_TRACE(onStart);
    BaseImage* slide = nullptr;
    engine::Image* velo = nullptr;
    SplashFixture fx([&](engine::Engine& e, SplashImages& s) {
      slide = &Imagen(e, "Logo");
      velo = &e.CreateObject("Velo").AddComponent<engine::Image>();
      velo->color = {1.0f, 1.0f, 1.0f, 1.0f};
      slide->image = velo;
      slide->startColor = {0.2f, 0.4f, 0.6f, 1.0f};
      slide->playOnStart = onStart;
      s.splashImages = {slide};
    });
    fx.Step();
    ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
    EXPECT_EQ(velo->color, onStart ? slide->startColor : (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  }
}

TEST(BaseImage, ASlideDrivesTheAnimatorAndWithoutOneOnlyShowsTheImage) {
  BaseImage* con = nullptr;
  BaseImage* sin = nullptr;
  SplashFixture fx([&](engine::Engine& e, SplashImages& s) {
    con = &Imagen(e, "Con");
    con->gameObject().AddComponent<engine::Animator>().AddBool("SlideOut");
    con->go = &con->gameObject();
    sin = &Imagen(e, "Sin");
    s.splashImages = {con, sin};
  });
  fx.Step();
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  ASSERT_NE(con->m_animator, nullptr);
  EXPECT_TRUE(con->m_animator->GetBool("SlideOut"));
  fx.StepSeconds(1.0);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_FALSE(con->m_animator->GetBool("SlideOut"));
  fx.StepSeconds(1.0);
  ASSERT_EQ(fx.engine.CurrentScene(), "Splash");
  EXPECT_TRUE(sin->m_image->Enabled());
  EXPECT_EQ(sin->m_animator, nullptr);
}

TEST(SplashImages, TheBackKeyLeavesForTheNextSceneAndTheGameStartsOnTheSplash) {
  EXPECT_EQ(scenes::kFirstScene, "Splash");
  SplashFixture fx([](engine::Engine& e, SplashImages& s) { s.splashImages = {&Imagen(e, "A")}; });
  fx.Step(3);
  fx.engine.input().PressKey(engine::Key::Escape);
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::Escape);
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Siguiente");
  EXPECT_TRUE(fx.engine.log().Contains("splash: skipped"));
}

}  // namespace
