#include "platform/services/SettingsFile.h"

#include <cctype>
#include <cstdlib>

#include <toml++/toml.h>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace platform {

namespace {
std::string EnvName(const std::string& setting) {
  std::string name = "ZUDUVO_";
  for (char c : setting) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  }
  return name;
}
}  // namespace

void ApplySettingsOverrides(engine::Settings& settings, const std::filesystem::path& dataFolder, engine::Log& log) {
  const std::filesystem::path file = dataFolder / "settings.toml";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    try {
      const toml::table table = toml::parse_file(file.string());
      for (const auto& [key, node] : table) {
        const std::string name(key.str());
        if (const auto* value = node.as_string()) {
          settings.Override(name, value->get(), log, file.string());
        } else {
          log.Error("settings: \"" + name + "\" in " + file.string() + " is not a text value; ignored");
        }
      }
    } catch (const toml::parse_error& error) {
      log.Error("settings: " + file.string() + " does not parse (" + std::string(error.description()) +
                "); using the defaults");
    }
  }
  for (const engine::Settings::Declaration& d : settings.Declarations()) {
    if (const char* value = std::getenv(EnvName(d.name).c_str())) settings.Override(d.name, value, log, "environment");
  }
}

}  // namespace platform
