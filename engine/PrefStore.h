#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

// One stored value: a 32-bit int, a 32-bit float or a string.
using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// What one save hands to the backend: the keys that changed since the last save.
struct PrefChanges {
  bool clearedAll = false;              // every stored key goes first
  PrefMap written;                      // then these are set
  std::set<std::string> deleted;        // and these removed
  bool Empty() const { return !clearedAll && written.empty() && deleted.empty(); }
};

// Something that happened to the saved game that the player must hear about once.
struct StoreNotice {
  enum class Kind {
    Unreadable,   // the saved game could not be read (locked, disk, full disk); nothing is saved
    ReadOnly,     // it was read but cannot be written; this run does not save
    Salvaged,     // it was damaged: the readable rows went into a fresh store
    StartedAfresh,  // it was damaged and nothing in it could be read
    ForeignLog,   // a write-ahead log that belonged to another store was set aside
    Recovered,    // a saved game that could not be read is read now; play continues from it
    Restored,     // a backup copy replaced the saved game
    NotSaved,     // a save failed (the disk is full); the game keeps the changes and retries
    CopyNotMade,  // today's backup copy could not be written (the disk is full)
    Locked,       // a save was refused because another program holds the saved game
    Missing,      // the saved game's record is there but its store is gone (the page)
    OtherTabClosed,  // the tab that held the saved game has closed: a reload lets this one save
  };
  Kind kind = Kind::Unreadable;
  std::string cause;                  // why, in plain words ("the disk is full")
  std::string keptCopy;               // where the original was kept, when it was moved aside
  std::vector<std::string> dropped;   // the keys that could not be salvaged
  bool diskFull = false;
};

// One backup copy of the store, with what it holds so a player can recognise it.
struct StoreCopy {
  std::string id;     // what RestoreCopy takes (the file name on desktop)
  std::string date;   // when it was made, "YYYY-MM-DD"
  PrefMap values;
  std::int64_t order = 0;  // made after every copy with a lower one (0: made before copies were numbered)
};

// Where the store lives between runs (an SQLite file on desktop, memory in tests).
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  // Everything stored. A backend that finds its storage damaged recovers by itself (logging
  // why) and returns what it could salvage; one that cannot read it now says so through
  // Readable() and must not be written until a later Load reads it.
  virtual PrefMap Load() = 0;
  // Makes the changes durable, all or none. Returns false (and logs) when it could not.
  virtual bool Save(const PrefChanges& changes) = 0;
  // False after a Load that could not read what is stored (as opposed to finding nothing).
  virtual bool Readable() const { return true; }
  // True after a Load that could read the store but will not be able to write it.
  virtual bool ReadOnly() const { return false; }
  // What the last Load found that the player must be told; each notice is handed over once.
  virtual std::vector<StoreNotice> TakeNotices() { return {}; }
  // Folds the journal back into the store and empties it (idle moments, a clean exit).
  virtual void Checkpoint() {}
  // Backup copies: makes today's copy when there is none yet; lists them, newest first;
  // replaces the store with one of them (keeping a copy of what it replaces).
  virtual bool MakeDailyCopy() { return false; }
  virtual std::vector<StoreCopy> Copies() { return {}; }
  virtual bool RestoreCopy(const std::string& /*id*/) { return false; }
  // The player has seen a notice: one kept across runs (a salvage) need not come back.
  virtual void NoticeShown(const StoreNotice& /*notice*/) {}
};

// The game's persistent preference store: a typed map under case-sensitive keys, kept in
// memory; Save() makes every change since the last save durable at once.
class PrefStore {
 public:
  explicit PrefStore(PrefsBackend* backend = nullptr, Log* log = nullptr)
      : backend_(backend), log_(log) {}

  // Replaces the map with what the backend holds and forgets pending changes.
  void Load();
  // When the last load could not read the store: tries again, and when it reads now the map
  // becomes what is stored (this run's unsaved changes, made on defaults, are dropped). True
  // when the stored game is in the map now.
  bool RetryLoad();
  // False while the stored game could not be read: nothing is written then.
  bool Readable() const { return readable_; }
  // True when the store was read but cannot be written this run.
  bool ReadOnly() const { return readOnly_; }
  // Called once a frame with the running time: retries an unread store every few seconds
  // and folds the journal into the store once saves have paused.
  void Tick(double realSeconds);
  // What the player must be told about the saved game; each notice once.
  std::vector<StoreNotice> TakeNotices();
  bool HasNotices() const { return !notices_.empty(); }
  // The player has seen this notice (see PrefsBackend::NoticeShown).
  void NoticeShown(const StoreNotice& notice);
  // Clean exit: folds the journal into the store.
  void Checkpoint();
  // After a late read (RetryLoad) the scene still holds what it read from the defaults:
  // every write is dropped until the scene is built again. The engine asks whether a reload
  // is wanted (once) and says when a scene has been built.
  bool TakeSceneReload();
  void SceneBuilt();

  // Backup copies (see PrefsBackend).
  bool MakeDailyCopy();
  std::vector<StoreCopy> Copies();
  // Restores a copy and reloads the map from it.
  bool RestoreCopy(const std::string& id);

  bool HasKey(std::string_view key) const;
  // A key stored with another type reads as the default, like an absent one.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  const PrefValue* Find(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the pending changes through the backend; true when they are durable (or there
  // were none). On failure the changes stay pending for the next save.
  bool Save();
  bool HasPendingChanges() const { return !pending_.Empty(); }

  const PrefMap& All() const { return values_; }

 private:
  void Set(std::string_view key, PrefValue value);
  bool DropsWrite(std::string_view key);  // true (logged once) while held for a reload

  void TakeBackendNotices();
  void Report(const std::string& line) const;

  PrefsBackend* backend_ = nullptr;
  Log* log_ = nullptr;
  PrefMap values_;
  PrefChanges pending_;
  bool readable_ = true;
  bool readOnly_ = false;
  bool refusalLogged_ = false;
  std::vector<StoreNotice> notices_;
  double now_ = 0.0;
  double lastRetry_ = 0.0;
  double lastSave_ = 0.0;
  bool savedSinceCheckpoint_ = false;
  bool heldForReload_ = false;
  bool reloadWanted_ = false;
  bool dropLogged_ = false;
};

// Text form of a value for logs and checks: ints in decimal, floats shortest round-trip.
std::string PrefValueText(const PrefValue& value);
std::string_view PrefTypeName(const PrefValue& value);  // "int", "float" or "string"

}  // namespace engine
