#include "platform/services/AdBook.h"

#include <algorithm>

namespace platform {

engine::AdId AdBook::Create(engine::AdFormat format, const std::string& unitId, engine::AdListener listener) {
  Ad ad;
  ad.id = next_++;
  ad.format = format;
  ad.unitId = unitId;
  ad.listener = std::move(listener);
  ads_.push_back(std::move(ad));
  return ads_.back().id;
}

void AdBook::Destroy(engine::AdId id) {
  std::erase_if(ads_, [id](const Ad& a) { return a.id == id; });
}

AdBook::Ad* AdBook::Find(engine::AdId id) {
  const auto it = std::find_if(ads_.begin(), ads_.end(), [id](const Ad& a) { return a.id == id; });
  return it == ads_.end() ? nullptr : &*it;
}

const AdBook::Ad* AdBook::Find(engine::AdId id) const {
  const auto it = std::find_if(ads_.begin(), ads_.end(), [id](const Ad& a) { return a.id == id; });
  return it == ads_.end() ? nullptr : &*it;
}

void AdBook::Post(engine::AdId id, engine::AdEvent event) { events_.emplace_back(id, std::move(event)); }

void AdBook::PostVideo(engine::VideoCallback callback, engine::VideoResult result) {
  videos_.emplace_back(std::move(callback), result);
}

void AdBook::Deliver() {
  auto events = std::move(events_);
  events_.clear();
  for (auto& [id, event] : events) {
    const Ad* ad = Find(id);
    if (!ad || !ad->listener) continue;  // destroyed meanwhile: nobody to tell
    // A copy: the listener may destroy its own advert.
    const engine::AdListener listener = ad->listener;
    listener(event);
  }
  auto videos = std::move(videos_);
  videos_.clear();
  for (auto& [callback, result] : videos) {
    if (callback) callback(result);
  }
}

}  // namespace platform
