#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The random generator's seed when the command line gives none, so headless runs repeat.
inline constexpr std::uint64_t kDefaultSeed = 1;

// How the game binary was asked to run: the command line, read once at start.
struct GameOptions {
  bool help = false;
  bool headless = false;
  bool vsync = true;                       // window: wait for the screen between frames
  std::filesystem::path dataDir;           // empty: the platform's default data folder
  std::optional<std::string> scene;        // start here instead of the first scene
  std::optional<std::string> scriptFile;   // headless: the play script ("-" or none: standard input)
  std::uint64_t seed = kDefaultSeed;
  int screenWidth = 720;
  int screenHeight = 1280;
  float dpi = 320.0f;
  float frameTime = 1.0f / 60.0f;          // headless: seconds per frame
  double clockOffset = 0.0;                // seconds added to the wall clock the game reads
  std::optional<double> startUtc;          // headless: the clock at the start (default: the real now)
  std::optional<std::filesystem::path> recordFile;  // window: write the play as a play script here
};

// The options, or why the command line is not valid.
struct ParsedOptions {
  GameOptions options;
  std::string error;  // empty when the command line is valid
};

// Reads the arguments after the program name. Each flag takes its value as the next
// argument or after '=' (--seed=7); a flag given twice keeps the last value.
ParsedOptions ParseGameOptions(std::span<const std::string_view> args);

// The --help text.
std::string GameUsage();

}  // namespace app
