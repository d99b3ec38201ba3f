#include "platform/web/PersistedPrefsBackend.h"

#include <utility>

#include "engine/Log.h"

namespace platform {

PersistedPrefsBackend::PersistedPrefsBackend(std::unique_ptr<engine::PrefsBackend> inner, Persist persist,
                                             engine::Log& log, StoreAccess access)
    : inner_(std::move(inner)), persist_(std::move(persist)), log_(log), access_(access) {}

engine::PrefMap PersistedPrefsBackend::Load() {
  if (access_ == StoreAccess::Unreadable) {
    // What is in the page's memory is not the saved game: saving it would replace it.
    if (!told_) {
      log_.Error("store: the saved game could not be read from the browser's storage; this page saves nothing");
      notices_.push_back({engine::StoreNotice::Kind::Unreadable, "the browser's storage could not be read", {},
                          {}, false});
    }
    told_ = true;
    return {};
  }
  engine::PrefMap rows = inner_->Load();
  if (access_ == StoreAccess::OtherPage) {
    if (!told_) {
      log_.Error("store: another tab of the game has the saved game open; this page shows it and saves nothing");
      notices_.push_back({engine::StoreNotice::Kind::ReadOnly, "another tab of the game has it open", {}, {}, false});
    }
    told_ = true;
    return rows;
  }
  if (!missingTold_ && storeMissing_ && storeMissing_()) {
    missingTold_ = true;
    log_.Error("store: the browser keeps the record of the saved game but not the game itself; the backups may hold it");
    notices_.push_back({engine::StoreNotice::Kind::Missing, "the saved game is gone from the browser's storage", {}, {},
                        false});
  }
  // Opening may have set up a new file, repaired a damaged one or moved it aside.
  persist_();
  return rows;
}

bool PersistedPrefsBackend::Save(const engine::PrefChanges& changes) {
  if (!Writes()) {
    log_.Error("store: not saved, this page does not hold the saved game");
    return false;
  }
  if (!inner_->Save(changes)) return false;
  if (!changes.Empty()) persist_();
  return true;
}

void PersistedPrefsBackend::CopyFailed(const std::string& cause) {
  log_.Error("store: a save could not be copied to the browser's storage (" + cause +
             "); the last copy it took is kept, the page tries again");
  if (copyFailureTold_) return;
  copyFailureTold_ = true;
  const bool full = cause.find("full") != std::string::npos;
  notices_.push_back({engine::StoreNotice::Kind::NotSaved, "the browser's storage did not take the save (" + cause + ")",
                      {}, {}, full});
}

bool PersistedPrefsBackend::Readable() const {
  return access_ != StoreAccess::Unreadable && inner_->Readable();
}

bool PersistedPrefsBackend::ReadOnly() const { return access_ == StoreAccess::OtherPage || inner_->ReadOnly(); }

std::vector<engine::StoreNotice> PersistedPrefsBackend::TakeNotices() {
  std::vector<engine::StoreNotice> notices = std::exchange(notices_, {});
  if (access_ == StoreAccess::Unreadable) return notices;
  for (engine::StoreNotice& notice : inner_->TakeNotices()) {
    // A file path means nothing to a player on a phone: the notice points to the backups.
    notice.keptCopy.clear();
    notices.push_back(std::move(notice));
  }
  if (access_ == StoreAccess::OtherPage && !closedTold_ && otherTabClosed_ && otherTabClosed_()) {
    closedTold_ = true;
    notices.push_back({engine::StoreNotice::Kind::OtherTabClosed, "the other tab has closed", {}, {}, false});
  }
  return notices;
}

void PersistedPrefsBackend::Checkpoint() {
  // The page's store has no write-ahead log to fold in: a checkpoint changes no file to copy.
  if (Writes()) inner_->Checkpoint();
}

bool PersistedPrefsBackend::MakeDailyCopy() {
  if (!Writes() || !inner_->MakeDailyCopy()) return false;
  persist_();
  return true;
}

std::vector<engine::StoreCopy> PersistedPrefsBackend::Copies() {
  return access_ == StoreAccess::Unreadable ? std::vector<engine::StoreCopy>{} : inner_->Copies();
}

bool PersistedPrefsBackend::RestoreCopy(const std::string& id) {
  if (!Writes()) return false;
  const bool restored = inner_->RestoreCopy(id);
  // Even a failed restore may have kept a copy of the store first.
  persist_();
  return restored;
}

}  // namespace platform
