#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PrefStore.h"
#include "platform/services/StoreFiles.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
class Log;
}

namespace platform {

// Keeps the preference store in one SQLite file (prefs.sqlite3 in the data folder), one
// row per key, each save one transaction holding only the changed rows. A file that is not
// a sound store of ours is never written to: it is moved aside (kept for inspection) and
// every row that can still be read and typed goes into a fresh store. A file that cannot be
// read right now (locked, full disk, I/O error) is not written at all until a later Load
// reads it; one in a folder that cannot be written is read and left alone.
//
// A write-ahead log that belongs to another store is recognised by the store's id, kept in
// the file header's user_version and rewritten by every save, so each commit in the log
// carries page 1 with the id: a log whose pages say another id is set aside, not replayed.
// Backup copies are prefs-copy-YYYY-MM-DD.sqlite3 beside the store, made by VACUUM INTO.
class SqlitePrefsBackend : public engine::PrefsBackend {
 public:
  // Returns the wall time; it names the moved-aside copies of a damaged file.
  using Clock = std::function<std::time_t()>;

  // `file` is the full path of the store; its folder is created when missing.
  // `vfs` names the SQLite VFS to use (empty: the default); tests inject faults through it.
  SqlitePrefsBackend(std::filesystem::path file, engine::Log& log, Clock clock = {},
                     std::string vfs = {});
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  engine::PrefMap Load() override;
  bool Save(const engine::PrefChanges& changes) override;
  bool Readable() const override { return readable_; }
  bool ReadOnly() const override { return readOnly_; }
  std::vector<engine::StoreNotice> TakeNotices() override;
  void Checkpoint() override;
  bool MakeDailyCopy() override;
  std::vector<engine::StoreCopy> Copies() override;
  bool RestoreCopy(const std::string& id) override;
  void NoticeShown(const engine::StoreNotice& notice) override;
  // A whole store file offered to replace this one before the first Load (the page's copy kept
  // for a closed tab): checked as a backup is, and put in place by one rename only when it is
  // exactly a store of ours; removed either way. True when it went in place.
  bool AdoptOffered(const std::filesystem::path& offered);

  // How a save is journalled while it is written. Desktop: a write-ahead log, its index in
  // memory shared between processes. The browser page's file system cannot share that
  // memory safely, so there the store keeps a rollback journal (left empty after each save,
  // so the store file alone is whole between saves).
  enum class Journal { WriteAheadLog, Rollback };
  // Chosen before the first Load.
  void UseJournal(Journal journal) { journal_ = journal; }

  const std::filesystem::path& File() const { return file_; }
  // Called after each step of a salvage or a restore that changes a file (tests stop a run
  // there, as a kill would).
  void OnFileStep(std::function<void(std::string_view step)> hook) { fileStep_ = std::move(hook); }
  // How many daily copies are kept, and apart from them how many copies made before a restore.
  static constexpr int kKeptCopies = 5;
  static constexpr int kKeptSafetyCopies = 5;

 private:
  enum class OpenResult { Ready, Damaged, Failed };

  // Opens the file read-only in effect (nothing is written yet), checks that it is a sound
  // store of ours and reads its rows. `reason` says what is wrong when it is not Ready.
  // With `readOnly` the file is opened for reading only (a folder that cannot be written).
  OpenResult OpenAndCheck(engine::PrefMap& rows, std::string& reason, bool readOnly = false);
  // The checks themselves, on any open database (the store, or a copy before a restore).
  OpenResult CheckStore(sqlite3* db, engine::PrefMap& rows, std::string& reason);
  // Reads whatever rows of a damaged file can still be read and typed.
  void Salvage(engine::PrefMap& rows, std::vector<std::string>& dropped);
  // Sets aside a -wal that belongs to another store; true when it did.
  bool SetAsideForeignLog();
  bool HoldsPrefsTable();  // the file itself, without its log
  std::string LinkProblem() const;  // why a store that is a link is not followed (empty: it is not one, or fine)
  bool OpenReadOnly(engine::PrefMap& rows, const std::string& why);
  std::string CopyPath(const std::string& name) const;
  std::filesystem::path Beside(const std::string& suffix) const;  // the store's name + suffix
  std::filesystem::path NoticeFile() const;
  bool VacuumInto(const std::filesystem::path& target);
  // Writes a whole store holding `rows` at `target` (synced, its id in the header).
  bool BuildStore(const std::filesystem::path& target, const engine::PrefMap& rows, std::int32_t id);
  // OpenAndCheck, then salvaging a damaged file beside it and putting that in place, then
  // getting the connection ready for saves. False when no usable store could be opened.
  bool Open(engine::PrefMap& rows);
  bool PrepareForSaves();
  std::optional<store_files::PendingSalvage> SalvageBeside(const std::string& reason, const engine::PrefMap& rows,
                                                           const std::vector<std::string>& dropped);
  bool PutSalvageInPlace(const store_files::PendingSalvage& salvage);
  void FinishInterruptedSalvage();
  // Removes what killed runs leave: half-written copies and stores that never went in place.
  void CleanLeftovers();
  // A name for a new copy that no copy has yet (a copy is never replaced).
  std::string FreeCopyName(const std::string& base) const;
  // Keeps the newest daily copies and, apart from them, the newest safety copies.
  void RotateCopies();
  bool Exec(const char* sql);
  bool Run(sqlite3_stmt* statement);
  bool WriteChanges(const engine::PrefChanges& changes);
  void Close();

  std::filesystem::path file_;
  engine::Log& log_;
  Clock clock_;
  std::string vfs_;
  Journal journal_ = Journal::WriteAheadLog;
  sqlite3* db_ = nullptr;
  std::string lastError_;
  int lastCode_ = 0;   // the SQLite result code behind lastError_
  int lastErrno_ = 0;  // and the system's error number, when there was one
  bool readable_ = true;
  bool readOnly_ = false;
  bool fullLogged_ = false;
  bool lockTold_ = false;
  bool copyFailureTold_ = false;
  std::string lastUnreadCause_;
  std::int32_t storeId_ = 0;
  std::function<void(std::string_view)> fileStep_;
  void FileStep(std::string_view step) {
    if (fileStep_) fileStep_(step);
  }
  bool salvageQueued_ = false;       // the salvage notice is with the player already
  std::string pendingSalvageStore_;  // the salvaged store an unfinished salvage puts in place
  std::vector<engine::StoreNotice> notices_;
  // Kept prepared between saves.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* stampId_ = nullptr;
};

}  // namespace platform
