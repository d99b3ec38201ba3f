#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Gui;
class Input;
class Log;

// The kinds of advert an advertising network serves.
enum class AdFormat { Banner, Interstitial, RewardedVideo };

// Who an advert request is for, as data: each network maps it to its own request.
struct AdRequest {
  std::vector<std::string> testDevices;
  int birthYear = 0;  // 0: no birthday given
  int birthMonth = 0;
  int birthDay = 0;
  bool childDirected = false;  // treat the request as for a child audience
  std::vector<std::pair<std::string, std::string>> extras;
};

// What a network reports about one advert.
struct AdEvent {
  enum class Kind { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };
  Kind kind = Kind::Loaded;
  std::string message{};     // FailedToLoad: the network's reason
  double rewardAmount = 0.0;  // Rewarded
  std::string rewardType{};  // Rewarded
};

// How a video shown through the video-ads service ended.
enum class VideoResult { Failed, Skipped, Finished };

using AdId = std::uint64_t;  // 0: no advert
using AdListener = std::function<void(const AdEvent&)>;
using VideoCallback = std::function<void(VideoResult)>;

// The advertising network and the video-ads service as the game sees them. Nothing here
// blocks: loads and shows answer later, through the listener or callback, and always from
// Advance on the main thread, never from inside the call that caused them.
class AdService {
 public:
  virtual ~AdService() = default;

  // An advert of `format` for the unit id; its events go to `listener` until Destroy.
  virtual AdId Create(AdFormat format, const std::string& unitId, AdListener listener) = 0;
  virtual void Load(AdId ad, const AdRequest& request) = 0;
  virtual bool IsLoaded(AdId ad) const = 0;
  // A banner appears on its strip; an interstitial or video covers the screen until closed.
  virtual void Show(AdId ad) = 0;
  virtual void Hide(AdId ad) = 0;
  // Forgets the advert: no event reaches its listener any more.
  virtual void Destroy(AdId ad) = 0;

  // The video-ads service: whether a video is ready for the placement ("" = the default one),
  // and showing it; `onResult` is called once, unless the service never answers.
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void ShowVideo(const std::string& placement, VideoCallback onResult) = 0;

  // Once a frame, before the game updates: advances the service's clock by `realSeconds`,
  // lets it read the player's input and delivers its events. True while an advert covers
  // the screen: the game then gets no input this frame.
  virtual bool Advance(const Input& input, float realSeconds) = 0;
  // Once a frame, after the game's own GUI: draws what the service shows on top of it.
  virtual void Draw(Gui& /*gui*/) const {}
  // The height of the strip along the top of the layout column the service draws its banner
  // over, in reference pixels of the layout (see UiLayout); 0 while no banner shows. The
  // game's UI is laid out below it.
  virtual float BannerHeight() const { return 0.0f; }
};

// No network at all: every load fails (on the next frame) and no video is ever ready.
class NoAdService final : public AdService {
 public:
  AdId Create(AdFormat format, const std::string& unitId, AdListener listener) override;
  void Load(AdId ad, const AdRequest& request) override;
  bool IsLoaded(AdId) const override { return false; }
  void Show(AdId) override {}
  void Hide(AdId) override {}
  void Destroy(AdId ad) override;
  bool IsReady(std::string_view) const override { return false; }
  void ShowVideo(const std::string& placement, VideoCallback onResult) override;
  bool Advance(const Input& input, float realSeconds) override;

 private:
  struct Ad {
    AdId id = 0;
    AdListener listener;
  };
  std::vector<Ad> ads_;
  std::deque<AdId> failing_;  // loads to refuse on the next frame
  std::deque<VideoCallback> videos_;
  AdId next_ = 1;
};

}  // namespace engine
