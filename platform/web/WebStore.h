#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/PrefStore.h"
#include "platform/web/FlushQueue.h"
#include "platform/web/PersistedPrefsBackend.h"

namespace engine {
class Log;
}

namespace platform {

// The page's saved game: the SQLite store in the page's memory (its data folder is mounted
// from IndexedDB by the page's script, platform/web/site/store.js, before main), kept as the
// desktop keeps it but with a rollback journal, and copied back to IndexedDB after every
// change. Each change first leaves a copy of the store file in localStorage, written at once,
// so a tab closed before IndexedDB has it still finds the save when the page opens again.
//
//   auto backend = platform::MakePageStore("/data/prefs.sqlite3", log);
std::unique_ptr<engine::PrefsBackend> MakePageStore(const std::filesystem::path& file, engine::Log& log);

// What the page's script found before the game started: whether this tab holds the saved
// game (no other tab of the game does) and could read it from IndexedDB.
StoreAccess PageStoreAccess();

// The copies of one page's store; the page's script reports each copy's end through it.
class WebStoreCopies {
 public:
  WebStoreCopies();
  ~WebStoreCopies();
  WebStoreCopies(const WebStoreCopies&) = delete;
  WebStoreCopies& operator=(const WebStoreCopies&) = delete;

  // After a change to the files: the copy for a closed tab, then a copy to IndexedDB.
  void Changed();
  // Called by the page's script when a copy to IndexedDB ended (or was given up on).
  static void Finished(bool ok, const std::string& cause = {});
  // Called by the page's script a while after a failed copy: one more try.
  static void Retry();
  // Told of each failed copy.
  void OnFailure(std::function<void(const std::string&)> told) { onFailure_ = std::move(told); }

  const FlushQueue& flushes() const { return flushes_; }

 private:
  FlushQueue flushes_;
  std::function<void(const std::string&)> onFailure_;
};

}  // namespace platform
