#include "engine/PrefStore.h"

#include <charconv>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace engine {

namespace {
// How often an unread store is tried again, and how long saves must pause before the
// journal is folded into the store (seconds of running time).
constexpr double kRetrySeconds = 2.0;
constexpr double kIdleSeconds = 3.0;
}  // namespace

void PrefStore::Load() {
  values_ = backend_ ? backend_->Load() : PrefMap{};
  pending_ = PrefChanges{};
  heldForReload_ = false;
  reloadWanted_ = false;
  readable_ = !backend_ || backend_->Readable();
  readOnly_ = backend_ && backend_->ReadOnly();
  refusalLogged_ = false;
  TakeBackendNotices();
}

bool PrefStore::RetryLoad() {
  if (readable_) return true;
  lastRetry_ = now_;
  PrefMap stored = backend_->Load();
  // The player was told the store could not be read; a retry that fails again is no news.
  for (StoreNotice& notice : backend_->TakeNotices()) {
    if (notice.kind != StoreNotice::Kind::Unreadable) notices_.push_back(std::move(notice));
  }
  if (!backend_->Readable()) return false;
  values_ = std::move(stored);
  pending_ = PrefChanges{};
  readable_ = true;
  readOnly_ = backend_->ReadOnly();
  refusalLogged_ = false;
  Report("prefs: the saved game can be read now; play continues from it (changes made while it "
         "could not be read were not saved)");
  // What the scene holds was read from the defaults: until it is built again from the saved
  // game, whatever it writes would put those defaults over the real pet.
  heldForReload_ = true;
  reloadWanted_ = true;
  dropLogged_ = false;
  notices_.push_back({StoreNotice::Kind::Recovered, {}, {}, {}, false});
  return true;
}

void PrefStore::Tick(double realSeconds) {
  now_ = realSeconds;
  // Some backends learn of trouble later (a copy to lasting storage that failed).
  if (readable_ || readOnly_) TakeBackendNotices();
  if (!readable_ && now_ - lastRetry_ >= kRetrySeconds) RetryLoad();
  if (savedSinceCheckpoint_ && now_ - lastSave_ >= kIdleSeconds) Checkpoint();
}

void PrefStore::Checkpoint() {
  savedSinceCheckpoint_ = false;
  if (backend_ && readable_ && !readOnly_) backend_->Checkpoint();
}

std::vector<StoreNotice> PrefStore::TakeNotices() { return std::exchange(notices_, {}); }

void PrefStore::TakeBackendNotices() {
  if (!backend_) return;
  for (StoreNotice& notice : backend_->TakeNotices()) notices_.push_back(std::move(notice));
}

void PrefStore::Report(const std::string& line) const {
  if (log_) log_->Write(line);
}

bool PrefStore::MakeDailyCopy() {
  const bool made = backend_ && readable_ && !readOnly_ && !values_.empty() && backend_->MakeDailyCopy();
  TakeBackendNotices();  // a copy that could not be written is told
  return made;
}

void PrefStore::NoticeShown(const StoreNotice& notice) {
  if (backend_) backend_->NoticeShown(notice);
}

std::vector<StoreCopy> PrefStore::Copies() { return backend_ ? backend_->Copies() : std::vector<StoreCopy>{}; }

bool PrefStore::RestoreCopy(const std::string& id) {
  if (!backend_ || !readable_ || readOnly_) return false;
  // What this run holds and has not saved yet goes into the copy kept of the current store.
  Save();
  if (!backend_->RestoreCopy(id)) return false;
  Load();
  notices_.push_back({StoreNotice::Kind::Restored, {}, {}, {}, false});
  return true;
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

const PrefValue* PrefStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const PrefValue* value = Find(key);
  const auto* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
  return stored ? *stored : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  const PrefValue* value = Find(key);
  const auto* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  const PrefValue* value = Find(key);
  const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(fallback);
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool PrefStore::TakeSceneReload() { return std::exchange(reloadWanted_, false); }

void PrefStore::SceneBuilt() { heldForReload_ = false; }

bool PrefStore::DropsWrite(std::string_view key) {
  if (!heldForReload_) return false;
  if (!dropLogged_) {
    Report("prefs: a change made on the defaults after the saved game was read is dropped (\"" + std::string(key) +
           "\"); the scene reloads from the saved game first");
  }
  dropLogged_ = true;
  return true;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  if (DropsWrite(key)) return;
  std::string name(key);
  // A set after a delete of the same key is just a write: the upsert replaces the row.
  pending_.deleted.erase(name);
  pending_.written.insert_or_assign(name, value);
  values_.insert_or_assign(std::move(name), std::move(value));
}

void PrefStore::DeleteKey(std::string_view key) {
  if (DropsWrite(key)) return;
  std::string name(key);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  pending_.written.erase(name);
  // After a pending delete-all the row is going anyway; otherwise the backend may hold it
  // even when this map does not (for example before the first Load), so always say so.
  if (!pending_.clearedAll) pending_.deleted.insert(std::move(name));
}

void PrefStore::DeleteAll() {
  if (DropsWrite("*")) return;
  values_.clear();
  pending_ = PrefChanges{};
  pending_.clearedAll = true;
}

bool PrefStore::Save() {
  if (pending_.Empty()) return true;
  if (backend_ && !readable_) {
    // A store that could not be read is never written: its creature would be replaced by
    // this run's defaults. Try to read it instead; if that works, play continues from it.
    if (!refusalLogged_ && log_) {
      log_->Error("prefs: not saved: the saved game could not be read, so it is left as it is");
    }
    refusalLogged_ = true;
    RetryLoad();
    return false;
  }
  if (backend_ && readOnly_) {
    if (!refusalLogged_ && log_) log_->Error("prefs: not saved: the saved game is read-only in this run");
    refusalLogged_ = true;
    return false;
  }
  if (backend_ && !backend_->Save(pending_)) {
    TakeBackendNotices();
    return false;  // keep them for the next save
  }
  pending_ = PrefChanges{};
  lastSave_ = now_;
  savedSinceCheckpoint_ = true;
  return true;
}

std::string PrefValueText(const PrefValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_floating_point_v<T>) {
          return NumberText(v);
        } else {
          char buffer[32];
          auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
          return error == std::errc{} ? std::string(buffer, end) : std::string("?");
        }
      },
      value);
}

std::string_view PrefTypeName(const PrefValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

}  // namespace engine
