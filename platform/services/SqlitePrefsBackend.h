#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
class Log;
}

namespace platform {

// Keeps the preference store in one SQLite file (prefs.sqlite3 in the data folder), one
// row per key, each save one transaction holding only the changed rows. A file that is not
// a sound store of ours is never written to: it is moved aside (kept for inspection) and
// the game continues from an empty store.
class SqlitePrefsBackend : public engine::PrefsBackend {
 public:
  // Returns the wall time; it names the moved-aside copies of a damaged file.
  using Clock = std::function<std::time_t()>;

  // `file` is the full path of the store; its folder is created when missing.
  SqlitePrefsBackend(std::filesystem::path file, engine::Log& log, Clock clock = {});
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  engine::PrefMap Load() override;
  bool Save(const engine::PrefChanges& changes) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  enum class OpenResult { Ready, Damaged, Failed };

  // Opens the file read-only in effect (nothing is written yet), checks that it is a sound
  // store of ours and reads its rows. `reason` says what is wrong when it is not Ready.
  OpenResult OpenAndCheck(engine::PrefMap& rows, std::string& reason);
  // OpenAndCheck, then moving a damaged file aside and starting over, then getting the
  // connection ready for saves. False when no usable store could be opened.
  bool Open(engine::PrefMap& rows);
  bool PrepareForSaves();
  bool MoveAside(const std::string& reason);
  bool Exec(const char* sql);
  bool Run(sqlite3_stmt* statement);
  bool WriteChanges(const engine::PrefChanges& changes);
  void Close();

  std::filesystem::path file_;
  engine::Log& log_;
  Clock clock_;
  sqlite3* db_ = nullptr;
  std::string lastError_;
  // Kept prepared between saves.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
