#include "engine/Time.h"

#include <algorithm>

namespace engine {

int Time::BeginFrame(float realSeconds) {
  realSeconds = std::max(realSeconds, 0.0f);
  unscaledDeltaTime_ = realSeconds;
  deltaTime_ = realSeconds * timeScale_;
  gameTime_ += deltaTime_;
  realTime_ += realSeconds;
  ++frameCount_;
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  while (fixedAccumulator_ >= fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double(fixedDeltaTime_));
  return steps;
}

}  // namespace engine
