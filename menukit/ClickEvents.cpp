#include "menukit/ClickEvents.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiWidgets.h"
#include "menukit/AudioVolume.h"
#include "menukit/ClickEvent.h"

namespace {

void CollectButtons(engine::GameObject& o, std::vector<engine::Button*>& out) {
  for (engine::Transform* child : o.transform().Children()) {
    engine::GameObject& c = child->gameObject();
    if (engine::Button* b = c.GetComponent<engine::Button>()) out.push_back(b);
    CollectButtons(c, out);
  }
}

}  // namespace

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
