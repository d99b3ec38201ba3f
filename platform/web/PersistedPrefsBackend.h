#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PrefStore.h"

namespace engine {
class Log;
}

namespace platform {

// Who may write the page's saved game.
enum class StoreAccess {
  Own,         // this page: it reads, saves and copies the store to lasting storage
  OtherPage,   // another tab of the game has it: this page shows it and saves nothing
  Unreadable,  // the browser's storage could not be read: nothing is written over it
};

// The page's store: another backend (the SQLite file in the page's memory) whose every
// change is handed on at once to `persist`, which copies the files to the browser's lasting
// storage. Changes are a save that wrote something, a restored or new backup copy, and a
// load (which may set up or repair the file). Without Own access nothing is written or
// persisted, and the store says why.
class PersistedPrefsBackend : public engine::PrefsBackend {
 public:
  using Persist = std::function<void()>;

  PersistedPrefsBackend(std::unique_ptr<engine::PrefsBackend> inner, Persist persist, engine::Log& log,
                        StoreAccess access = StoreAccess::Own);

  engine::PrefMap Load() override;
  bool Save(const engine::PrefChanges& changes) override;
  bool Readable() const override;
  bool ReadOnly() const override;
  std::vector<engine::StoreNotice> TakeNotices() override;
  void Checkpoint() override;
  bool MakeDailyCopy() override;
  std::vector<engine::StoreCopy> Copies() override;
  bool RestoreCopy(const std::string& id) override;
  void NoticeShown(const engine::StoreNotice& notice) override { inner_->NoticeShown(notice); }

  // A copy to the browser's lasting storage failed (or was never answered): the save is only
  // in the page's memory (and the copy for a closed tab, when it fit). Told once.
  void CopyFailed(const std::string& cause);
  // What the page's script found: the saved game's record without its store; the tab that
  // held the saved game has closed.
  void WatchPage(std::function<bool()> storeMissing, std::function<bool()> otherTabClosed) {
    storeMissing_ = std::move(storeMissing);
    otherTabClosed_ = std::move(otherTabClosed);
  }

 private:
  bool Writes() const { return access_ == StoreAccess::Own; }

  std::unique_ptr<engine::PrefsBackend> inner_;
  Persist persist_;
  engine::Log& log_;
  StoreAccess access_;
  bool told_ = false;
  bool copyFailureTold_ = false;
  bool missingTold_ = false;
  bool closedTold_ = false;
  std::function<bool()> storeMissing_;
  std::function<bool()> otherTabClosed_;
  std::vector<engine::StoreNotice> notices_;
};

}  // namespace platform
