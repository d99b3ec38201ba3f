#include "platform/services/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/services/DataFolder.h"

namespace platform {

namespace {

constexpr int kBusyTimeoutMs = 1000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)";
// SQLite cannot hold a NaN as REAL (it would become NULL), so a NaN float is kept as this.
constexpr const char* kNanText = "nan";

using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Errors that say the bytes on disk are not a database we can trust, as opposed to errors
// that say we could not get at them right now (busy, I/O, permissions), which must never
// cost the player their file.
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

std::string UtcStamp(std::time_t time) {
  std::tm parts{};
  gmtime_r(&time, &parts);
  char buffer[32];
  std::size_t length = std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &parts);
  return std::string(buffer, length);
}

// SQLite reads some tiny files (a single byte) as an empty database and would write over
// them, so the file's own header is checked first: every database file starts with it.
bool LacksDatabaseHeader(const std::filesystem::path& file) {
  static constexpr char kHeader[] = "SQLite format 3";  // and its terminating NUL
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;  // missing or unreadable: SQLite will say which
  char start[sizeof kHeader] = {};
  in.read(start, sizeof start);
  if (in.gcount() == 0) return false;  // an empty file is a new store
  return in.gcount() != sizeof start || std::memcmp(start, kHeader, sizeof start) != 0;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Reads one row's value as its declared type; false (with `reason`) for anything this
// backend would never have written.
bool ReadValue(sqlite3_stmt* rows, const std::string& key, engine::PrefValue& value,
               std::string& reason) {
  std::string type = ColumnText(rows, 1);
  int storage = sqlite3_column_type(rows, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    sqlite3_int64 number = sqlite3_column_int64(rows, 2);
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      value = static_cast<std::int32_t>(number);
      return true;
    }
  } else if (type == "float" && storage == SQLITE_FLOAT) {
    double number = sqlite3_column_double(rows, 2);
    if (!std::isfinite(number) || std::fabs(number) <= static_cast<double>(FLT_MAX)) {
      value = static_cast<float>(number);
      return true;
    }
  } else if (type == "float" && storage == SQLITE_TEXT && ColumnText(rows, 2) == kNanText) {
    value = std::numeric_limits<float>::quiet_NaN();
    return true;
  } else if (type == "string" && storage == SQLITE_TEXT) {
    value = ColumnText(rows, 2);
    return true;
  } else if (type != "int" && type != "float" && type != "string") {
    reason = "row \"" + key + "\" has unknown type \"" + type + "\"";
    return false;
  }
  reason = "row \"" + key + "\" holds a value that is not a valid " + type;
  return false;
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, engine::Log& log, Clock clock)
    : file_(std::move(file)), log_(log), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return std::time(nullptr); };
}

SqlitePrefsBackend::~SqlitePrefsBackend() { Close(); }

engine::PrefMap SqlitePrefsBackend::Load() {
  engine::PrefMap rows;
  if (!Open(rows)) return {};
  return rows;
}

bool SqlitePrefsBackend::Save(const engine::PrefChanges& changes) {
  if (changes.Empty()) return true;
  if (!db_) {
    // Load found no usable store (a busy or unreadable file); try again now.
    engine::PrefMap ignored;
    if (!Open(ignored)) {
      log_.Error("prefs: not saved, \"" + file_.string() + "\" could not be opened");
      return false;
    }
  }
  if (WriteChanges(changes)) return true;
  std::string reason = lastError_;
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  log_.Error("prefs: could not save to \"" + file_.string() + "\": " + reason);
  return false;
}

