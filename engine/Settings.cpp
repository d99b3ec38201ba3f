#include "engine/Settings.h"

#include "engine/Log.h"

namespace engine {

void Settings::Declare(Declaration declaration) {
  values_[declaration.name] = declaration.defaultValue;
  for (Declaration& d : declarations_) {
    if (d.name == declaration.name) {
      d = std::move(declaration);
      return;
    }
  }
  declarations_.push_back(std::move(declaration));
}

const std::string& Settings::Get(std::string_view name) const {
  static const std::string none;
  auto it = values_.find(name);
  return it == values_.end() ? none : it->second;
}

bool Settings::Override(std::string_view name, std::string value, Log& log, std::string_view source) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    log.Error("settings: " + std::string(source) + " names an unknown setting \"" + std::string(name) + "\"");
    return false;
  }
  it->second = std::move(value);
  return true;
}

}  // namespace engine
