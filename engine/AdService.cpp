#include "engine/AdService.h"

#include <algorithm>

namespace engine {

AdId NoAdService::Create(AdFormat, const std::string&, AdListener listener) {
  ads_.push_back({next_, std::move(listener)});
  return next_++;
}

void NoAdService::Load(AdId ad, const AdRequest&) { failing_.push_back(ad); }

void NoAdService::Destroy(AdId ad) {
  std::erase_if(ads_, [ad](const Ad& a) { return a.id == ad; });
}

void NoAdService::ShowVideo(const std::string&, VideoCallback onResult) { videos_.push_back(std::move(onResult)); }

bool NoAdService::Advance(const Input&, float) {
  // Taken out first: a listener may load again, and that answer belongs to the next frame.
  std::deque<AdId> failing;
  failing.swap(failing_);
  for (const AdId id : failing) {
    const auto it = std::find_if(ads_.begin(), ads_.end(), [id](const Ad& a) { return a.id == id; });
    if (it == ads_.end() || !it->listener) continue;
    const AdListener listener = it->listener;  // the listener may destroy its advert
    listener({AdEvent::Kind::FailedToLoad, "no advert service in this run"});
  }
  std::deque<VideoCallback> videos;
  videos.swap(videos_);
  for (VideoCallback& done : videos) {
    if (done) done(VideoResult::Failed);
  }
  return false;
}

}  // namespace engine
