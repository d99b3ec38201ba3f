#include "menukit/DisableIfNoNextLevel.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

void DisableIfNoNextLevel::Start() {
  const std::size_t current = engine().CurrentSceneIndex().value_or(0);
  if (current + 1 >= engine().scenes().Count()) engine().Destroy(gameObject());
}
