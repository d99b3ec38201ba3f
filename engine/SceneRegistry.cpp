#include "engine/SceneRegistry.h"

namespace engine {

void SceneRegistry::Add(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

std::optional<std::size_t> SceneRegistry::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace engine
