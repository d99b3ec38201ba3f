#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Resources.h"

class ButtonToggle;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The level select: one button per scene after this one in the scene order, on pages of
// `nomPerRow` rows of `nomPerCol`, copied from the resource "Button". Levels beyond the
// highest open one ("MAX_LEVEL") are shown but cannot be pressed. Its focus group takes the
// page's buttons, then the ones it was wired with.
//
// Commands (onCommand): "LevelSelectNext", "LevelSelectPrev"; every word logs "levelIndex "
// with the page shown.
class LevelSelect : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "LevelSelect"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Awake() override;
  void onCommand(const std::string& str);

  const engine::ObjectTemplate* levelButton = nullptr;  // the resource "Button"
  glm::vec3 startPos{-80.0f, 130.0f, 0.0f};
  glm::vec3 offset{80.0f, 80.0f, 0.0f};
  int nomPerRow = 3;  // rows per page
  int nomPerCol = 3;  // buttons per row
  int levelIndex = 0; // the page shown
  int m_nomPages = 0;
  std::vector<engine::GameObject*> m_pages;
  bool useLockedButtons = true;
  ButtonToggle* m_buttonToggle = nullptr;
  std::vector<engine::Button*> m_orgButtons;

 private:
  engine::GameObject& BuildPage(int firstLevel);
  void ChangePage(int page);
};
