#pragma once

#include <filesystem>

namespace engine {
class Log;
class Settings;
}  // namespace engine

namespace platform {

// Applies overrides to the declared settings: first `settings.toml` in the data folder
// (top-level string keys named as the settings), then environment variables named ZUDUVO_
// and the setting's name in capitals. A file that does not parse is logged and ignored.
void ApplySettingsOverrides(engine::Settings& settings, const std::filesystem::path& dataFolder, engine::Log& log);

}  // namespace platform
