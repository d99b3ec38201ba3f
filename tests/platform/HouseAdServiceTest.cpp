// The house adverts: loads that answer after their set time or fail at their set rate, a
// full-screen card the player closes, a rewarded video that counts down, may be skipped only
// after a while and pays only when watched, and a banner whose press is the banner's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/services/HouseAdService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kind = engine::AdEvent::Kind;

struct Casa {
  explicit Casa(platform::HouseAdTimings t = {}) : ads(t, Cards(), 7, [this](const std::string& u) { links.push_back(u); }) {
    input.SetScreen(720, 1280, 320.0f);
  }
  static std::vector<platform::HouseAdCard> Cards() {
    return {{"Uno", "", "Ver", "https://example.org/uno", nullptr, {}}};
  }
  engine::AdId Make(engine::AdFormat f) {
    return ads.Create(f, "unit", [this](const engine::AdEvent& e) { events.push_back(e.kind); });
  }
  // One frame of `seconds`, with a tap at a GUI point (from the top-left) when asked.
  bool Frame(float seconds = 1.0f / 60.0f) {
    const bool covered = ads.Advance(input, seconds);
    input.ClearFrameEdges();
    return covered;
  }
  bool Tap(engine::GuiRect r) {
    const glm::vec2 p{r.x + r.width / 2, 1280.0f - (r.y + r.height / 2)};
    input.PressPointer(p);
    const bool down = Frame();
    input.ReleasePointer();
    const bool up = Frame();
    return down && up;
  }
  bool Has(Kind k) const { return std::find(events.begin(), events.end(), k) != events.end(); }
  platform::HouseAdService::Layout L() const { return ads.LayoutFor(720.0f, 1280.0f); }

  std::vector<std::string> links;
  std::vector<Kind> events;
  engine::Input input;
  platform::HouseAdService ads;
};

TEST(HouseAdService, ALoadAnswersAfterItsSetTime) {
  Casa fx({.loadSeconds = 2.0f});
  const engine::AdId ad = fx.Make(engine::AdFormat::Interstitial);
  fx.ads.Load(ad, {});
  fx.Frame(1.9f);
  EXPECT_FALSE(fx.ads.IsLoaded(ad));
  EXPECT_TRUE(fx.events.empty());
  fx.Frame(0.2f);
  EXPECT_TRUE(fx.ads.IsLoaded(ad));
  EXPECT_EQ(fx.events, std::vector<Kind>{Kind::Loaded});
}

TEST(HouseAdService, FullScreenAdvertsComeNoSoonerThanTheirPaceAllows) {
  // None in the first 120 s of the run, then at most one every 60 s; banners and videos are
  // not held back.
  Casa fx({.loadSeconds = 1.0f, .firstInterstitialSeconds = 120.0f, .interstitialGapSeconds = 60.0f});
  const engine::AdId card = fx.Make(engine::AdFormat::Interstitial);
  const engine::AdId banner = fx.Make(engine::AdFormat::Banner);
  fx.ads.Load(card, {});
  fx.ads.Load(banner, {});
  fx.Frame(1.5f);
  EXPECT_TRUE(fx.ads.IsLoaded(banner));
  EXPECT_FALSE(fx.ads.IsLoaded(card));
  fx.Frame(118.0f);  // 119.5 s in: just before
  EXPECT_FALSE(fx.ads.IsLoaded(card));
  fx.Frame(1.0f);  // 120.5 s
  ASSERT_TRUE(fx.ads.IsLoaded(card));
  fx.ads.Show(card);
  EXPECT_TRUE(fx.Tap(fx.L().close));
  fx.ads.Load(card, {});
  fx.Frame(59.0f);
  EXPECT_FALSE(fx.ads.IsLoaded(card)) << "the gap after the one shown";
  fx.Frame(1.5f);
  EXPECT_TRUE(fx.ads.IsLoaded(card));
  EXPECT_TRUE(fx.ads.IsReady("rewardedVideo")) << "a video the player asks for is never held back";
}

TEST(HouseAdService, AtAFailRateOfOneEveryLoadFailsAndNoVideoIsEverReady) {
  Casa fx({.loadSeconds = 0.5f, .failRate = 1.0f});
  const engine::AdId ad = fx.Make(engine::AdFormat::Banner);
  fx.ads.Load(ad, {});
  for (int i = 0; i < 120; ++i) fx.Frame(0.5f);
  EXPECT_EQ(fx.events, std::vector<Kind>{Kind::FailedToLoad});
  EXPECT_FALSE(fx.ads.IsReady("rewardedVideo"));
  bool answered = false;
  fx.ads.ShowVideo("rewardedVideo", [&](engine::VideoResult r) { answered = r == engine::VideoResult::Failed; });
  fx.Frame();
  EXPECT_TRUE(answered);
}

TEST(HouseAdService, AFullScreenCardTakesTheInputUntilClosed) {
  Casa fx({.loadSeconds = 0.0f});
  const engine::AdId ad = fx.Make(engine::AdFormat::Interstitial);
  fx.ads.Load(ad, {});
  fx.Frame();
  fx.ads.Show(ad);
  EXPECT_TRUE(fx.Frame());
  EXPECT_TRUE(fx.Has(Kind::Opened));
  // Its button opens the link, and the card stays.
  EXPECT_TRUE(fx.Tap(fx.L().action));
  EXPECT_EQ(fx.links, std::vector<std::string>{"https://example.org/uno"});
  EXPECT_TRUE(fx.Has(Kind::LeftApplication));
  // The close button: the tap that closes is still the card's.
  EXPECT_TRUE(fx.Tap(fx.L().close));
  EXPECT_TRUE(fx.Has(Kind::Closed));
  EXPECT_FALSE(fx.Frame());
  EXPECT_FALSE(fx.ads.IsLoaded(ad));
}

