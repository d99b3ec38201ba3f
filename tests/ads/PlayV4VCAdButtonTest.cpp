// The rewarded video buttons: a video watched to the end pays 95 once, and pops the reward
// up for about five seconds; a skipped or failed one pays nothing; a press with nothing ready
// does nothing but its sound.
#include <gtest/gtest.h>

#include "ads/PlayV4VCAdButton.h"
#include "ads/puntos/PlayV4VCAdButton.h"
#include "engine/Audio.h"
#include "feedback/botonvibra.h"
#include "platform/services/ScriptedAdService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Mode = platform::ScriptedAdService::Mode;

std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  return clip;
}

template <class Button>
struct Boton : testing_support::EngineFixture {
  Boton() {
    engine.SetAdService(&ads);
    AddScene("sala", [this](engine::Engine& e) {
      engine::GameObject& popup = e.CreateObject("InfoPuntos");
      popup.AddComponent<botonvibra>();
      engine::GameObject& o = e.CreateObject("BotonVideo");
      o.AddComponent<engine::AudioSource>();
      button = &o.AddComponent<Button>();
      button->InfoPuntos = &popup;
    });
    Load("sala");
    Step();
  }
  ~Boton() { engine.SetAdService(nullptr); }

  platform::ScriptedAdService ads;
  Button* button = nullptr;
};

using Monedas = Boton<PlayV4VCAdButton>;
using Puntos = Boton<puntos::PlayV4VCAdButton>;

TEST(PlayV4VCAdButton, AVideoWatchedToTheEndPays95AndPopsUpTheReward) {
  Monedas fx;
  fx.button->beep = Clip("beep");
  fx.button->beep2 = Clip("beep2");
  EXPECT_FALSE(fx.button->InfoPuntos->ActiveSelf());
  fx.button->PerformButtonPressLogic();
  EXPECT_EQ(fx.engine.audio().CountPlayed("beep"), 1u);
  EXPECT_EQ(fx.ads.Showing(), "service video");
  fx.ads.Finish();
  fx.Step();
  // Absent coins read as 0.
  EXPECT_EQ(fx.prefs.GetInt("Monedas", -1), 95);
  EXPECT_EQ(fx.engine.audio().CountPlayed("beep2"), 1u);
  EXPECT_TRUE(fx.button->InfoPuntos->ActiveSelf());
  EXPECT_FALSE(fx.button->InfoPuntos->GetComponent<botonvibra>()->Enabled());
  EXPECT_EQ(fx.button->Estado, 1);
  // It grows in from a tenth of its size, holds about five seconds, then shrinks away.
  fx.StepSeconds(1.0);
  EXPECT_NEAR(fx.button->InfoPuntos->transform().LocalScale().x, 1.0f, 0.01f);
  fx.StepSeconds(3.9);
  EXPECT_EQ(fx.button->Estado, 1);
  fx.StepSeconds(0.2);
  EXPECT_EQ(fx.engine.audio().CountPlayed("beep"), 2u);
  fx.StepSeconds(0.3);
  EXPECT_EQ(fx.button->Estado, 0);
  EXPECT_FALSE(fx.button->InfoPuntos->ActiveSelf());
  // The reward is saved at once: a tab closed straight after the video keeps it.
  ASSERT_TRUE(fx.backend.Stored().contains("Monedas"));
  EXPECT_EQ(std::get<std::int32_t>(fx.backend.Stored().at("Monedas")), fx.prefs.GetInt("Monedas"));
}

TEST(PlayV4VCAdButton, OnlyAFinishedVideoPaysAndOnlyOnce) {
  struct Case {
    const char* name;
    void (platform::ScriptedAdService::*end)();
    Mode mode;
    int paid;
  };
  for (const Case& k : {Case{"finished", &platform::ScriptedAdService::Finish, Mode::Ready, 95},
                        Case{"skipped", &platform::ScriptedAdService::Skip, Mode::Ready, 0},
                        Case{"failed", nullptr, Mode::Fail, 0}}) {
    SCOPED_TRACE(k.name);
    Monedas fx;
    fx.prefs.SetInt("Monedas", 100);
    fx.button->PerformButtonPressLogic();
    fx.ads.SetMode(k.mode);
    if (k.end) (fx.ads.*k.end)();
    fx.Step();
    // A second ending reported for the same video changes nothing.
    if (k.end) (fx.ads.*k.end)();
    fx.Step();
    EXPECT_EQ(fx.prefs.GetInt("Monedas"), 100 + k.paid);
    EXPECT_EQ(fx.button->InfoPuntos->ActiveSelf(), k.paid > 0);
  }
}