bool SqlitePrefsBackend::WriteChanges(const engine::PrefChanges& changes) {
  if (!Run(begin_)) return false;
  if (changes.clearedAll && !Run(deleteAll_)) return false;
  for (const auto& [key, value] : changes.written) {
    // Keys and values are always bound, never spliced into SQL text.
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::string_view type = engine::PrefTypeName(value);
    sqlite3_bind_text64(upsert_, 2, type.data(), type.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      // Every float is exactly a double, and that double converts back to the same float.
      if (std::isnan(*real)) {
        sqlite3_bind_text(upsert_, 3, kNanText, -1, SQLITE_STATIC);
      } else {
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*real));
      }
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text64(upsert_, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (!Run(upsert_)) return false;
  }
  for (const std::string& key : changes.deleted) {
    sqlite3_bind_text64(deleteOne_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (!Run(deleteOne_)) return false;
  }
  return Run(commit_);
}

bool SqlitePrefsBackend::Run(sqlite3_stmt* statement) {
  int code = sqlite3_step(statement);
  bool done = code == SQLITE_DONE || code == SQLITE_ROW;
  if (!done) lastError_ = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);  // bound text points at the caller's strings
  return done;
}

bool SqlitePrefsBackend::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastError_ = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool SqlitePrefsBackend::Open(engine::PrefMap& rows) {
  std::string reason;
  OpenResult result = OpenAndCheck(rows, reason);
  if (result == OpenResult::Damaged) {
    Close();
    rows.clear();
    if (!MoveAside(reason)) return false;
    result = OpenAndCheck(rows, reason);
    if (result == OpenResult::Damaged) {
      // Cannot happen for a fresh file; refuse rather than loop.
      reason = "a fresh store was damaged at once (" + reason + ")";
      result = OpenResult::Failed;
    }
  }
  if (result == OpenResult::Ready && PrepareForSaves()) return true;
  if (result == OpenResult::Ready) reason = lastError_;
  Close();
  rows.clear();
  log_.Error("prefs: cannot open \"" + file_.string() + "\" (" + reason +
             "); running without saved preferences");
  return false;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::OpenAndCheck(engine::PrefMap& rows,
                                                                std::string& reason) {
  Close();
  rows.clear();
  if (file_.has_parent_path() && !EnsureFolder(file_.parent_path(), log_)) {
    reason = "its folder cannot be created";
    return OpenResult::Failed;
  }
  if (LacksDatabaseHeader(file_)) {
    reason = "file is not a database";
    return OpenResult::Damaged;
  }
  int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
  if (code != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file is known to be ours, closing must not checkpoint a foreign journal into
  // it: a moved-aside file keeps its original bytes.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

  // Runs one read-only query; `onRow` returns false (having set `reason`) to reject the file.
  auto query = [&](const char* sql, const std::function<bool(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* raw = nullptr;
    int prepared = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    StatementPtr statement(raw, &sqlite3_finalize);
    if (prepared != SQLITE_OK) {
      reason = sqlite3_errmsg(db_);
      return IsDamage(prepared) ? OpenResult::Damaged : OpenResult::Failed;
    }
    for (;;) {
      int step = sqlite3_step(statement.get());
      if (step == SQLITE_DONE) return OpenResult::Ready;
      if (step != SQLITE_ROW) {
        reason = sqlite3_errmsg(db_);
        return IsDamage(step) ? OpenResult::Damaged : OpenResult::Failed;
      }
      if (!onRow(statement.get())) return OpenResult::Damaged;
    }
  };

  OpenResult result = query("PRAGMA quick_check", [&](sqlite3_stmt* row) {
    std::string verdict = ColumnText(row, 0);
    if (verdict == "ok") return true;
    reason = "integrity check: " + verdict;
    return false;
  });
  if (result != OpenResult::Ready) return result;

  bool hasPrefs = false;
  result = query("SELECT type, name, tbl_name FROM sqlite_schema", [&](sqlite3_stmt* row) {
    std::string type = ColumnText(row, 0);
    std::string name = ColumnText(row, 1);
    if (type == "table" && name == "prefs") {
      hasPrefs = true;
      return true;
    }
    // The prefs table's own key index, and SQLite's internal tables, belong to a store too.
    if ((type == "index" && ColumnText(row, 2) == "prefs") || name.rfind("sqlite_", 0) == 0) {
      return true;
    }
    reason = "holds a " + type + " \"" + name + "\" that is not part of the store";
    return false;
  });
  if (result != OpenResult::Ready || !hasPrefs) return result;  // no tables at all: a new file

  struct Column {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
  };
  static constexpr Column kColumns[] = {
      {"key", "TEXT", 0, 1}, {"type", "TEXT", 1, 0}, {"value", "", 1, 0}};
  std::size_t columnCount = 0;
  std::string columns;
  bool shapeMatches = true;
  result = query("PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
    std::string name = ColumnText(row, 1);
    columns += (columns.empty() ? "" : ", ") + name;
    if (columnCount >= std::size(kColumns)) {
      shapeMatches = false;
    } else {
      const Column& expected = kColumns[columnCount];
      shapeMatches = shapeMatches && name == expected.name && ColumnText(row, 2) == expected.type &&
                     sqlite3_column_int(row, 3) == expected.notNull &&
                     sqlite3_column_int(row, 5) == expected.primaryKey;
    }
    ++columnCount;
    return true;
  });
  if (result != OpenResult::Ready) return result;
  if (!shapeMatches || columnCount != std::size(kColumns)) {
    reason = "its prefs table has the wrong shape (" + columns + ")";
    return OpenResult::Damaged;
  }

  return query("SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      reason = "a row's key is not text";
      return false;
    }
    std::string key = ColumnText(row, 0);
    engine::PrefValue value;
    if (!ReadValue(row, key, value, reason)) return false;
    rows.insert_or_assign(std::move(key), std::move(value));
    return true;
  });
}

