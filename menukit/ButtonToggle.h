#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// Keyboard and game-controller focus over a group of buttons: "PrevButton" and "NextButton"
// move the highlight round the group, "SelectButton" clicks the highlighted button. It
// listens only while its panel is at rest where it was built (not while it slides), and a
// group whose highlighted button is covered by an open panel leaves the keys alone.
// The highlight tints the button: `selectedColor` on the chosen one, `unselectedColor` on
// the one it leaves.
class ButtonToggle : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ButtonToggle"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  // Moves the highlight to buttons[i] when that is a button; leaves m_selectedIndex alone.
  void selectIndex(int i);

  std::vector<engine::Button*> buttons;
  engine::Button* selectedButton = nullptr;
  engine::Color unselectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color selectedColor{0.0f, 1.0f, 0.0f, 1.0f};
  int m_selectedIndex = 0;
  engine::RectTransform* m_rectTransform = nullptr;
  glm::vec3 m_orgPos{0.0f};
  bool useButtonToggle = true;
  // Seconds before the select key clicks again, shared by every group: one press serves
  // all of them.
  static inline float K_BUTTON_PRESS = 0.0f;
  static constexpr float kCooldown = 0.1f;

 private:
  bool AtRest() const;
  bool Covered(const engine::Button& button) const;
  static inline long lastTick_ = -1;  // the frame the cooldown last ran down in
};
