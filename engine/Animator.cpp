#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Animator::AddBool(std::string name, bool value) { bools_[std::move(name)] = value; }

void Animator::AddState(AnimatorState state) {
  if (states_.empty()) current_ = state.name;
  states_.push_back(std::move(state));
}

bool Animator::HasBool(std::string_view name) const { return bools_.find(name) != bools_.end(); }
bool Animator::HasState(std::string_view name) const { return FindState(name) != nullptr; }

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (const AnimatorState& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    engine().log().Error("Animator on \"" + gameObject().Name() + "\": no parameter \"" + std::string(name) + "\"");
    return;
  }
  it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    engine().log().Error("Animator on \"" + gameObject().Name() + "\": no parameter \"" + std::string(name) + "\"");
    return false;
  }
  return it->second;
}

void Animator::CrossFade(std::string_view state, float normalizedTransition) {
  const AnimatorState* target = FindState(state);
  if (!target) {
    engine().log().Error("Animator on \"" + gameObject().Name() + "\": no state \"" + std::string(state) + "\"");
    return;
  }
  previous_ = current_;
  current_ = target->name;
  normalizedTime_ = 0.0f;
  transitionLength_ = std::max(normalizedTransition, 0.0f) * target->length;
  transitionLeft_ = transitionLength_;
}

void Animator::Play(std::string_view state) {
  CrossFade(state, 0.0f);
}

const std::string& Animator::CurrentTag() const {
  static const std::string none;
  const AnimatorState* s = FindState(current_);
  return s ? s->tag : none;
}

float Animator::BlendWeight() const {
  if (transitionLength_ <= 0.0f || transitionLeft_ <= 0.0f) return 1.0f;
  return 1.0f - transitionLeft_ / transitionLength_;
}

void Animator::Advance(float dt) {
  const AnimatorState* s = FindState(current_);
  if (!s) return;
  transitionLeft_ = std::max(0.0f, transitionLeft_ - dt);
  normalizedTime_ += s->length > 0.0f ? dt / s->length : 1.0f;
  if (!s->loop && normalizedTime_ >= 1.0f && !s->next.empty() && s->next != current_) {
    if (HasState(s->next)) {
      CrossFade(s->next, 0.25f);
    } else {
      // A wiring error, said once: the state then stays, rather than logging every frame.
      const std::string next = s->next;
      for (AnimatorState& state : states_) {
        if (state.name == current_) state.next.clear();
      }
      CrossFade(next, 0.25f);
    }
  }
}

}  // namespace engine
