#include "engine/Sequence.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

void detail::WaitAwaiter::await_suspend(Sequence::Handle h) {
  auto& promise = h.promise();
  promise.wait.kind = kind;
  promise.wait.condition = std::move(condition);
  promise.wait.until = 0.0;
  promise.wait.frame = 0;
  if (promise.time) {
    promise.wait.frame = promise.time->FrameCount();
    if (kind == SequenceWait::Kind::GameTime) promise.wait.until = promise.time->GameTime() + seconds;
    if (kind == SequenceWait::Kind::RealTime) promise.wait.until = promise.time->RealTime() + seconds;
  }
}

bool SequenceRunner::Ready(const SequenceWait& wait, Phase phase, const Time& time) {
  using Kind = SequenceWait::Kind;
  if (wait.kind == Kind::EndOfFrame) return phase == Phase::EndOfFrame;
  if (phase != Phase::Frame) return false;
  switch (wait.kind) {
    case Kind::NextFrame:
      // Started during this frame's updates, it would otherwise resume in the same frame.
      return time.FrameCount() > wait.frame;
    case Kind::GameTime:
      return time.GameTime() >= wait.until;
    case Kind::RealTime:
      return time.RealTime() >= wait.until;
    case Kind::Condition:
      return !wait.condition || wait.condition();
    case Kind::EndOfFrame:
      break;
  }
  return false;
}

void SequenceRunner::Start(Sequence sequence, const Time& time) {
  if (!sequence.Valid()) return;
  sequence.Promise().time = &time;
  sequence.Resume();
  if (sequence.Promise().error) std::rethrow_exception(sequence.Promise().error);
  if (sequence.Done()) return;
  (resuming_ ? starting_ : running_).push_back(std::move(sequence));
}

void SequenceRunner::Resume(Phase phase, const Time& time) {
  resuming_ = true;
  std::exception_ptr error;
  // Index loop: a resumed sequence may start others, which land in `starting_`.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Sequence& s = running_[i];
    if (s.Done() || !Ready(s.Promise().wait, phase, time)) continue;
    s.Resume();
    if (s.Promise().error) {
      error = s.Promise().error;  // the sequence is finished; the others wait for the next pass
      break;
    }
  }
  resuming_ = false;
  // Tidied before the error goes on, so the runner stays whole for its owner.
  running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Sequence& s) { return s.Done(); }),
                 running_.end());
  for (Sequence& s : starting_) running_.push_back(std::move(s));
  starting_.clear();
  if (error) std::rethrow_exception(error);
}

}  // namespace engine
