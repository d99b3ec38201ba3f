#include "ads/AdPresenter.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "core/ClavesGuardadas.h"
#include "core/GameSettings.h"
#include "engine/Engine.h"

namespace {

using Kind = engine::AdEvent::Kind;

// A reward amount as the network gives it: whole numbers without a fraction.
std::string Cantidad(double amount) {
  char buffer[32];
  if (std::isfinite(amount) && amount == std::floor(amount) && std::abs(amount) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", amount);
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", amount);
  }
  return buffer;
}

}  // namespace

const engine::MessageTableBase* AdPresenter::Messages() const {
  static const engine::MessageTable<AdPresenter> table{{"MuestraBanner", &AdPresenter::MuestraBanner},
                                                       {"OcultaTodos", &AdPresenter::OcultaTodos},
                                                       {"MuestraCompleto", &AdPresenter::MuestraCompleto},
                                                       {"MuestraVideo", &AdPresenter::MuestraVideo}};
  return &table;
}

const engine::FieldTableBase* AdPresenter::Fields() const {
  using A = AdPresenter;
  using Reader = std::function<std::string(const A&)>;
  const auto id = [](engine::AdId A::*field) {
    return Reader([field](const A& a) { return std::to_string(a.*field); });
  };
  static const engine::FieldTable<A> table{
      {"bannerView", id(&A::bannerView)},
      {"interstitial", id(&A::interstitial)},
      {"rewardBasedVideo", id(&A::rewardBasedVideo)},
      // How many presenters the run holds: one, whatever the scenes brought.
      {"presenters", Reader([](const A& a) { return std::to_string(a.engine().FindAll<AdPresenter>().size()); })},
      {"interstitial.loaded", Reader([](const A& a) {
         return engine::FieldText(a.interstitial != 0 && a.engine().ads().IsLoaded(a.interstitial));
       })}};
  return &table;
}

// ---------------------------------------------------------------------------------------
// Life

void AdPresenter::Awake() {
  gameObject().KeepAcrossLoads();
  // A later scene that also holds the presenter brings a second one: the first stays.
  if (engine().FindAll<AdPresenter>().size() >= 2) engine().Destroy(gameObject());
  if (!prefs().HasKey(claves::MuestraPubli)) prefs().SetInt(claves::MuestraPubli, 1);
}

void AdPresenter::Start() {
  rewardBasedVideo = engine().ads().Create(engine::AdFormat::RewardedVideo, Unidad(ajustes::kAdUnitRewarded),
                                           Oyente(&AdPresenter::EventoVideo));
  StartSequence(BannerTrasInicio());
  // Loaded whatever the switch says: only showing it depends on the switch.
  RequestInterstitial();
}

void AdPresenter::OnDestroy() {
  // After this, the network has no way back into a presenter that is gone.
  for (engine::AdId* ad : {&bannerView, &interstitial, &rewardBasedVideo}) {
    if (*ad != 0) engine().ads().Destroy(*ad);
    *ad = 0;
  }
}

engine::Sequence AdPresenter::BannerTrasInicio() {
  co_await engine::WaitSeconds(2.0);
  MuestraBanner();
}

bool AdPresenter::Activada() const { return prefs().GetInt(claves::MuestraPubli, 0) == 1; }

const std::string& AdPresenter::Unidad(std::string_view setting) const { return engine().settings().Get(setting); }

engine::AdListener AdPresenter::Oyente(void (AdPresenter::*handler)(const engine::AdEvent&)) {
  // The presenter destroys its adverts when it goes, so no event outlives it.
  return [this, handler](const engine::AdEvent& e) { (this->*handler)(e); };
}

engine::AdRequest AdPresenter::createAdRequest() const {
  engine::AdRequest request;
  request.testDevices = {"SIMULATOR"};
  request.birthYear = 1985;
  request.birthMonth = 1;
  request.birthDay = 1;
  request.childDirected = true;
  request.extras = {{"color_bg", "9B30FF"}};
  return request;
}

// ---------------------------------------------------------------------------------------
// Messages

void AdPresenter::MuestraBanner() {
  log().Trace("Muestra Banner");
  if (bannerView == 0 && Activada()) RequestBanner();
  if (Activada() && bannerView != 0) engine().ads().Show(bannerView);
}

void AdPresenter::OcultaTodos() {
  log().Trace("Oculta banner");
  if (bannerView != 0) engine().ads().Hide(bannerView);
}

void AdPresenter::MuestraCompleto() {
  if (Activada()) ShowInterstitial();
  log().Trace("Completo banner");
}

void AdPresenter::MuestraVideo() {
  if (Activada()) RequestRewardBasedVideo();
  log().Trace("Completo video");
}

// ---------------------------------------------------------------------------------------
// Requests

void AdPresenter::RequestBanner() {
  engine::AdService& ads = engine().ads();
  bannerView = ads.Create(engine::AdFormat::Banner, Unidad(ajustes::kAdUnitBanner), Oyente(&AdPresenter::EventoBanner));
  ads.Load(bannerView, createAdRequest());
}

