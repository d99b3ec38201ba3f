#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// One state of an animation state machine.
struct AnimatorState {
  std::string name;
  float length = 1.0f;     // seconds
  bool loop = true;
  std::string tag;
  std::string next;        // a state that does not loop moves here when it ends ("" = stay)
};

// An animation state machine: bool parameters, named states, and cross-fades whose
// length is a fraction of the target state's length.
class Animator : public Component {
 public:
  void AddBool(std::string name, bool value = false);
  void AddState(AnimatorState state);  // the first state added is the starting one
  bool HasBool(std::string_view name) const;
  bool HasState(std::string_view name) const;

  // An unknown parameter or state is our own wiring error: one log line, nothing else.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void CrossFade(std::string_view state, float normalizedTransition);
  void Play(std::string_view state);

  const std::string& CurrentState() const { return current_; }
  const std::string& CurrentTag() const;
  // Time in the current state as a fraction of its length (grows past 1 for loops).
  float NormalizedTime() const { return normalizedTime_; }
  bool InTransition() const { return transitionLeft_ > 0.0f; }
  const std::string& PreviousState() const { return previous_; }
  // How far the cross-fade into the current state has come, 0..1 (1 when none).
  float BlendWeight() const;
  const std::map<std::string, bool, std::less<>>& Bools() const { return bools_; }

  // Advances the clock of the current state and any cross-fade.
  void Advance(float dt);

 private:
  const AnimatorState* FindState(std::string_view name) const;

  std::map<std::string, bool, std::less<>> bools_;
  std::vector<AnimatorState> states_;
  std::string current_;
  std::string previous_;
  float normalizedTime_ = 0.0f;
  float transitionLength_ = 0.0f;  // seconds
  float transitionLeft_ = 0.0f;
};

}  // namespace engine
