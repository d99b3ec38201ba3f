#include "platform/services/ScriptedAdService.h"

namespace platform {

using Kind = engine::AdEvent::Kind;
using State = AdBook::State;

engine::AdId ScriptedAdService::Create(engine::AdFormat format, const std::string& unitId, engine::AdListener listener) {
  return book_.Create(format, unitId, std::move(listener));
}

void ScriptedAdService::Answer(AdBook::Ad& ad) {
  if (mode_ == Mode::Ready) {
    ad.state = State::Loaded;
    book_.Post(ad.id, {Kind::Loaded});
  } else if (mode_ == Mode::Fail) {
    ad.state = State::Failed;
    book_.Post(ad.id, {Kind::FailedToLoad, "scripted failure"});
  }
}

void ScriptedAdService::Load(engine::AdId id, const engine::AdRequest& request) {
  lastRequest_ = request;
  AdBook::Ad* ad = book_.Find(id);
  if (!ad || ad->state == State::Showing) return;
  ad->request = request;
  ad->state = State::Loading;
  Answer(*ad);
}

bool ScriptedAdService::IsLoaded(engine::AdId id) const {
  const AdBook::Ad* ad = book_.Find(id);
  return ad && ad->state == State::Loaded;
}

void ScriptedAdService::Show(engine::AdId id) {
  AdBook::Ad* ad = book_.Find(id);
  if (!ad) return;
  if (ad->format == engine::AdFormat::Banner) {
    ad->visible = true;
    return;
  }
  if (ad->state != State::Loaded || showing_ != 0 || serviceVideoShowing_) return;
  ad->state = State::Showing;
  showing_ = id;
  book_.Post(id, {Kind::Opened});
  if (ad->format == engine::AdFormat::RewardedVideo) book_.Post(id, {Kind::Started});
}

void ScriptedAdService::Hide(engine::AdId id) {
  if (AdBook::Ad* ad = book_.Find(id)) ad->visible = false;
}

bool ScriptedAdService::IsReady(std::string_view) const {
  return mode_ == Mode::Ready && showing_ == 0 && !serviceVideoShowing_;
}

void ScriptedAdService::ShowVideo(const std::string&, engine::VideoCallback onResult) {
  if (mode_ == Mode::Fail) {
    book_.PostVideo(std::move(onResult), engine::VideoResult::Failed);
    return;
  }
  if (mode_ == Mode::NotReady || showing_ != 0 || serviceVideoShowing_) return;  // never answers
  serviceVideo_ = std::move(onResult);
  serviceVideoShowing_ = true;
}

bool ScriptedAdService::Advance(const engine::Input&, float) {
  book_.Deliver();
  return false;
}

void ScriptedAdService::SetMode(Mode mode) {
  mode_ = mode;
  for (AdBook::Ad& ad : book_.Ads()) {
    if (ad.state == State::Loading) Answer(ad);
  }
}

void ScriptedAdService::End(bool watched) {
  if (serviceVideoShowing_) {
    serviceVideoShowing_ = false;
    book_.PostVideo(std::move(serviceVideo_), watched ? engine::VideoResult::Finished : engine::VideoResult::Skipped);
    serviceVideo_ = nullptr;
    return;
  }
  AdBook::Ad* ad = book_.Find(showing_);
  showing_ = 0;
  if (!ad) return;
  ad->state = State::Idle;
  if (watched && ad->format == engine::AdFormat::RewardedVideo) {
    book_.Post(ad->id, {Kind::Rewarded, {}, 10.0, "coins"});
  }
  book_.Post(ad->id, {Kind::Closed});
}

void ScriptedAdService::Finish() { End(true); }
void ScriptedAdService::Skip() { End(false); }

void ScriptedAdService::Leave() {
  if (showing_ != 0) {
    book_.Post(showing_, {Kind::LeftApplication});
    return;
  }
  for (const AdBook::Ad& ad : book_.Ads()) {
    if (ad.format == engine::AdFormat::Banner && ad.visible && ad.state == State::Loaded) {
      book_.Post(ad.id, {Kind::Opened});
      book_.Post(ad.id, {Kind::LeftApplication});
      book_.Post(ad.id, {Kind::Closed});
    }
  }
}

std::string ScriptedAdService::Showing() const {
  if (serviceVideoShowing_) return "service video";
  const AdBook::Ad* ad = book_.Find(showing_);
  if (!ad) return "none";
  return ad->format == engine::AdFormat::Interstitial ? "interstitial" : "video";
}

bool ScriptedAdService::BannerVisible() const {
  for (const AdBook::Ad& ad : book_.Ads()) {
    if (ad.format == engine::AdFormat::Banner && ad.visible && ad.state == State::Loaded) return true;
  }
  return false;
}

}  // namespace platform