bool SqlitePrefsBackend::PrepareForSaves() {
  // WAL with a full sync at each commit: a save is atomic and durable once Save returns,
  // and a killed process leaves either the old or the new rows, never a mix.
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  StatementPtr journal(raw, &sqlite3_finalize);
  if (sqlite3_step(journal.get()) != SQLITE_ROW) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  if (ColumnText(journal.get(), 0) != "wal") {
    // Some file systems cannot share memory between processes; the rollback journal is
    // just as safe, only slower.
    log_.Write("prefs: WAL journal unavailable, using a rollback journal");
  }
  journal.reset();
  if (!Exec("PRAGMA synchronous=FULL") || !Exec(kCreateTable)) return false;

  struct Prepared {
    sqlite3_stmt** target;
    const char* sql;
  };
  const Prepared statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&deleteOne_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const Prepared& statement : statements) {
    if (sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.target,
                           nullptr) != SQLITE_OK) {
      lastError_ = sqlite3_errmsg(db_);
      return false;
    }
  }
  // The file is ours now: let the last close fold the journal back into it as usual.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

bool SqlitePrefsBackend::MoveAside(const std::string& reason) {
  std::vector<std::filesystem::path> present;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path path = file_;
    path += suffix;
    if (Exists(path)) present.push_back(path);
  }
  // One suffix for the whole set, so the copies stay recognisably together.
  std::string stamp = ".damaged-" + UtcStamp(clock_());
  std::string suffix = stamp;
  for (int counter = 2;; ++counter) {
    bool taken = false;
    for (const std::filesystem::path& path : present) {
      std::filesystem::path target = path;
      target += suffix;
      taken = taken || Exists(target);
    }
    if (!taken) break;
    suffix = stamp + "-" + std::to_string(counter);
  }
  std::filesystem::path moved = file_;
  moved += suffix;
  for (const std::filesystem::path& path : present) {
    std::filesystem::path target = path;
    target += suffix;
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
      // A journal left behind would be replayed into the fresh file, so stop here.
      log_.Error("prefs: \"" + file_.string() + "\" is not a valid store (" + reason +
                 ") and could not be moved aside (" + path.string() + ": " + error.message() +
                 "); running without saved preferences");
      return false;
    }
  }
  log_.Error("prefs: \"" + file_.string() + "\" is not a valid store (" + reason +
             "); moved aside to \"" + moved.string() + "\", starting from an empty store");
  return true;
}

void SqlitePrefsBackend::Close() {
  for (sqlite3_stmt** statement :
       {&begin_, &commit_, &rollback_, &upsert_, &deleteOne_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace platform
