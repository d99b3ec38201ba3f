#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// What a deployment chooses: addresses and identifiers. Each setting is declared once with
// its default and a one-line meaning; settings.toml in the data folder and environment
// variables (ZUDUVO_ followed by the name in capitals) override the defaults.
class Settings {
 public:
  struct Declaration {
    std::string name;
    std::string defaultValue;
    std::string meaning;
  };

  void Declare(Declaration declaration);
  // The value in force, or "" for an undeclared name.
  const std::string& Get(std::string_view name) const;
  // Overrides a declared setting; an undeclared name is refused with a log line.
  bool Override(std::string_view name, std::string value, Log& log, std::string_view source);
  const std::vector<Declaration>& Declarations() const { return declarations_; }

 private:
  std::vector<Declaration> declarations_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
