// The ad presenter as the rooms use it: one for the whole run, the banner two seconds in,
// full-screen adverts shown only once loaded and only while adverts are on, every network
// event written to the log, and requests built for a child audience.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AdPresenter.h"
#include "platform/services/ScriptedAdService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Mode = platform::ScriptedAdService::Mode;

struct Presentador : testing_support::EngineFixture {
  Presentador() {
    engine.SetAdService(&ads);
    // Two scenes that both bring a presenter, as the start menu and the main room do.
    for (const char* name : {"uno", "dos"}) {
      AddScene(name, [](engine::Engine& e) { e.CreateObject("publicidadadmob").AddComponent<AdPresenter>(); });
    }
  }
  ~Presentador() { engine.SetAdService(nullptr); }

  AdPresenter& P() const { return *dynamic_cast<AdPresenter*>(engine.FindBehaviour("AdPresenter")); }
  bool Logged(const std::string& text) const {
    const auto& lines = engine.log().Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
  }
  long Count(const std::string& text) const {
    const auto& lines = engine.log().Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
  }

  platform::ScriptedAdService ads;
};

TEST(AdPresenter, FirstStartSwitchesAdvertsOnAndShowsTheBannerTwoSecondsIn) {
  Presentador fx;
  fx.Load("uno");
  fx.Step();
  EXPECT_EQ(fx.prefs.GetInt("MuestraPubli"), 1);
  fx.StepSeconds(1.9);
  EXPECT_FALSE(fx.Logged("Muestra Banner"));
  fx.StepSeconds(0.2);
  EXPECT_TRUE(fx.Logged("Muestra Banner"));
  fx.Step();
  EXPECT_TRUE(fx.Logged("HandleAdLoaded event received."));
  EXPECT_TRUE(fx.ads.BannerVisible());
  // The first full-screen advert was asked for at once.
  EXPECT_TRUE(fx.Logged("HandleInterstitialLoaded event received."));
}

TEST(AdPresenter, EveryRequestIsForAChildAudience) {
  Presentador fx;
  fx.Load("uno");
  fx.Step();
  const engine::AdRequest& r = fx.ads.LastRequest();
  EXPECT_TRUE(r.childDirected);
  EXPECT_EQ(r.testDevices, std::vector<std::string>{"SIMULATOR"});
  EXPECT_EQ(r.birthYear, 1985);
  EXPECT_EQ(r.birthMonth, 1);
  EXPECT_EQ(r.birthDay, 1);
  ASSERT_EQ(r.extras.size(), 1u);
  EXPECT_EQ(r.extras[0].first, "color_bg");
  EXPECT_EQ(r.extras[0].second, "9B30FF");
}

TEST(AdPresenter, ALaterScenesPresenterStepsAsideForTheFirst) {
  Presentador fx;
  fx.Load("uno");
  fx.Step();
  const std::uint64_t first = fx.P().gameObject().Id();
  fx.engine.LoadScene("dos");
  fx.Step(2);
  EXPECT_EQ(fx.engine.FindAll<AdPresenter>().size(), 1u);
  EXPECT_EQ(fx.P().gameObject().Id(), first);
}

TEST(AdPresenter, WithAdvertsOffNothingShowsButTheLinesAreWritten) {
  Presentador fx;
  fx.prefs.SetInt("MuestraPubli", 0);
  fx.Load("uno");
  fx.Step(2);
  fx.P().MuestraBanner();
  fx.P().MuestraCompleto();
  fx.Step();
  EXPECT_TRUE(fx.Logged("Muestra Banner"));
  EXPECT_TRUE(fx.Logged("Completo banner"));
  EXPECT_EQ(fx.P().bannerView, 0u);
  EXPECT_EQ(fx.ads.Showing(), "none");
  // Loaded anyway: only showing depends on the switch.
  EXPECT_TRUE(fx.ads.IsLoaded(fx.P().interstitial));
}

