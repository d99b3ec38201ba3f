#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;

// Builds a copy of a template object under `parent` (nullptr: at the root) and returns it.
using ObjectTemplate = std::function<GameObject&(Engine&, GameObject* parent)>;

// The resource folder: object templates the game registers by name at start-up, which
// behaviours load by that name (a level button, say) and copy into their scene.
class Resources {
 public:
  void AddTemplate(std::string name, ObjectTemplate make) { templates_[std::move(name)] = std::move(make); }
  // The template named `name`, or nullptr.
  const ObjectTemplate* FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ObjectTemplate, std::less<>> templates_;
};

}  // namespace engine
