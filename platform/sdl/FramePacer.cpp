#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <limits>

namespace platform {

bool FramePacer::Slowed() const {
  // The first frames are all drawn: they are the ones that tell whether vsync waits.
  return calm_ && !probing_ && settings_.calmDrawEvery > 1 && motion_ < settings_.calmMotionBelow;
}

bool FramePacer::ShouldDraw() const { return !Slowed() || frames_ % settings_.calmDrawEvery == 0; }

double FramePacer::Speed(int pixels, int screenHeight, double seconds) {
  if (pixels <= 0 || screenHeight <= 0) return 0.0;
  if (seconds <= 0.0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(pixels) / static_cast<double>(screenHeight) / seconds;
}

void FramePacer::FrameEnded(double now, bool drew, bool swapped) {
  const double period = 1.0 / settings_.hz;
  swapped = swapped && drew;
  if (swapped && probing_ && lastSwappedEnd_) {
    intervals_.push_back(now - *lastSwappedEnd_);
    if (static_cast<int>(intervals_.size()) >= settings_.probeFrames) {
      // The median, so a slow first frame or two (a scene being built) does not count.
      std::nth_element(intervals_.begin(), intervals_.begin() + static_cast<long>(intervals_.size() / 2),
                       intervals_.end());
      pacing_ = intervals_[intervals_.size() / 2] < 1.0 / settings_.throttledBelowHz;
      probing_ = false;
      intervals_.clear();
    }
  }
  // A frame that was not swapped did not wait for the screen either: it is always paced.
  waitNext_ = pacing_ || !swapped;
  if (waitNext_) {
    // Frames are due one period apart; after a stall the pace starts again from now
    // rather than catching up with a burst.
    nextStart_ = lastEnd_ ? std::max(nextStart_ + period, now) : now + period;
    if (nextStart_ > now + period) nextStart_ = now + period;
  } else {
    nextStart_ = now;
  }
  lastEnd_ = now;
  if (swapped) lastSwappedEnd_ = now;
  ++frames_;
  if (drew) ++drawn_;
}

std::optional<double> FramePacer::WaitUntil() const {
  if (!waitNext_) return std::nullopt;
  return nextStart_;
}

}  // namespace platform
