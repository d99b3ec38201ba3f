#include "menukit/ButtonToggle.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UiWidgets.h"
#include "menukit/SlidePanel.h"

namespace {

glm::vec3 Where(const engine::RectTransform& rect) { return glm::vec3(rect.Rect().Center(), 0.0f); }

}  // namespace

const engine::MessageTableBase* ButtonToggle::Messages() const {
  static const engine::MessageTable<ButtonToggle> table{{"selectIndex", &ButtonToggle::selectIndex}};
  return &table;
}

const engine::FieldTableBase* ButtonToggle::Fields() const {
  using T = ButtonToggle;
  static const engine::FieldTable<T> table{
      {"m_selectedIndex", &T::m_selectedIndex},
      {"selectedButton", std::function<std::string(const T&)>([](const T& t) {
         return t.selectedButton ? t.selectedButton->gameObject().Name() : std::string("null");
       })},
      {"buttons", std::function<std::string(const T&)>(
                      [](const T& t) { return engine::FieldText(static_cast<int>(t.buttons.size())); })},
      {"K_BUTTON_PRESS", &T::K_BUTTON_PRESS}};
  return &table;
}

void ButtonToggle::Start() {
  K_BUTTON_PRESS = 0.0f;
  lastTick_ = -1;
  if (!useButtonToggle) {
    SetEnabled(false);
    return;
  }
  selectIndex(0);
  m_rectTransform = gameObject().GetComponent<engine::RectTransform>();
  if (m_rectTransform) m_orgPos = Where(*m_rectTransform);
}

void ButtonToggle::selectIndex(int i) {
  if (selectedButton) selectedButton->normalTint = unselectedColor;
  if (i >= 0 && i < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(i)]) {
    selectedButton = buttons[static_cast<std::size_t>(i)];
  }
  if (selectedButton) selectedButton->normalTint = selectedColor;
}

bool ButtonToggle::AtRest() const {
  // A sliding panel knows best whether it is in place; any other only stands still.
  if (const auto* slide = gameObject().GetComponent<SlidePanel>()) return slide->AtHome();
  return !m_rectTransform || Where(*m_rectTransform) == m_orgPos;
}

bool ButtonToggle::Covered(const engine::Button& button) const {
  const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const glm::vec2 centre = rect->Rect().Center();
  const engine::GameObject* top = engine().eventSystem().WidgetAt(centre.x, centre.y);
  // The button's own label counts as the button.
  for (const engine::GameObject* o = top; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    if (o == &button.gameObject()) return false;
  }
  return true;
}

void ButtonToggle::Update() {
  if (!AtRest()) return;
  // Real time: the pause menu's buttons answer while the game stands still.
  // Once a frame however many groups listen, so the cooldown lasts its 0.1 s.
  if (time().FrameCount() != lastTick_) {
    lastTick_ = time().FrameCount();
    K_BUTTON_PRESS -= time().UnscaledDeltaTime();
  }
  const int count = static_cast<int>(buttons.size());
  const bool select = input().ButtonDown("SelectButton");
  const bool prev = input().ButtonDown("PrevButton");
  const bool next = input().ButtonDown("NextButton");
  if (!select && !prev && !next) return;
  // Under an open panel the group waits: the keys belong to the panel's own group.
  if (selectedButton && Covered(*selectedButton)) return;
  if (select) {
    if (K_BUTTON_PRESS <= 0.0f) {
      K_BUTTON_PRESS = kCooldown;
      if (selectedButton) {
        log().Trace("ButtonToggle:PRESS");
        engine().eventSystem().Click(selectedButton->gameObject());
      }
    } else {
      log().Trace("m_buttonPress " + engine::FieldText(K_BUTTON_PRESS));
    }
  }
  if (count > 0 && prev) {
    m_selectedIndex = m_selectedIndex - 1 < 0 ? count - 1 : m_selectedIndex - 1;
    selectIndex(m_selectedIndex);
  }
  if (count > 0 && next) {
    m_selectedIndex = m_selectedIndex + 1 >= count ? 0 : m_selectedIndex + 1;
    selectIndex(m_selectedIndex);
  }
}
