#include "menukit/ClickEvent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiWidgets.h"

const engine::MessageTableBase* ClickEvent::Messages() const {
  static const engine::MessageTable<ClickEvent> table{{"OnPointerClick", &ClickEvent::OnPointerClick}};
  return &table;
}

void ClickEvent::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    // First in line: a click that closes the panel it sits on still sounds.
    button->onClick.insert(button->onClick.begin(), engine::UiBinding::To(*this, "OnPointerClick"));
  }
}

void ClickEvent::OnPointerClick() {
  log().Trace("ClickEvent");
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
}
