#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdProviders.h"
#include "app/GameSession.h"
#include "app/RunServices.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "platform/headless/HeadlessRunner.h"

namespace sloppy {

// Where and how one game starts: the same as the game binary's
// `--headless --scene SCENE --seed SEED --start-utc START` from an empty data folder.
struct GameStart {
  std::uint64_t seed = 1;
  std::string scene = "Intro";
  double startUtc = 1'800'000'000.0;
  // The `#!` line of a script that replays this start in the game binary.
  std::string ScriptHeader() const;
};

// One whole game in this process, wired as the game binary wires a scripted run: the real
// scene order, the test adverts driven through "TestAds", the run's settings and services,
// and a store in memory whose saved state stays readable (what a killed game would keep).
class SloppyGame {
 public:
  SloppyGame(const GameStart& start, const std::filesystem::path& dataFolder);
  ~SloppyGame();
  SloppyGame(const SloppyGame&) = delete;
  SloppyGame& operator=(const SloppyGame&) = delete;

  // Runs one script line (input runs frames, checks and store edits run none). A line the
  // parser refuses is a failed result.
  platform::HeadlessRunner::Result Run(std::string_view line);

  engine::Engine& engine() { return session_.engine(); }
  const engine::PrefStore& prefs() { return session_.prefs(); }
  // What the last save made durable: all a crash or a killed tab would leave.
  const engine::PrefMap& Saved() const { return saved_.Stored(); }
  long long Frames() const { return runner_->FramesRun(); }
  double GameSeconds() const { return static_cast<double>(Frames()) * runner_->FrameTime(); }
  bool Quit() { return engine().QuitRequested(); }
  // The log lines written since the last call.
  std::vector<engine::Log::Line> TakeNewLines();

 private:
  engine::MemoryPrefsBackend saved_;
  app::GameSession session_;
  std::unique_ptr<app::RunServices> services_;
  app::AdProviders ads_;
  std::unique_ptr<platform::HeadlessRunner> runner_;
  std::size_t logRead_ = 0;
};

// A field of a live behaviour, read as the script's `expect-field OBJECT.FIELD` reads it:
// the object by name (or the first behaviour of that class), the first of its behaviours
// that has the field.
std::optional<std::string> ReadField(const engine::Engine& engine, std::string_view object, std::string_view field);
// The same as a whole number; nothing when absent or not a number.
std::optional<long long> ReadNumberField(const engine::Engine& engine, std::string_view object,
                                         std::string_view field);
// A stored whole number; nothing when absent or not an int.
std::optional<long long> StoredInt(const engine::PrefMap& map, std::string_view key);

}  // namespace sloppy
