#pragma once

#include <string>

#include "engine/AdService.h"
#include "platform/services/AdBook.h"

namespace platform {

// The advert provider of tests: it draws nothing and takes no input, and does what the test
// says. Loads succeed on the next frame (Ready), never answer (NotReady) or fail on the
// next frame (Fail); a full-screen advert or video on show stays open until the test says
// Finish (watched to the end: rewarded, then closed) or Skip (closed early, no reward).
//
//   ScriptedAdService ads;
//   engine.SetAdService(&ads);
//   ads.SetMode(ScriptedAdService::Mode::Fail);  // every load from now on fails
class ScriptedAdService final : public engine::AdService {
 public:
  enum class Mode { Ready, NotReady, Fail };

  engine::AdId Create(engine::AdFormat format, const std::string& unitId, engine::AdListener listener) override;
  void Load(engine::AdId ad, const engine::AdRequest& request) override;
  bool IsLoaded(engine::AdId ad) const override;
  void Show(engine::AdId ad) override;
  void Hide(engine::AdId ad) override;
  void Destroy(engine::AdId ad) override { book_.Destroy(ad); }
  bool IsReady(std::string_view placement) const override;
  void ShowVideo(const std::string& placement, engine::VideoCallback onResult) override;
  bool Advance(const engine::Input& input, float realSeconds) override;

  // From now on; Ready and Fail also answer the loads still waiting.
  void SetMode(Mode mode);
  Mode GetMode() const { return mode_; }
  // The advert or video on show ends: watched to the end, or skipped.
  void Finish();
  void Skip();
  // The player taps the advert on show (or the banner) and leaves for its link.
  void Leave();
  // What is on show, for checks: "none", "interstitial", "video", "service video".
  std::string Showing() const;
  bool BannerVisible() const;
  // The last request an advert was loaded with (child-directed, extras...).
  const engine::AdRequest& LastRequest() const { return lastRequest_; }

 private:
  void Answer(AdBook::Ad& ad);
  void End(bool watched);

  AdBook book_;
  Mode mode_ = Mode::Ready;
  engine::AdId showing_ = 0;
  engine::VideoCallback serviceVideo_;
  bool serviceVideoShowing_ = false;
  engine::AdRequest lastRequest_;
};

}  // namespace platform