TEST(AdPresenter, TheSwitchIsReadOnEveryRequestAndHidingStillHidesAnEarlierBanner) {
  Presentador fx;
  fx.Load("uno");
  fx.Step();
  fx.P().MuestraBanner();
  fx.Step();
  EXPECT_TRUE(fx.ads.BannerVisible());
  fx.prefs.SetInt("MuestraPubli", 0);
  fx.P().OcultaTodos();
  EXPECT_TRUE(fx.Logged("Oculta banner"));
  EXPECT_FALSE(fx.ads.BannerVisible());
  fx.P().MuestraBanner();
  EXPECT_FALSE(fx.ads.BannerVisible());
  fx.prefs.SetInt("MuestraPubli", 1);
  fx.P().MuestraBanner();
  EXPECT_TRUE(fx.ads.BannerVisible());
}

TEST(AdPresenter, AFullScreenAdvertShowsOnceLoadedAndTheNextIsAskedForWhenItCloses) {
  Presentador fx;
  fx.ads.SetMode(Mode::NotReady);
  fx.Load("uno");
  fx.Step();
  fx.P().MuestraCompleto();
  EXPECT_TRUE(fx.Logged("Interstitial is not ready yet."));
  fx.P().ShowRewardBasedVideo();
  EXPECT_TRUE(fx.Logged("Reward based video ad is not ready yet."));
  EXPECT_EQ(fx.ads.Showing(), "none");
  fx.ads.SetMode(Mode::Ready);
  fx.Step();
  const engine::AdId first = fx.P().interstitial;
  fx.P().MuestraCompleto();
  fx.Step();
  EXPECT_TRUE(fx.Logged("HandleInterstitialOpened event received"));
  // On show, it cannot be shown a second time.
  fx.P().MuestraCompleto();
  EXPECT_EQ(fx.Count("HandleInterstitialOpened event received"), 1);
  fx.ads.Finish();
  fx.Step(2);
  EXPECT_TRUE(fx.Logged("HandleInterstitialClosed event received"));
  EXPECT_NE(fx.P().interstitial, first);
  EXPECT_TRUE(fx.ads.IsLoaded(fx.P().interstitial));
}

TEST(AdPresenter, FailuresAreLoggedWithTheNetworksMessageAndNotRetried) {
  Presentador fx;
  fx.ads.SetMode(Mode::Fail);
  fx.Load("uno");
  fx.StepSeconds(2.5);
  EXPECT_TRUE(fx.Logged("HandleInterstitialFailedToLoad event received with message: scripted failure"));
  EXPECT_TRUE(fx.Logged("HandleFailedToReceiveAd event received with message: scripted failure"));
  fx.ads.SetMode(Mode::Ready);
  fx.P().MuestraBanner();
  fx.P().MuestraCompleto();
  fx.Step(2);
  EXPECT_FALSE(fx.ads.BannerVisible());
  EXPECT_TRUE(fx.Logged("Interstitial is not ready yet."));
  fx.ads.SetMode(Mode::Fail);
  fx.P().MuestraVideo();
  fx.Step();
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoFailedToLoad event received with message: scripted failure"));
}

TEST(AdPresenter, TheRewardedVideoShowsOnArrivalAndItsRewardIsOnlyNoted) {
  Presentador fx;
  fx.Load("uno");
  fx.Step();
  fx.P().MuestraVideo();
  EXPECT_TRUE(fx.Logged("Completo video"));
  fx.Step(2);
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoLoaded event received."));
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoOpened event received"));
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoStarted event received"));
  fx.ads.Leave();
  fx.ads.Finish();
  fx.Step();
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoLeftApplication event received"));
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoRewarded event received for 10 coins"));
  EXPECT_TRUE(fx.Logged("HandleRewardBasedVideoClosed event received"));
  EXPECT_FALSE(fx.prefs.HasKey("Monedas"));
}

TEST(AdPresenter, AGonePresenterHearsNothingMore) {
  Presentador fx;
  fx.ads.SetMode(Mode::NotReady);
  fx.Load("uno");
  fx.Step();
  fx.engine.Destroy(fx.P().gameObject());
  fx.Step();
  fx.ads.SetMode(Mode::Ready);  // answers the waiting loads: nobody is there to hear
  fx.Step();
  EXPECT_FALSE(fx.Logged("HandleInterstitialLoaded event received."));
}

}  // namespace
