#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameOptions.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/SceneRegistry.h"

namespace app {

// Makes the store's backend once the engine's log exists, so the backend can report into it.
using PrefsBackendFactory = std::function<std::unique_ptr<engine::PrefsBackend>(engine::Log&)>;

// The desktop store: prefs.sqlite3 in `folder`. With no folder at all (no home folder to
// put one in), a store in memory only, and one error line saying so.
PrefsBackendFactory SqliteStoreIn(std::filesystem::path folder);

// One run of the game, whatever drives its frames (headless runner, window, browser): the
// scene order, the preference store and the engine, wired together and set up from the
// command line.
class GameSession {
 public:
  GameSession(engine::SceneRegistry scenes, const GameOptions& options, PrefsBackendFactory store);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return engine_; }
  engine::PrefStore& prefs() { return prefs_; }

  // The device's preferred language ("en-GB"; "" when unknown), used when the options hold none.
  void SetDeviceLanguage(std::string tag) { deviceLanguage_ = std::move(tag); }

  // Opens and loads the store, then builds `scene`. Set the log's sink first to see what
  // the store says. False when the scene is not in the scene order.
  bool Start(std::string_view scene);
  // The end of a clean quit: saves the store. False (logged) when it could not be saved.
  bool Finish();

 private:
  engine::SceneRegistry scenes_;
  PrefsBackendFactory makeStore_;
  std::string deviceLanguage_;
  // Declared before the engine so it outlives it: behaviours' OnDestroy hooks may still
  // save while the engine tears down.
  std::unique_ptr<engine::PrefsBackend> backend_;
  engine::PrefStore prefs_;
  engine::Engine engine_{scenes_, prefs_};
};

}  // namespace app
