#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Color.h"
#include "engine/Gui.h"
#include "engine/UiLayout.h"
#include "platform/services/AdBook.h"

namespace engine {
struct Texture;
}

namespace platform {

// One house advert: the game's own offer (rate the game, the maker's other games) and the
// link it opens.
struct HouseAdCard {
  std::string title;
  std::string text;
  std::string action;  // the label of the button that opens the link
  std::string url;
  std::shared_ptr<engine::Texture> art;
  engine::Color color{0.3f, 0.5f, 0.9f, 1.0f};
};

struct HouseAdTimings {
  float loadSeconds = 1.0f;        // how long every load takes to answer
  float failRate = 0.0f;           // share of loads that fail, 0..1
  float videoSeconds = 15.0f;      // a rewarded video's length
  float skipAfterSeconds = 5.0f;   // when a video may be skipped
  float retrySeconds = 10.0f;      // the video-ads service tries again this long after a failure
  // Full-screen adverts at a pace a child's game can keep: none is ready before this many
  // seconds of the run have passed, nor sooner than the gap after the last one shown. 0: no
  // pacing (every load answers after its load time).
  float firstInterstitialSeconds = 0.0f;
  float interstitialGapSeconds = 0.0f;
};

// An advertising network that needs no network: house adverts drawn with the game's own
// GUI over everything else. A banner strip along the top of the screen; full-screen cards
// with a close button; rewarded "videos" that play for a set time with a countdown, can be
// skipped after a while and show a close button once watched. Load times and failures come
// from the timings, so a test can make every load slow or fail. While a full-screen advert
// is up it takes the player's input (the back key closes or skips it).
//
//   HouseAdService ads(timings, cards, seed, [&](const std::string& url) { opener.Open(url); });
//   engine.SetAdService(&ads);
class HouseAdService final : public engine::AdService {
 public:
  using LinkOpener = std::function<void(const std::string&)>;

  HouseAdService(HouseAdTimings timings, std::vector<HouseAdCard> cards, std::uint32_t seed, LinkOpener openLink);
  // Seconds until a full-screen advert may be ready (0: it may be now).
  float UntilInterstitial() const { return untilInterstitial_; }

  engine::AdId Create(engine::AdFormat format, const std::string& unitId, engine::AdListener listener) override;
  void Load(engine::AdId ad, const engine::AdRequest& request) override;
  bool IsLoaded(engine::AdId ad) const override;
  void Show(engine::AdId ad) override;
  void Hide(engine::AdId ad) override;
  void Destroy(engine::AdId ad) override;
  bool IsReady(std::string_view placement) const override;
  void ShowVideo(const std::string& placement, engine::VideoCallback onResult) override;
  bool Advance(const engine::Input& input, float realSeconds) override;
  void Draw(engine::Gui& gui) const override;
  float BannerHeight() const override;

  // Where things are, in GUI pixels (from the top-left) of the current screen.
  struct Layout {
    engine::GuiRect screen, banner, card, art, title, text, action, close, skip, countdown, progress, videoAction;
    float scale = 1.0f;  // the UI's scale: screen pixels per reference pixel
    bool landscape = false;  // laid out for a turned screen: the art beside the texts
  };
  // On a screen of this size with no safe-area insets.
  Layout LayoutFor(float width, float height) const;
  // The banner where `withBanner` puts it; the cards in `ui` (laid out with no banner).
  Layout LayoutFor(const engine::UiLayout& withBanner, const engine::UiLayout& ui) const;

 private:
  enum class Covering { None, Interstitial, Video, ServiceVideo };
  struct OnScreen {
    Covering kind = Covering::None;
    engine::AdId ad = 0;
    std::size_t card = 0;
    float elapsed = 0.0f;
    bool watched = false;
  };

  bool Fails();
  std::size_t NextCard();
  void FinishLoads(float dt);
  // Ends what covers the screen: closed after watching, or skipped early.
  void Close(bool watched);
  void Open(const HouseAdCard& card, engine::AdId ad);
  void DrawBanner(engine::Gui& gui, const Layout& l) const;
  void DrawCard(engine::Gui& gui, const Layout& l) const;
  void DrawVideo(engine::Gui& gui, const Layout& l) const;
  const HouseAdCard& Card(std::size_t i) const;

  HouseAdTimings timings_;
  std::vector<HouseAdCard> cards_;
  std::minstd_rand random_;
  LinkOpener openLink_;
  AdBook book_;
  OnScreen onScreen_;
  engine::VideoCallback serviceCallback_;
  // The video-ads service keeps one video loaded for its placement.
  AdBook::State serviceVideo_ = AdBook::State::Loading;
  float serviceTimer_ = 0.0f;
  // Seconds until a full-screen advert may be ready again; a load finishing before then waits.
  float untilInterstitial_ = 0.0f;
  std::size_t serviceCard_ = 0;
  std::size_t nextCard_ = 0;
  bool bannerPressed_ = false;
  Layout layout_ = LayoutFor(720.0f, 1280.0f);  // of the screen the last Advance saw
};

}  // namespace platform
