#include "menukit/SlidePanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

const engine::FieldTableBase* SlidePanel::Fields() const {
  static const engine::FieldTable<SlidePanel> table{
      {"shown", std::function<std::string(const SlidePanel&)>(
                    [](const SlidePanel& s) { return engine::FieldText(s.shown_); })}};
  return &table;
}

void SlidePanel::Prepare() {
  prepared_ = true;
  home_ = transform().LocalPosition();
  shown_ = startsIn ? 1.0f : 0.0f;
  Place();
}

void SlidePanel::Start() {
  animator_ = gameObject().GetComponent<engine::Animator>();
  if (!prepared_) Prepare();
}

void SlidePanel::Update() {
  const bool in = animator_ && animator_->Enabled() && animator_->GetBool("SlideOut");
  const float target = in ? 1.0f : 0.0f;
  if (shown_ != target) {
    const float step = seconds > 0.0f ? time().UnscaledDeltaTime() / seconds : 1.0f;
    shown_ = in ? std::min(1.0f, shown_ + step) : std::max(0.0f, shown_ - step);
  }
  Place();
}

void SlidePanel::Place() {
  const float eased = shown_ * shown_ * (3.0f - 2.0f * shown_);
  const glm::vec2 off = hiddenOffset * (1.0f - eased);
  transform().SetLocalPosition(home_ + glm::vec3(off, 0.0f));
}
