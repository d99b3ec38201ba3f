#include "menukit/LevelButton.h"

#include "engine/Engine.h"

const engine::MessageTableBase* LevelButton::Messages() const {
  static const engine::MessageTable<LevelButton> table{{"onClick", &LevelButton::onClick}};
  return &table;
}

const engine::FieldTableBase* LevelButton::Fields() const {
  static const engine::FieldTable<LevelButton> table{{"levelIndex", &LevelButton::levelIndex}};
  return &table;
}

void LevelButton::onClick() { engine().LoadScene(static_cast<std::size_t>(levelIndex)); }
