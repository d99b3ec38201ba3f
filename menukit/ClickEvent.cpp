#include "menukit/ClickEvent.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiWidgets.h"
#include "menukit/AudioVolume.h"

namespace {

void CollectButtons(engine::GameObject& o, std::vector<engine::Button*>& out) {
  for (engine::Transform* child : o.transform().Children()) {
    engine::GameObject& c = child->gameObject();
    if (engine::Button* b = c.GetComponent<engine::Button>()) out.push_back(b);
    CollectButtons(c, out);
  }
}

}  // namespace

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
  log().Write("ClickEvent");
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
}

const engine::FieldTableBase* ClickEvents::Fields() const {
  static const engine::FieldTable<ClickEvents> table{
      {"m_buttons", std::function<std::string(const ClickEvents&)>([](const ClickEvents& c) {
         return engine::FieldText(static_cast<int>(c.m_buttons.size()));
       })}};
  return &table;
}

void ClickEvents::Start() {
  m_buttons.clear();
  CollectButtons(gameObject(), m_buttons);
  for (engine::Button* button : m_buttons) {
    engine::GameObject& o = button->gameObject();
    o.AddComponent<ClickEvent>();
    auto& source = o.AddComponent<engine::AudioSource>();
    source.clip = ac;
    o.AddComponent<AudioVolume>();
  }
}
