#pragma once

#include <filesystem>

namespace engine {
class Log;
}

namespace platform {

// Where the game keeps its files: $XDG_DATA_HOME/zuduvo when XDG_DATA_HOME is an absolute
// path, else $HOME/.local/share/zuduvo (the home folder comes from the user database when
// HOME is unset). Empty when no home folder can be found at all.
std::filesystem::path DefaultDataFolder();

// Creates the folder and its parents if missing. False (with one error line) when the path
// cannot be made into a folder.
bool EnsureFolder(const std::filesystem::path& folder, engine::Log& log);

}  // namespace platform
