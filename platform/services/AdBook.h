#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/AdService.h"

namespace platform {

// The bookkeeping every advert provider shares: the adverts it was asked to create, where
// each one stands, and the events waiting to be delivered. Events are queued when they
// happen and delivered by Deliver (from the provider's Advance), so a listener is never
// called from inside the call that caused its event, and may create, load or destroy
// adverts while it runs.
class AdBook {
 public:
  enum class State { Idle, Loading, Loaded, Failed, Showing };
  struct Ad {
    engine::AdId id = 0;
    engine::AdFormat format = engine::AdFormat::Banner;
    std::string unitId;
    engine::AdListener listener;
    State state = State::Idle;
    bool visible = false;      // banner: asked to show
    float timer = 0.0f;        // provider's use: seconds left to load, seconds played
    std::size_t card = 0;      // provider's use: which picture it shows
    bool held = false;         // provider's use: loaded, but held back until the pace allows it
    engine::AdRequest request; // the last request it was loaded with
  };

  engine::AdId Create(engine::AdFormat format, const std::string& unitId, engine::AdListener listener);
  void Destroy(engine::AdId id);
  Ad* Find(engine::AdId id);
  const Ad* Find(engine::AdId id) const;
  std::vector<Ad>& Ads() { return ads_; }
  const std::vector<Ad>& Ads() const { return ads_; }

  // Queues an event for the advert's listener.
  void Post(engine::AdId id, engine::AdEvent event);
  // Queues a video-ads ending for its callback.
  void PostVideo(engine::VideoCallback callback, engine::VideoResult result);
  // Delivers what was queued before this call; what listeners queue waits for the next one.
  void Deliver();

 private:
  std::vector<Ad> ads_;
  std::deque<std::pair<engine::AdId, engine::AdEvent>> events_;
  std::deque<std::pair<engine::VideoCallback, engine::VideoResult>> videos_;
  engine::AdId next_ = 1;
};

}  // namespace platform
