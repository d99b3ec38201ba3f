#pragma once

#include <string>
#include <string_view>

#include "engine/AdService.h"
#include "engine/Behaviour.h"

// Shows the game's adverts through the advertising network: the banner at the top of the
// screen, a full-screen advert between rooms and a rewarded video on request. One presenter
// lives for the whole run on "publicidadadmob"; a scene that brings another keeps the first.
// The rooms ask for adverts with named messages; "MuestraPubli" = 1 lets them show, read
// anew on each request.
class AdPresenter : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "AdPresenter"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows the banner, creating it on the first request.
  void MuestraBanner();
  // Hides the banner; full-screen adverts are left alone.
  void OcultaTodos();
  // Shows the full-screen advert if one has loaded.
  void MuestraCompleto();
  // Loads a rewarded video, shown as soon as it arrives.
  void MuestraVideo();

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowInterstitial();
  void ShowRewardBasedVideo();

  // Every request is built the same way: a test device, a birthday, child-directed
  // treatment and one extra.
  engine::AdRequest createAdRequest() const;

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  engine::AdId bannerView = 0;        // created on the first banner request; 0 = none yet
  engine::AdId interstitial = 0;      // loading or loaded; replaced after each one closes
  engine::AdId rewardBasedVideo = 0;  // the network's one rewarded video

 private:
  // Adverts show only while "MuestraPubli" is 1.
  bool Activada() const;
  engine::Sequence BannerTrasInicio();
  engine::AdListener Oyente(void (AdPresenter::*banner)(const engine::AdEvent&));
  void EventoBanner(const engine::AdEvent& e);
  void EventoInterstitial(const engine::AdEvent& e);
  void EventoVideo(const engine::AdEvent& e);
  const std::string& Unidad(std::string_view setting) const;
};