// A video service that reports the end of the one video it showed twice.
class Repite final : public engine::AdService {
 public:
  engine::AdId Create(engine::AdFormat, const std::string&, engine::AdListener) override { return 1; }
  void Load(engine::AdId, const engine::AdRequest&) override {}
  bool IsLoaded(engine::AdId) const override { return false; }
  void Show(engine::AdId) override {}
  void Hide(engine::AdId) override {}
  void Destroy(engine::AdId) override {}
  bool IsReady(std::string_view) const override { return true; }
  void ShowVideo(const std::string&, engine::VideoCallback done) override { done_ = std::move(done); }
  bool Advance(const engine::Input&, float) override {
    if (done_) {
      done_(engine::VideoResult::Finished);
      done_(engine::VideoResult::Finished);
      done_ = nullptr;
    }
    return false;
  }

 private:
  engine::VideoCallback done_;
};

TEST(PlayV4VCAdButton, AServiceReportingOneVideoTwicePaysOnce) {
  Monedas fx;
  Repite twice;
  fx.engine.SetAdService(&twice);
  fx.button->PerformButtonPressLogic();
  fx.Step();
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 95);
}

TEST(PlayV4VCAdButton, TwoVideosWithinFiveSecondsEachPayAndRestartThePopup) {
  Monedas fx;
  fx.button->PerformButtonPressLogic();
  fx.ads.Finish();
  fx.Step();
  fx.StepSeconds(3.0);
  fx.button->PerformButtonPressLogic();
  fx.ads.Finish();
  fx.Step();
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 190);
  // Grown back in from a tenth: one frame in, still small.
  EXPECT_LT(fx.button->InfoPuntos->transform().LocalScale().x, 0.3f);
  fx.StepSeconds(4.5);
  EXPECT_TRUE(fx.button->InfoPuntos->ActiveSelf());
  EXPECT_EQ(fx.button->Estado, 1);
}

TEST(PlayV4VCAdButton, NothingReadyMeansNothingButTheBeep) {
  Monedas fx;
  fx.button->beep = Clip("beep");
  fx.ads.SetMode(Mode::NotReady);
  fx.button->PerformButtonPressLogic();
  fx.Step();
  EXPECT_EQ(fx.engine.audio().CountPlayed("beep"), 1u);
  EXPECT_EQ(fx.ads.Showing(), "none");
  EXPECT_FALSE(fx.prefs.HasKey("Monedas"));
}

TEST(PlayV4VCAdButton, AButtonGoneBeforeTheVideoEndsIsNotReached) {
  Monedas fx;
  fx.button->PerformButtonPressLogic();
  fx.engine.Destroy(fx.button->gameObject());
  fx.Step();
  fx.ads.Finish();
  fx.Step();
  EXPECT_FALSE(fx.prefs.HasKey("Monedas"));
}

TEST(PlayV4VCAdButtonPuntos, AFinishedVideoPays95PointsSavedAndHidesThePopupFiveSecondsLater) {
  Puntos fx;
  fx.button->Cash = Clip("cash");
  fx.button->PerformButtonPressLogic();
  EXPECT_EQ(fx.button->zoneID, "rewardedVideo");
  fx.ads.Finish();
  fx.Step();
  EXPECT_EQ(fx.backend.Stored().at("puntos"), engine::PrefValue(95));
  EXPECT_EQ(fx.engine.audio().CountPlayed("cash"), 1u);
  EXPECT_TRUE(fx.button->InfoPuntos->ActiveSelf());
  fx.StepSeconds(4.9);
  EXPECT_TRUE(fx.button->InfoPuntos->ActiveSelf());
  fx.StepSeconds(0.2);
  EXPECT_FALSE(fx.button->InfoPuntos->ActiveSelf());
}

TEST(PlayV4VCAdButtonPuntos, ASkippedVideoPaysNothing) {
  Puntos fx;
  fx.button->PerformButtonPressLogic();
  fx.ads.Skip();
  fx.Step();
  EXPECT_FALSE(fx.prefs.HasKey("puntos"));
  EXPECT_FALSE(fx.button->InfoPuntos->ActiveSelf());
}

}  // namespace

namespace {

TEST(PlayV4VCAdButton, AFullPurseStaysFullInsteadOfWrappingRound) {
  Monedas fx;
  fx.prefs.SetInt("Monedas", 2147483600);
  fx.button->PerformButtonPressLogic();
  fx.ads.Finish();
  fx.Step();
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 2147483647);
}

}  // namespace
