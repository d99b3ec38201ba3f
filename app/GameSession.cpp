#include "app/GameSession.h"

#include "core/AvisoPartida.h"
#include "core/GameSettings.h"
#include "core/Idiomas.h"
#include "engine/MemoryPrefsBackend.h"
#include "platform/services/SqlitePrefsBackend.h"
#include "scenes/MenuKitContent.h"

namespace app {

PrefsBackendFactory SqliteStoreIn(std::filesystem::path folder) {
  return [folder = std::move(folder)](engine::Log& log) -> std::unique_ptr<engine::PrefsBackend> {
    if (folder.empty()) {
      log.Error("data folder: none found (no home folder); this run keeps the saved game in memory only");
      return std::make_unique<engine::MemoryPrefsBackend>();
    }
    return std::make_unique<platform::SqlitePrefsBackend>(folder / "prefs.sqlite3", log);
  };
}

GameSession::GameSession(engine::SceneRegistry scenes, const GameOptions& options, PrefsBackendFactory store)
    : scenes_(std::move(scenes)), makeStore_(std::move(store)), deviceLanguage_(options.language.value_or("")) {
  engine_.random().Seed(options.seed);
  engine_.SetClockOffset(options.clockOffset);
  engine_.input().SetScreen(options.screenWidth, options.screenHeight, options.dpi);
  ajustes::DeclareGameSettings(engine_.settings());
  scenes::AddMenuKitResources(engine_);
}

bool GameSession::Start(std::string_view scene) {
  backend_ = makeStore_ ? makeStore_(engine_.log()) : nullptr;
  // The engine holds on to this very store object, so it is refilled in place.
  prefs_ = engine::PrefStore(backend_.get(), &engine_.log());
  prefs_.Load();
  scenes::RestoreGraphicsQuality(engine_);
  idiomas::Aplica(engine_, idiomas::Elegido(prefs_, deviceLanguage_));
  // At most one backup copy a day, of a store that was read whole.
  prefs_.MakeDailyCopy();
  if (!scenes_.IndexOf(scene)) return false;
  // Settings are final by now (the settings file and the environment have been read).
  engine_.input().SetHoldTilt(ajustes::HoldTilt(engine_.settings()));
  engine_.input().FakeSafeInsets(ajustes::SafeArea(engine_.settings(), engine_.log()));
  // The player hears about the saved game in whatever scene is up.
  engine::GameObject& notice = engine_.CreateObject("AvisoPartida");
  notice.KeepAcrossLoads();
  notice.AddComponent<AvisoPartida>();
  engine_.LoadSceneNow(scene);
  return true;
}

bool GameSession::Finish() {
  // What the room keeps in memory (the main room's needs, the bedroom's rest) goes in first.
  engine_.Suspend();
  const bool saved = prefs_.Save();
  // A clean exit leaves no journal beside the store.
  prefs_.Checkpoint();
  return saved;
}

}  // namespace app
