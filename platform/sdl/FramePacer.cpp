#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {

bool FramePacer::ShouldDraw() const {
  // The first frames are all drawn: they are the ones that tell whether vsync waits.
  if (!calm_ || probing_ || settings_.calmDrawEvery <= 1) return true;
  return frames_ % settings_.calmDrawEvery == 0;
}

void FramePacer::FrameEnded(double now, bool drew) {
  const double period = 1.0 / settings_.hz;
  if (drew && probing_ && lastDrawnEnd_) {
    intervals_.push_back(now - *lastDrawnEnd_);
    if (static_cast<int>(intervals_.size()) >= settings_.probeFrames) {
      // The median, so a slow first frame or two (a scene being built) does not count.
      std::nth_element(intervals_.begin(), intervals_.begin() + static_cast<long>(intervals_.size() / 2),
                       intervals_.end());
      pacing_ = intervals_[intervals_.size() / 2] < 1.0 / settings_.throttledBelowHz;
      probing_ = false;
      intervals_.clear();
    }
  }
  // A frame that was not drawn did not wait for the screen either: it is always paced.
  waitNext_ = pacing_ || !drew;
  if (waitNext_) {
    // Frames are due one period apart; after a stall the pace starts again from now
    // rather than catching up with a burst.
    nextStart_ = lastEnd_ ? std::max(nextStart_ + period, now) : now + period;
    if (nextStart_ > now + period) nextStart_ = now + period;
  } else {
    nextStart_ = now;
  }
  lastEnd_ = now;
  if (drew) lastDrawnEnd_ = now;
  ++frames_;
  if (drew) ++drawn_;
}

std::optional<double> FramePacer::WaitUntil() const {
  if (!waitNext_) return std::nullopt;
  return nextStart_;
}

}  // namespace platform
