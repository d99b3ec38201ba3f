#include "menukit/LevelUnlocker.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "menukit/Constants.h"

const engine::MessageTableBase* LevelUnlocker::Messages() const {
  static const engine::MessageTable<LevelUnlocker> table{{"unlock", &LevelUnlocker::unlock}};
  return &table;
}

void LevelUnlocker::Start() {
  const int current = static_cast<int>(engine().CurrentSceneIndex().value_or(0));
  if (levelText) levelText->text = "Unlock level: " + std::to_string(current);
  if (current < Constants::getMaxLevel(prefs())) {
    if (levelText) levelText->color = {0.0f, 0.0f, 1.0f, 1.0f};
    engine().Destroy(gameObject());
  }
}

void LevelUnlocker::unlock() {
  const int next = static_cast<int>(engine().CurrentSceneIndex().value_or(0)) + 1;
  Constants::setMaxLevel(prefs(), next);
  log().Trace("unlock" + std::to_string(next));
  engine().Destroy(gameObject());
}