void AdPresenter::RequestInterstitial() {
  engine::AdService& ads = engine().ads();
  if (interstitial != 0) ads.Destroy(interstitial);
  interstitial = ads.Create(engine::AdFormat::Interstitial, Unidad(ajustes::kAdUnitInterstitial),
                            Oyente(&AdPresenter::EventoInterstitial));
  ads.Load(interstitial, createAdRequest());
}

void AdPresenter::RequestRewardBasedVideo() {
  if (rewardBasedVideo == 0) return;  // asked before the presenter started
  engine().ads().Load(rewardBasedVideo, createAdRequest());
}

void AdPresenter::ShowInterstitial() {
  if (interstitial != 0 && engine().ads().IsLoaded(interstitial)) {
    engine().ads().Show(interstitial);
  } else {
    log().Write("Interstitial is not ready yet.");
  }
}

void AdPresenter::ShowRewardBasedVideo() {
  if (rewardBasedVideo != 0 && engine().ads().IsLoaded(rewardBasedVideo)) {
    engine().ads().Show(rewardBasedVideo);
  } else {
    log().Write("Reward based video ad is not ready yet.");
  }
}

// ---------------------------------------------------------------------------------------
// Network events

void AdPresenter::EventoBanner(const engine::AdEvent& e) {
  switch (e.kind) {
    case Kind::Loaded: HandleAdLoaded(); break;
    case Kind::FailedToLoad: HandleAdFailedToLoad(e.message); break;
    case Kind::Opened: HandleAdOpened(); break;
    case Kind::Closed: HandleAdClosed(); break;
    case Kind::LeftApplication: HandleAdLeftApplication(); break;
    case Kind::Started:
    case Kind::Rewarded: break;  // a banner neither starts nor rewards
  }
}

void AdPresenter::EventoInterstitial(const engine::AdEvent& e) {
  switch (e.kind) {
    case Kind::Loaded: HandleInterstitialLoaded(); break;
    case Kind::FailedToLoad: HandleInterstitialFailedToLoad(e.message); break;
    case Kind::Opened: HandleInterstitialOpened(); break;
    case Kind::Closed: HandleInterstitialClosed(); break;
    case Kind::LeftApplication: HandleInterstitialLeftApplication(); break;
    case Kind::Started:
    case Kind::Rewarded: break;
  }
}

void AdPresenter::EventoVideo(const engine::AdEvent& e) {
  switch (e.kind) {
    case Kind::Loaded: HandleRewardBasedVideoLoaded(); break;
    case Kind::FailedToLoad: HandleRewardBasedVideoFailedToLoad(e.message); break;
    case Kind::Opened: HandleRewardBasedVideoOpened(); break;
    case Kind::Started: HandleRewardBasedVideoStarted(); break;
    case Kind::Rewarded: HandleRewardBasedVideoRewarded(e.rewardAmount, e.rewardType); break;
    case Kind::Closed: HandleRewardBasedVideoClosed(); break;
    case Kind::LeftApplication: HandleRewardBasedVideoLeftApplication(); break;
  }
}

void AdPresenter::HandleAdLoaded() { log().Trace("HandleAdLoaded event received."); }
void AdPresenter::HandleAdFailedToLoad(const std::string& message) {
  log().Write("HandleFailedToReceiveAd event received with message: " + message);
}
void AdPresenter::HandleAdOpened() { log().Trace("HandleAdOpened event received"); }
void AdPresenter::HandleAdClosed() { log().Trace("HandleAdClosed event received"); }
void AdPresenter::HandleAdLeftApplication() { log().Trace("HandleAdLeftApplication event received"); }

void AdPresenter::HandleInterstitialLoaded() { log().Trace("HandleInterstitialLoaded event received."); }
void AdPresenter::HandleInterstitialFailedToLoad(const std::string& message) {
  log().Write("HandleInterstitialFailedToLoad event received with message: " + message);
}
void AdPresenter::HandleInterstitialOpened() { log().Trace("HandleInterstitialOpened event received"); }
void AdPresenter::HandleInterstitialClosed() {
  log().Trace("HandleInterstitialClosed event received");
  RequestInterstitial();
}
void AdPresenter::HandleInterstitialLeftApplication() {
  log().Trace("HandleInterstitialLeftApplication event received");
}

void AdPresenter::HandleRewardBasedVideoLoaded() {
  log().Trace("HandleRewardBasedVideoLoaded event received.");
  ShowRewardBasedVideo();
}
void AdPresenter::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  log().Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}
void AdPresenter::HandleRewardBasedVideoOpened() { log().Trace("HandleRewardBasedVideoOpened event received"); }
void AdPresenter::HandleRewardBasedVideoStarted() { log().Trace("HandleRewardBasedVideoStarted event received"); }
void AdPresenter::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
  // Paid rewards come only from the rewarded video button; this one is only noted.
  log().Trace("HandleRewardBasedVideoRewarded event received for " + Cantidad(amount) + " " + type);
}
void AdPresenter::HandleRewardBasedVideoClosed() { log().Trace("HandleRewardBasedVideoClosed event received"); }
void AdPresenter::HandleRewardBasedVideoLeftApplication() {
  log().Trace("HandleRewardBasedVideoLeftApplication event received");
}
