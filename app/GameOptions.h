#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// The random generator's seed when the command line gives none, so headless runs repeat.
inline constexpr std::uint64_t kDefaultSeed = 1;

// How the game binary was asked to run: the command line, read once at start.
struct GameOptions {
  bool help = false;
  bool headless = false;
  bool vsync = true;                       // window: wait for the screen between frames
  bool fullScale = false;                  // window: the 3D pass at the screen's size, whatever the quality
  std::filesystem::path dataDir;           // empty: the platform's default data folder
  std::optional<std::string> scene;        // start here instead of the first scene
  std::optional<std::string> scriptFile;   // the play script ("-": standard input); headless with none: standard input
  std::uint64_t seed = kDefaultSeed;
  int screenWidth = 720;
  int screenHeight = 1280;
  float dpi = 320.0f;
  bool dpiGiven = false;                   // --dpi was on the command line (the window reads its display's otherwise)
  float frameTime = 1.0f / 60.0f;          // scripted runs: seconds per frame
  double clockOffset = 0.0;                // seconds added to the wall clock the game reads
  std::optional<double> startUtc;          // scripted runs: the clock at the start (default: the real now)
  // --set NAME=VALUE, in order: settings for this run, over settings.toml and the environment.
  std::vector<std::pair<std::string, std::string>> settings;
  bool listBackups = false;                // print the backup copies and exit
  std::optional<int> restoreBackup;        // restore this copy (1 = newest) and exit
  std::optional<std::filesystem::path> recordFile;  // window: write the play as a play script here
  bool trace = false;                      // play: keep the trace lines (scripted runs always do)
  // --lang: the device's language for this run ("en", "es-ES"); without it play asks the
  // system and scripted runs read Spanish, so scripts repeat on every machine.
  std::optional<std::string> language;
};

// The options, or why the command line is not valid.
struct ParsedOptions {
  GameOptions options;
  std::string error;  // empty when the command line is valid
  std::vector<std::string> notes;  // flags that were given but not used, said on standard error
};

// Reads the arguments after the program name. Each flag takes its value as the next
// argument or after '=' (--seed=7); a flag given twice keeps the last value (--set adds one
// more setting each time), except --data-dir, which keeps the first.
ParsedOptions ParseGameOptions(std::span<const std::string_view> args);

// The --help text.
std::string GameUsage();

}  // namespace app
