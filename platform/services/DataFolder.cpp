#include "platform/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {
std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  return {};
}
}  // namespace

std::filesystem::path DefaultDataFolder() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "zuduvo";
  }
  std::filesystem::path home = HomeFolder();
  if (home.empty()) return {};
  return home / ".local" / "share" / "zuduvo";
}

bool EnsureFolder(const std::filesystem::path& folder, engine::Log& log) {
  if (folder.empty()) {
    log.Error("data folder: no folder to use (no home folder found)");
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::error_code ignored;
  if (std::filesystem::is_directory(folder, ignored)) return true;
  std::string reason = error ? error.message() : std::string("a file of that name is in the way");
  log.Error("data folder: cannot create \"" + folder.string() + "\": " + reason);
  return false;
}

}  // namespace platform
