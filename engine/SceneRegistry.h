#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Builds one scene's objects into the engine.
using SceneBuilder = std::function<void(Engine&)>;

// The scene order: every scene the game can load, by name and by index.
class SceneRegistry {
 public:
  void Add(std::string name, SceneBuilder builder);
  std::size_t Count() const { return scenes_.size(); }
  std::optional<std::size_t> IndexOf(std::string_view name) const;
  const std::string& NameAt(std::size_t index) const { return scenes_.at(index).name; }
  const SceneBuilder& BuilderAt(std::size_t index) const { return scenes_.at(index).builder; }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<Entry> scenes_;
};

}  // namespace engine
