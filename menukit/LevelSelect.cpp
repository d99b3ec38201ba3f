#include "menukit/LevelSelect.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "menukit/ButtonToggle.h"
#include "menukit/Constants.h"
#include "menukit/LevelButton.h"

namespace {

void CollectButtons(engine::GameObject& o, std::vector<engine::Button*>& out) {
  for (engine::Transform* child : o.transform().Children()) {
    engine::GameObject& c = child->gameObject();
    if (engine::Button* b = c.GetComponent<engine::Button>()) out.push_back(b);
    CollectButtons(c, out);
  }
}

}  // namespace

const engine::MessageTableBase* LevelSelect::Messages() const {
  static const engine::MessageTable<LevelSelect> table{{"onCommand", &LevelSelect::onCommand}};
  return &table;
}

const engine::FieldTableBase* LevelSelect::Fields() const {
  static const engine::FieldTable<LevelSelect> table{{"levelIndex", &LevelSelect::levelIndex},
                                                      {"m_nomPages", &LevelSelect::m_nomPages}};
  return &table;
}

void LevelSelect::Awake() {
  levelButton = engine().resources().FindTemplate("Button");
  const int current = static_cast<int>(engine().CurrentSceneIndex().value_or(0));
  const int scenes = static_cast<int>(engine().scenes().Count());
  const int perPage = nomPerRow * nomPerCol;
  m_nomPages = 0;
  if (perPage > 0) {
    for (int n = scenes - current - 1; n > 0; n -= perPage) ++m_nomPages;
  }
  m_pages.clear();
  for (int p = 0; p < m_nomPages; ++p) {
    engine::GameObject& page = BuildPage(p * perPage + 1);
    if (p > 0) page.SetActive(false);
    m_pages.push_back(&page);
  }
  m_buttonToggle = gameObject().GetComponent<ButtonToggle>();
  if (m_buttonToggle) m_orgButtons = m_buttonToggle->buttons;
  // With no level after this scene there is no page to show: the group keeps its own buttons.
  if (!m_pages.empty()) ChangePage(0);
}

engine::GameObject& LevelSelect::BuildPage(int firstLevel) {
  engine::GameObject& page = engine().CreateObject("Page" + std::to_string(firstLevel), &gameObject());
  // A page fills the level select, so buttons sit relative to its middle.
  page.AddComponent<engine::RectTransform>().stretch = true;
  page.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  page.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (!levelButton) {
    log().Error("LevelSelect: there is no resource \"Button\" to make level buttons from");
    return page;
  }
  const int current = static_cast<int>(engine().CurrentSceneIndex().value_or(0));
  const int scenes = static_cast<int>(engine().scenes().Count());
  float y = startPos.y;
  for (int r = 0; r < nomPerRow; ++r) {
    float x = startPos.x;
    for (int c = 0; c < nomPerCol; ++c) {
      const int level = firstLevel + r * nomPerCol + c;
      if (level < scenes - current) {
        engine::GameObject& copy = (*levelButton)(engine(), &page);
        copy.SetName("Level" + std::to_string(level));
        if (auto* button = copy.GetComponent<engine::Button>()) {
          button->interactable = !(useLockedButtons && Constants::getMaxLevel(prefs()) < level);
        }
        if (auto* lb = copy.GetComponent<LevelButton>()) lb->levelIndex = level + current;
        if (auto* text = copy.GetComponentInChildren<engine::Text>(true)) text->text = std::to_string(level);
        x += offset.x;
        copy.transform().SetLocalPosition({x, y, startPos.z});
        copy.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      }
    }
    y += offset.y;
  }
  return page;
}

void LevelSelect::ChangePage(int page) {
  if (!m_buttonToggle || page < 0 || page >= static_cast<int>(m_pages.size())) return;
  std::vector<engine::Button*> buttons;
  CollectButtons(*m_pages[static_cast<std::size_t>(page)], buttons);
  buttons.insert(buttons.end(), m_orgButtons.begin(), m_orgButtons.end());
  m_buttonToggle->buttons = std::move(buttons);
}

void LevelSelect::onCommand(const std::string& str) {
  const int pages = static_cast<int>(m_pages.size());
  if (pages > 0 && (str == "LevelSelectNext" || str == "LevelSelectPrev")) {
    m_pages[static_cast<std::size_t>(levelIndex)]->SetActive(false);
    levelIndex += str == "LevelSelectNext" ? 1 : -1;
    if (levelIndex >= pages) levelIndex = 0;
    if (levelIndex < 0) levelIndex = pages - 1;
    m_pages[static_cast<std::size_t>(levelIndex)]->SetActive(true);
    ChangePage(levelIndex);
  }
  log().Trace("levelIndex " + std::to_string(levelIndex));
}