TEST(HouseAdService, TheBackKeyClosesTheCard) {
  Casa fx({.loadSeconds = 0.0f});
  const engine::AdId ad = fx.Make(engine::AdFormat::Interstitial);
  fx.ads.Load(ad, {});
  fx.Frame();
  fx.ads.Show(ad);
  fx.Frame();
  fx.input.PressKey(engine::Key::Escape);
  fx.Frame();
  fx.input.ReleaseKey(engine::Key::Escape);
  fx.Frame();
  EXPECT_TRUE(fx.Has(Kind::Closed));
}

TEST(HouseAdService, AVideoIsSkippableOnlyAfterItsWaitAndPaysOnlyWhenWatched) {
  struct Case {
    const char* name;
    float played;  // seconds before the tap
    bool skip;     // tap skip (else close)
    std::optional<engine::VideoResult> result;
  };
  for (const Case& k : {Case{"skip too early", 2.9f, true, std::nullopt},
                        Case{"skipped", 3.1f, true, engine::VideoResult::Skipped},
                        // Close sits in the corner where skip was: before the end, the corner skips.
                        Case{"corner before the end", 9.9f, false, engine::VideoResult::Skipped},
                        Case{"watched", 10.1f, false, engine::VideoResult::Finished}}) {
    SCOPED_TRACE(k.name);
    Casa fx({.loadSeconds = 0.0f, .videoSeconds = 10.0f, .skipAfterSeconds = 3.0f});
    fx.Frame();
    ASSERT_TRUE(fx.ads.IsReady("rewardedVideo"));
    std::optional<engine::VideoResult> result;
    int calls = 0;
    fx.ads.ShowVideo("rewardedVideo", [&](engine::VideoResult r) {
      result = r;
      ++calls;
    });
    EXPECT_FALSE(fx.ads.IsReady("rewardedVideo"));
    for (float t = 0.0f; t < k.played - 1e-4f; t += 0.1f) EXPECT_TRUE(fx.Frame(0.1f));
    fx.Tap(k.skip ? fx.L().skip : fx.L().close);
    fx.Frame();
    EXPECT_EQ(result, k.result);
    EXPECT_LE(calls, 1);
  }
}

TEST(HouseAdService, ABannerPressIsTheBannersOwn) {
  Casa fx({.loadSeconds = 0.0f});
  const engine::AdId ad = fx.Make(engine::AdFormat::Banner);
  fx.ads.Load(ad, {});
  fx.ads.Show(ad);
  fx.Frame();
  EXPECT_TRUE(fx.Tap(fx.L().banner));
  EXPECT_EQ(fx.links.size(), 1u);
  EXPECT_TRUE(fx.Has(Kind::LeftApplication));
  // Below the strip the press is the game's.
  EXPECT_FALSE(fx.Tap({0.0f, 600.0f, 100.0f, 100.0f}));
  // Hidden, it takes nothing.
  fx.ads.Hide(ad);
  EXPECT_FALSE(fx.Tap(fx.L().banner));
}

TEST(HouseAdService, ABannerShownDuringAFrameAppearsWholeOnTheNext) {
  Casa fx({.loadSeconds = 0.0f});
  const engine::AdId ad = fx.Make(engine::AdFormat::Banner);
  fx.ads.Load(ad, {});
  fx.Frame();
  // The game shows it after this frame's layout was made: nothing of it is drawn yet.
  fx.ads.Show(ad);
  engine::Gui gui;
  fx.ads.Draw(gui);
  EXPECT_TRUE(gui.Commands().empty());
  // The next frame lays out its strip and draws it there, box and texts.
  fx.Frame();
  fx.ads.Draw(gui);
  ASSERT_FALSE(gui.Commands().empty());
  EXPECT_FLOAT_EQ(gui.Commands().front().rect.height, fx.L().banner.height);
  EXPECT_GT(fx.L().banner.height, 0.0f);
}

// Notes what the game would read of the player's input each frame.
class Sonda : public engine::Behaviour {
 public:
  void Update() override {
    presses.push_back(input().PointerDown() || input().KeyDown(engine::Key::A));
  }
  std::vector<bool> presses;
};

TEST(HouseAdService, WhileACardCoversTheScreenTheGameReadsNoInput) {
  testing_support::EngineFixture fx;
  Casa casa({.loadSeconds = 0.0f});
  fx.engine.SetAdService(&casa.ads);
  Sonda& sonda = fx.engine.CreateObject("Sonda").AddComponent<Sonda>();
  const engine::AdId ad = casa.Make(engine::AdFormat::Interstitial);
  casa.ads.Load(ad, {});
  fx.Step();
  casa.ads.Show(ad);
  fx.engine.input().PressKey(engine::Key::A);
  fx.engine.input().PressPointer({100.0f, 100.0f});
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::A);
  fx.engine.input().ReleasePointer();
  fx.Step();
  // The back key closes the card; the next press is the game's again.
  fx.engine.input().PressKey(engine::Key::Escape);
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::Escape);
  fx.Step();
  fx.engine.input().PressKey(engine::Key::A);
  fx.Step();
  EXPECT_EQ(sonda.presses, (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_FALSE(fx.engine.input().Withheld());
  fx.engine.SetAdService(nullptr);
}

}  // namespace
