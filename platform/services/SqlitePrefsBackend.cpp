#include "platform/services/SqlitePrefsBackend.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <algorithm>
#include <random>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/services/DataFolder.h"
#include "platform/services/StoreFiles.h"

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

// Plain words for a result code that says the store cannot be reached right now.
std::string CauseOf(int code, const std::string& message, int systemErrno = 0) {
  // A full disk often surfaces as a plain I/O error; the system's own error says which.
  if (systemErrno == ENOSPC || systemErrno == EDQUOT) return "the disk is full";
  switch (code & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program holds it locked (" + message + ")";
    case SQLITE_IOERR: return "the disk could not be read or written (" + message + ")";
    default: return message;
  }
}

// A disk error on a folder with (almost) no room left is a full disk, whatever the code.
bool NoRoomLeft(const std::filesystem::path& folder) {
  struct statvfs space {};
  if (statvfs(folder.c_str(), &space) != 0) return false;
  return static_cast<unsigned long long>(space.f_bavail) * space.f_frsize < 64 * 1024;
}

bool IsAccessProblem(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
         primary == SQLITE_AUTH;
}

// A file name as an SQLite URI path: everything but unreserved characters and '/' escaped.
std::string UriOf(const std::filesystem::path& file, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Reads one row's value as its declared type; false (with `reason`) for anything this
// backend would never have written.
// With `lenient` (salvage), a number kept as text or an int kept where a float belongs is
// taken for what it plainly is.
bool ReadValue(sqlite3_stmt* rows, const std::string& key, engine::PrefValue& value,
               std::string& reason, bool lenient = false) {
  std::string type = ColumnText(rows, 1);
  int storage = sqlite3_column_type(rows, 2);
  if (lenient && type == "int" && storage == SQLITE_TEXT) {
    std::string text = ColumnText(rows, 2);
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) {
      value = number;
      return true;
    }
  } else if (lenient && type == "float" && storage == SQLITE_INTEGER) {
    value = static_cast<float>(sqlite3_column_int64(rows, 2));
    return true;
  } else if (type == "int" && storage == SQLITE_INTEGER) {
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
    std::string text = ColumnText(rows, 2);
    // Salvaged from a cut file, a text that runs into zeroed bytes is a torn one.
    if (!lenient || text.find('\0') == std::string::npos) {
      value = std::move(text);
      return true;
    }
  } else if (type != "int" && type != "float" && type != "string") {
    reason = "row \"" + key + "\" has unknown type \"" + type + "\"";
    return false;
  }
  reason = "row \"" + key + "\" holds a value that is not a valid " + type;
  return false;
}


// Binds one stored value as this backend writes it.
void BindValue(sqlite3_stmt* statement, int index, const engine::PrefValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(statement, index, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    // Every float is exactly a double, and that double converts back to the same float.
    if (std::isnan(*real)) {
      sqlite3_bind_text(statement, index, kNanText, -1, SQLITE_STATIC);
    } else {
      sqlite3_bind_double(statement, index, static_cast<double>(*real));
    }
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

// A store's id: chosen at random, never 0 (0 is what a store made without one reads as).
std::int32_t NewStoreId() {
  std::random_device seed;
  std::uniform_int_distribution<std::int32_t> pick(1, std::numeric_limits<std::int32_t>::max());
  return pick(seed);
}

// SQL text with its runs of white space made single spaces, for comparing schemas.
std::string Normalised(const std::string& sql) {
  std::string out;
  for (char c : sql) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, engine::Log& log, Clock clock,
                                       std::string vfs)
    : file_(std::move(file)), log_(log), clock_(std::move(clock)), vfs_(std::move(vfs)) {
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
  if (!db_ || !readable_ || readOnly_) {
    // Never write a store this run could not read: it would replace the stored creature.
    log_.Error("prefs: not saved, \"" + file_.string() + "\" was not read in this run" +
               (readOnly_ ? " (read-only)" : ""));
    return false;
  }
  if (WriteChanges(changes)) return true;
  if ((lastCode_ & 0xff) == SQLITE_IOERR && NoRoomLeft(file_.parent_path())) lastErrno_ = ENOSPC;
  std::string reason = CauseOf(lastCode_, lastError_, lastErrno_);
  const bool full = (lastCode_ & 0xff) == SQLITE_FULL || reason == "the disk is full";
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  log_.Error("prefs: could not save to \"" + file_.string() + "\": " + reason);
  if (full && !fullLogged_) {
    fullLogged_ = true;  // told once; the log still has every failure
    notices_.push_back({engine::StoreNotice::Kind::NotSaved, reason, {}, {}, true});
  }
  const int primary = lastCode_ & 0xff;
  if ((primary == SQLITE_BUSY || primary == SQLITE_LOCKED) && !lockTold_) {
    lockTold_ = true;
    notices_.push_back({engine::StoreNotice::Kind::Locked, reason, {}, {}, false});
  }
  return false;
}

std::vector<engine::StoreNotice> SqlitePrefsBackend::TakeNotices() {
  return std::exchange(notices_, {});
}

void SqlitePrefsBackend::Checkpoint() {
  if (!db_ || !readable_ || readOnly_) return;
  // TRUNCATE leaves an empty log: nothing another store could be confused with.
  if (!Exec("PRAGMA wal_checkpoint(TRUNCATE)")) {
    log_.Write("prefs: journal not folded into the store now (" + lastError_ + ")");
  }
}

bool SqlitePrefsBackend::WriteChanges(const engine::PrefChanges& changes) {
  if (!Run(begin_)) return false;
  // Every commit carries page 1 with the store's id, so a log can be matched to its store.
  if (stampId_ && !Run(stampId_)) return false;
  if (changes.clearedAll && !Run(deleteAll_)) return false;
  for (const auto& [key, value] : changes.written) {
    // Keys and values are always bound, never spliced into SQL text.
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::string_view type = engine::PrefTypeName(value);
    sqlite3_bind_text64(upsert_, 2, type.data(), type.size(), SQLITE_STATIC, SQLITE_UTF8);
    BindValue(upsert_, 3, value);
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
  if (!done) {
    lastError_ = sqlite3_errmsg(db_);
    lastCode_ = sqlite3_extended_errcode(db_);
    lastErrno_ = sqlite3_system_errno(db_);
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);  // bound text points at the caller's strings
  return done;
}

bool SqlitePrefsBackend::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastError_ = message ? message : sqlite3_errmsg(db_);
  lastCode_ = sqlite3_extended_errcode(db_);
  lastErrno_ = sqlite3_system_errno(db_);
  sqlite3_free(message);
  return false;
}

bool SqlitePrefsBackend::Open(engine::PrefMap& rows) {
  readable_ = false;
  readOnly_ = false;
  storeId_ = 0;
  // A store that is a link is followed only to a file inside its own folder: anything else
  // (or a link to nothing) would read and write a file the player never chose.
  if (std::string why = LinkProblem(); !why.empty()) {
    if (why != lastUnreadCause_) {
      log_.Error("prefs: \"" + file_.string() + "\" " + why + "; it is not followed, nothing is saved");
    }
    lastUnreadCause_ = why;
    notices_.push_back({engine::StoreNotice::Kind::Unreadable, why, {}, {}, false});
    return false;
  }
  // A salvage cut short by a kill is finished first, and its notice queued again.
  FinishInterruptedSalvage();
  CleanLeftovers();
  // A journal that belongs to another store goes next; the store is then read without it.
  SetAsideForeignLog();
  std::string reason;
  OpenResult result = OpenAndCheck(rows, reason);
  if (result == OpenResult::Failed && IsAccessProblem(lastCode_)) return OpenReadOnly(rows, reason);
  if (result == OpenResult::Damaged) {
    engine::PrefMap salvaged;
    std::vector<std::string> dropped;
    Salvage(salvaged, dropped);
    Close();
    rows.clear();
    std::optional<store_files::PendingSalvage> salvage = SalvageBeside(reason, salvaged, dropped);
    if (!salvage) {
      if ((lastCode_ & 0xff) == SQLITE_IOERR && NoRoomLeft(file_.parent_path())) lastErrno_ = ENOSPC;
      const std::string cause = CauseOf(lastCode_, lastError_, lastErrno_);
      notices_.push_back({engine::StoreNotice::Kind::Unreadable, cause, {}, {}, cause == "the disk is full"});
      return false;
    }
    result = OpenAndCheck(rows, reason);
    if (result == OpenResult::Damaged) {
      // Cannot happen for a store just built; refuse rather than loop.
      reason = "a fresh store was damaged at once (" + reason + ")";
      result = OpenResult::Failed;
    }
    if (result == OpenResult::Ready && PrepareForSaves()) {
      readable_ = true;
      std::string droppedText;
      for (const std::string& key : dropped) droppedText += (droppedText.empty() ? "" : ", ") + key;
      log_.Error("prefs: salvaged " + std::to_string(salvaged.size()) + " rows into a fresh store" +
                 (dropped.empty() ? std::string() : "; dropped: " + droppedText));
      if (!salvageQueued_) notices_.push_back(salvage->notice);
      salvageQueued_ = true;
      return true;
    }
  }
  if (result == OpenResult::Ready && PrepareForSaves()) {
    readable_ = true;
    lastUnreadCause_.clear();
    return true;
  }
  if (result == OpenResult::Ready) {
    reason = lastError_;
    // A store that reads but cannot be written (a write-protected file or folder).
    if (IsAccessProblem(lastCode_) || sqlite3_db_readonly(db_, "main") == 1) {
      readable_ = true;
      readOnly_ = true;
      log_.Error("prefs: \"" + file_.string() + "\" can be read but not written (" + reason +
                 "); this run plays without saving");
      notices_.push_back({engine::StoreNotice::Kind::ReadOnly, reason, {}, {}, false});
      return true;
    }
  }
  Close();
  rows.clear();
  if ((lastCode_ & 0xff) == SQLITE_IOERR && NoRoomLeft(file_.parent_path())) lastErrno_ = ENOSPC;
  std::string cause = CauseOf(lastCode_, reason, lastErrno_);
  // Retried every few seconds: the same cause is logged once.
  if (cause != lastUnreadCause_) {
    log_.Error("prefs: cannot read \"" + file_.string() + "\" (" + cause +
               "); it is left untouched, nothing is saved until it can be read");
  }
  lastUnreadCause_ = cause;
  notices_.push_back({engine::StoreNotice::Kind::Unreadable, cause, {}, {},
                      (lastCode_ & 0xff) == SQLITE_FULL || cause == "the disk is full"});
  return false;
}

bool SqlitePrefsBackend::OpenReadOnly(engine::PrefMap& rows, const std::string& why) {
  Close();
  rows.clear();
  std::string reason;
  OpenResult result = Exists(file_) ? OpenAndCheck(rows, reason, true) : OpenResult::Ready;
  if (result == OpenResult::Ready) {
    readable_ = true;
    readOnly_ = true;
    log_.Error("prefs: \"" + file_.string() + "\" cannot be written (" + why +
               "); read it read-only, this run plays without saving");
    notices_.push_back({engine::StoreNotice::Kind::ReadOnly, why, {}, {}, false});
    return true;
  }
  Close();
  rows.clear();
  log_.Error("prefs: cannot read \"" + file_.string() + "\" (" + why + "; read-only: " + reason +
             "); it is left untouched, nothing is saved");
  notices_.push_back({engine::StoreNotice::Kind::Unreadable, why, {}, {}, false});
  return false;
}

bool SqlitePrefsBackend::SetAsideForeignLog() {
  std::filesystem::path wal = file_;
  wal += "-wal";
  if (SizeOf(wal) == 0) return false;
  // Every commit of ours rewrites page 1 with the id in the store's header; a log with a
  // commit that does not (it leaves page 1 alone, or carries another id) is another store's.
  // A store without an id (0) has no log of ours: it gets its id before its first one.
  const std::int32_t ownId = store_files::HeaderId(file_).value_or(0);
  if (store_files::OwnerOfLog(wal, ownId) != store_files::LogOwner::Foreign) return false;
  // A file without an id that holds no pet of its own (a store made and cut short before its
  // first fold into the file, or something that is no store at all) has nothing a log could
  // swap: it is read with its log, and checked like any other file.
  if (ownId == 0 && !HoldsPrefsTable()) return false;
  std::string suffix = ".foreign-" + UtcStamp(clock_());
  for (const char* part : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += part;
    if (!Exists(from)) continue;
    std::filesystem::path to = from;
    to += suffix;
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
      log_.Error("prefs: a journal that belongs to another store could not be set aside (" +
                 error.message() + ")");
      return false;
    }
  }
  std::string kept = wal.string() + suffix;
  log_.Error("prefs: \"" + wal.string() + "\" belongs to another store (its commits do not carry this store's id " +
             std::to_string(ownId) + "); set aside as \"" + kept + "\", the store is read without it");
  notices_.push_back({engine::StoreNotice::Kind::ForeignLog, "a journal file from another copy of the game", kept,
                      {}, false});
  return true;
}

std::string SqlitePrefsBackend::LinkProblem() const {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file_, error))) return {};
  const std::filesystem::path target = std::filesystem::canonical(file_, error);
  if (error) return "is a link to a file that does not exist";
  const std::filesystem::path folder = std::filesystem::canonical(file_.parent_path().empty() ? "." : file_.parent_path(), error);
  if (error || target.parent_path() != folder) return "is a link to a file outside its folder";
  return {};
}

bool SqlitePrefsBackend::HoldsPrefsTable() {
  sqlite3* db = nullptr;
  bool holds = false;
  if (sqlite3_open_v2(UriOf(file_, "immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      vfs_.empty() ? nullptr : vfs_.c_str()) == SQLITE_OK) {
    sqlite3_stmt* raw = nullptr;
    holds = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &raw,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(raw) == SQLITE_ROW;
    sqlite3_finalize(raw);
  }
  sqlite3_close_v2(db);
  return holds;
}

void SqlitePrefsBackend::Salvage(engine::PrefMap& rows, std::vector<std::string>& dropped) {
  if (!db_) return;
  std::set<std::string> droppedKeys;
  // A cut file says in its header that it has more pages than it has; SQLite reads such a
  // file only with the schema writable. This connection writes nothing and closes next.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  // The table itself, never its key index (the index is what a cut tail hurts most), read
  // from both ends: rows past a damaged page are still reached from the other side.
  for (const char* sql : {"SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid",
                          "SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid DESC"}) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
      sqlite3_finalize(raw);
      break;
    }
    StatementPtr statement(raw, &sqlite3_finalize);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
      if (sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT) continue;
      std::string key = ColumnText(statement.get(), 0);
      engine::PrefValue value;
      std::string ignored;
      if (ReadValue(statement.get(), key, value, ignored, true)) {
        rows.try_emplace(key, std::move(value));
      } else {
        droppedKeys.insert(key);
      }
    }
  }
  for (const auto& [key, value] : rows) droppedKeys.erase(key);
  dropped.assign(droppedKeys.begin(), droppedKeys.end());
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::OpenAndCheck(engine::PrefMap& rows,
                                                                std::string& reason, bool readOnly) {
  Close();
  rows.clear();
  lastCode_ = 0;
  lastErrno_ = 0;
  if (!readOnly && file_.has_parent_path() && !EnsureFolder(file_.parent_path(), log_)) {
    reason = "its folder cannot be created";
    return OpenResult::Failed;
  }
  if (LacksDatabaseHeader(file_)) {
    reason = "file is not a database";
    return OpenResult::Damaged;
  }
  const char* vfs = vfs_.empty() ? nullptr : vfs_.c_str();
  int code = SQLITE_OK;
  if (!readOnly) {
    code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  } else {
    // Without a log to replay, a folder where the shared-memory file cannot be made is
    // still readable as an unchanging file.
    std::filesystem::path wal = file_;
    wal += "-wal";
    code = sqlite3_open_v2(UriOf(file_, SizeOf(wal) == 0 ? "immutable=1" : "mode=ro").c_str(), &db_,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs);
  }
  if (code != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    lastCode_ = db_ ? sqlite3_extended_errcode(db_) : code;
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file is known to be ours, closing must not checkpoint a foreign journal into
  // it: a moved-aside file keeps its original bytes.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  return CheckStore(db_, rows, reason);
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::CheckStore(sqlite3* db, engine::PrefMap& rows,
                                                              std::string& reason) {
  // Runs one read-only query; `onRow` returns false (having set `reason`) to reject the file.
  auto query = [&](const char* sql, const std::function<bool(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* raw = nullptr;
    int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StatementPtr statement(raw, &sqlite3_finalize);
    if (prepared != SQLITE_OK) {
      reason = sqlite3_errmsg(db);
      lastCode_ = sqlite3_extended_errcode(db);
      return IsDamage(prepared) ? OpenResult::Damaged : OpenResult::Failed;
    }
    for (;;) {
      int step = sqlite3_step(statement.get());
      if (step == SQLITE_DONE) return OpenResult::Ready;
      if (step != SQLITE_ROW) {
        reason = sqlite3_errmsg(db);
        lastCode_ = sqlite3_extended_errcode(db);
        lastErrno_ = sqlite3_system_errno(db);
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
  // Exactly our table and the key index SQLite makes for its primary key: a trigger, a view,
  // another index or table (whatever its name) could change what a save writes.
  static const std::string kOwnTable = Normalised(std::string(kCreateTable).replace(13, 14, ""));
  result = query("SELECT type, name, tbl_name, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
    std::string type = ColumnText(row, 0);
    std::string name = ColumnText(row, 1);
    const bool noSql = sqlite3_column_type(row, 3) == SQLITE_NULL;
    if (type == "table" && name == "prefs" && Normalised(ColumnText(row, 3)) == kOwnTable) {
      hasPrefs = true;
      return true;
    }
    if (type == "index" && name == "sqlite_autoindex_prefs_1" && ColumnText(row, 2) == "prefs" && noSql) return true;
    reason = type == "table" && name == "prefs" ? "its prefs table is not the store's (" + ColumnText(row, 3) + ")"
                                                : "holds a " + type + " \"" + name + "\" that is not part of the store";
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
  if (sqlite3_db_readonly(db_, "main") == 1) {
    lastError_ = "the file is write-protected";
    lastCode_ = SQLITE_READONLY;
    return false;
  }
  // The store's id: chosen once, at random, and kept in the header. A store without one gets
  // it written into the file itself (a rollback journal for this one write) before any log of
  // ours exists, so every commit in a log of ours carries an id the file's header matches.
  sqlite3_stmt* idRaw = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &idRaw, nullptr) == SQLITE_OK &&
      sqlite3_step(idRaw) == SQLITE_ROW) {
    storeId_ = sqlite3_column_int(idRaw, 0);
  }
  sqlite3_finalize(idRaw);
  if (storeId_ == 0) {
    const std::int32_t id = NewStoreId();
    if (!Exec("PRAGMA journal_mode=DELETE") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec(("PRAGMA user_version=" + std::to_string(id)).c_str())) {
      return false;
    }
    storeId_ = id;
  }
  const bool rollback = journal_ == Journal::Rollback;
  if (sqlite3_prepare_v2(db_, rollback ? "PRAGMA journal_mode=TRUNCATE" : "PRAGMA journal_mode=WAL", -1, &raw,
                         nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    lastCode_ = sqlite3_extended_errcode(db_);
    return false;
  }
  StatementPtr journal(raw, &sqlite3_finalize);
  if (sqlite3_step(journal.get()) != SQLITE_ROW) {
    lastError_ = sqlite3_errmsg(db_);
    lastCode_ = sqlite3_extended_errcode(db_);
    return false;
  }
  const std::string mode = ColumnText(journal.get(), 0);
  if (rollback && mode != "truncate") {
    log_.Write("prefs: rollback journal unavailable, using the \"" + mode + "\" journal");
  } else if (!rollback && mode != "wal") {
    // Some file systems cannot share memory between processes; the rollback journal is
    // just as safe, only slower.
    log_.Write("prefs: WAL journal unavailable, using a rollback journal");
  }
  journal.reset();
  if (!Exec("PRAGMA synchronous=FULL") || !Exec(kCreateTable)) return false;

  // The id is our own number, never outside text.
  const std::string stampSql = "PRAGMA user_version=" + std::to_string(storeId_);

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
      {&stampId_, stampSql.c_str()},
  };
  for (const Prepared& statement : statements) {
    if (sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.target,
                           nullptr) != SQLITE_OK) {
      lastError_ = sqlite3_errmsg(db_);
      lastCode_ = sqlite3_extended_errcode(db_);
      return false;
    }
  }
  // The file is ours now: let the last close fold the journal back into it as usual.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

std::filesystem::path SqlitePrefsBackend::Beside(const std::string& suffix) const {
  std::filesystem::path path = file_;
  path += suffix;
  return path;
}

std::filesystem::path SqlitePrefsBackend::NoticeFile() const { return Beside(".notice"); }

bool SqlitePrefsBackend::BuildStore(const std::filesystem::path& target, const engine::PrefMap& rows,
                                    std::int32_t id) {
  std::error_code ignored;
  std::filesystem::path journal = target;
  journal += "-journal";
  std::filesystem::remove(target, ignored);
  std::filesystem::remove(journal, ignored);
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             vfs_.empty() ? nullptr : vfs_.c_str());
  auto fail = [&] {
    lastError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    lastCode_ = db ? sqlite3_extended_errcode(db) : code;
    lastErrno_ = db ? sqlite3_system_errno(db) : 0;
    sqlite3_close_v2(db);
    std::filesystem::remove(target, ignored);
    std::filesystem::remove(journal, ignored);
    return false;
  };
  if (code != SQLITE_OK) return fail();
  sqlite3_extended_result_codes(db, 1);
  // Written whole into the file itself (a rollback journal, synced), so the file alone is
  // the store once it is renamed into place; the id is in its header from the start.
  const std::string setup = std::string("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; ") + kCreateTable +
                            "; PRAGMA user_version=" + std::to_string(id) + "; BEGIN IMMEDIATE";
  if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &raw, nullptr) !=
      SQLITE_OK) {
    return fail();
  }
  StatementPtr insert(raw, &sqlite3_finalize);
  for (const auto& [key, value] : rows) {
    sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::string_view type = engine::PrefTypeName(value);
    sqlite3_bind_text64(insert.get(), 2, type.data(), type.size(), SQLITE_STATIC, SQLITE_UTF8);
    BindValue(insert.get(), 3, value);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail();
    sqlite3_reset(insert.get());
    sqlite3_clear_bindings(insert.get());
  }
  insert.reset();
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  if (sqlite3_close(db) != SQLITE_OK) return fail();
  db = nullptr;
  return true;
}

std::optional<store_files::PendingSalvage> SqlitePrefsBackend::SalvageBeside(const std::string& reason,
                                                                             const engine::PrefMap& rows,
                                                                             const std::vector<std::string>& dropped) {
  // One suffix for the whole set, so the kept copies stay recognisably together.
  const std::string stamp = UtcStamp(clock_());
  std::string suffix = ".damaged-" + stamp;
  for (int counter = 2;; ++counter) {
    bool taken = false;
    for (const char* part : {"", "-wal", "-shm", "-journal"}) taken = taken || Exists(Beside(part + suffix));
    if (!taken) break;
    suffix = ".damaged-" + stamp + "-" + std::to_string(counter);
  }
  store_files::PendingSalvage salvage;
  salvage.builtStore = file_.filename().string() + ".salvaged" + suffix.substr(std::strlen(".damaged"));
  salvage.keptSuffix = suffix;
  salvage.notice = {rows.empty() ? engine::StoreNotice::Kind::StartedAfresh : engine::StoreNotice::Kind::Salvaged,
                    reason, Beside(suffix).string(), dropped, false};
  // The salvaged store is made whole beside the live one first; only then does one rename
  // put it in place. The notice is written before anything changes, so a run killed
  // half-way is finished, and the player told, at the next start.
  const std::filesystem::path built = file_.parent_path() / salvage.builtStore;
  const bool builtWhole = BuildStore(built, rows, NewStoreId());
  FileStep("salvaged store built");
  if (!builtWhole) {
    log_.Error("prefs: \"" + file_.string() + "\" is not a valid store (" + reason +
               ") but its salvaged rows could not be written beside it (" + CauseOf(lastCode_, lastError_, lastErrno_) +
               "); it is left as it is, nothing is saved");
    return std::nullopt;
  }
  std::string error;
  if (!store_files::WriteDurably(NoticeFile(), store_files::SalvageText(salvage), error)) {
    lastError_ = error;
    lastCode_ = SQLITE_IOERR;
    log_.Error("prefs: \"" + file_.string() + "\" is not a valid store (" + reason + ") and the salvage could not begin (" +
               error + "); it is left as it is, nothing is saved");
    std::error_code ignored;
    std::filesystem::remove(built, ignored);
    return std::nullopt;
  }
  FileStep("salvage notice written");
  if (!PutSalvageInPlace(salvage)) return std::nullopt;
  log_.Error("prefs: \"" + file_.string() + "\" is not a valid store (" + reason + "); moved aside to \"" +
             salvage.notice.keptCopy + "\", its readable rows go into a fresh store");
  return salvage;
}

bool SqlitePrefsBackend::PutSalvageInPlace(const store_files::PendingSalvage& salvage) {
  // The damaged files are copied aside (a copy that exists is whole), so the live store is
  // never missing: it is the damaged one until the rename, the salvaged one after it.
  for (const char* part : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = Beside(part);
    const std::filesystem::path to = Beside(part + salvage.keptSuffix);
    std::string error;
    if (Exists(from) && !Exists(to) && !store_files::CopyDurably(from, to, error)) {
      lastError_ = error;
      lastCode_ = SQLITE_IOERR;
      log_.Error("prefs: \"" + file_.string() + "\" is damaged and could not be kept aside (" + error +
                 "); it is left as it is, nothing is saved");
      return false;
    }
    FileStep("damaged file kept aside");
  }
  // A rollback journal or an index of the old log must not meet the new file.
  std::error_code error;
  for (const char* part : {"-shm", "-journal"}) std::filesystem::remove(Beside(part), error);
  FileStep("damaged journals removed");
  std::filesystem::rename(file_.parent_path() / salvage.builtStore, file_, error);
  if (error) {
    lastError_ = error.message();
    lastCode_ = SQLITE_IOERR;
    log_.Error("prefs: the salvaged store could not be put in place (" + error.message() +
               "); the damaged one is left as it is, nothing is saved");
    return false;
  }
  store_files::SyncFolder(file_.parent_path());
  FileStep("salvaged store in place");
  // The old log belongs to the damaged store (its copy is kept); the new store has another id.
  std::filesystem::remove(Beside("-wal"), error);
  store_files::SyncFolder(file_.parent_path());
  return true;
}

void SqlitePrefsBackend::FinishInterruptedSalvage() {
  std::ifstream in(NoticeFile(), std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<store_files::PendingSalvage> salvage = store_files::ParseSalvage(text.str());
  std::error_code ignored;
  // The built store is one of ours beside the store, never another path.
  if (!salvage || !salvage->builtStore.starts_with(file_.filename().string() + ".salvaged-")) {
    std::filesystem::remove(NoticeFile(), ignored);
    return;
  }
  pendingSalvageStore_ = salvage->builtStore;
  if (Exists(file_.parent_path() / salvage->builtStore)) {
    log_.Error("prefs: a salvage of \"" + file_.string() + "\" was cut short; the salvaged store goes in place now");
    if (!PutSalvageInPlace(*salvage)) return;
  } else {
    // Renamed already: a log still beside it is the damaged store's, whose copy is kept.
    const std::filesystem::path wal = Beside("-wal");
    if (SizeOf(wal) > 0 && Exists(Beside("-wal" + salvage->keptSuffix)) &&
        store_files::OwnerOfLog(wal, store_files::HeaderId(file_).value_or(0)) != store_files::LogOwner::Ours) {
      std::filesystem::remove(wal, ignored);
      std::filesystem::remove(Beside("-shm"), ignored);
    }
  }
  // The player has not seen it yet: shown at this start.
  if (!salvageQueued_) {
    notices_.push_back(salvage->notice);
    log_.Write("prefs: \"" + file_.string() + "\" was salvaged in an earlier run; its original is kept as \"" +
               salvage->notice.keptCopy + "\" (the player is told now)");
  }
  salvageQueued_ = true;
}

bool SqlitePrefsBackend::AdoptOffered(const std::filesystem::path& offered) {
  if (!Exists(offered)) return false;
  sqlite3* db = nullptr;
  engine::PrefMap rows;
  std::string reason;
  const bool ours = sqlite3_open_v2(UriOf(offered, "immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                    vfs_.empty() ? nullptr : vfs_.c_str()) == SQLITE_OK &&
                    CheckStore(db, rows, reason) == OpenResult::Ready && !rows.empty();
  if (reason.empty() && !ours) reason = db ? sqlite3_errmsg(db) : "it cannot be opened";
  sqlite3_close_v2(db);
  std::error_code error;
  if (!ours) {
    log_.Error("prefs: \"" + offered.string() + "\" is not a store of ours (" + reason + "); it is not used");
    std::filesystem::remove(offered, error);
    return false;
  }
  Close();
  for (const char* part : {"-journal", "-wal", "-shm"}) std::filesystem::remove(Beside(part), error);
  std::filesystem::rename(offered, file_, error);
  if (error) {
    log_.Error("prefs: \"" + offered.string() + "\" could not be put in place (" + error.message() + ")");
    std::filesystem::remove(offered, error);
    return false;
  }
  store_files::SyncFolder(file_.parent_path());
  log_.Write("prefs: \"" + offered.string() + "\" is a store of ours and is now the saved game");
  return true;
}

void SqlitePrefsBackend::NoticeShown(const engine::StoreNotice& notice) {
  if (notice.kind != engine::StoreNotice::Kind::Salvaged && notice.kind != engine::StoreNotice::Kind::StartedAfresh) {
    return;
  }
  std::error_code ignored;
  if (std::filesystem::remove(NoticeFile(), ignored)) store_files::SyncFolder(file_.parent_path());
}

namespace {
constexpr const char* kCopyPrefix = "-copy-";
constexpr const char* kCopyExtension = ".sqlite3";
constexpr const char* kSafetyMark = "-before-restore-";

std::string UtcDate(std::time_t time) {
  std::tm parts{};
  gmtime_r(&time, &parts);
  char buffer[16];
  std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &parts);
  return std::string(buffer, length);
}

// A copy's place in the order copies were made: kept in its header's application_id (the
// store itself leaves it 0), since a date in a name is only as right as the clock was.
std::int64_t MadeOrder(sqlite3* db) {
  std::int64_t order = 0;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &raw, nullptr) == SQLITE_OK && sqlite3_step(raw) == SQLITE_ROW) {
    order = sqlite3_column_int64(raw, 0);
  }
  sqlite3_finalize(raw);
  return order;
}
}  // namespace

std::string SqlitePrefsBackend::CopyPath(const std::string& name) const {
  return (file_.parent_path() / name).string();
}

std::string SqlitePrefsBackend::FreeCopyName(const std::string& base) const {
  std::string name = base + kCopyExtension;
  for (int counter = 2; Exists(CopyPath(name)); ++counter) name = base + "-" + std::to_string(counter) + kCopyExtension;
  return name;
}

bool SqlitePrefsBackend::VacuumInto(const std::filesystem::path& target) {
  // Written under a temporary name, numbered, synced and renamed, so a copy that exists is
  // a whole one; an existing copy is never replaced.
  if (Exists(target)) {
    lastError_ = "a copy named \"" + target.filename().string() + "\" exists";
    return false;
  }
  std::filesystem::path partial = target;
  partial += ".part";
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  std::int64_t order = 0;
  for (const engine::StoreCopy& copy : Copies()) order = std::max(order, copy.order);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &raw, nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  StatementPtr vacuum(raw, &sqlite3_finalize);
  const std::string path = partial.string();
  sqlite3_bind_text64(vacuum.get(), 1, path.data(), path.size(), SQLITE_STATIC, SQLITE_UTF8);
  bool done = sqlite3_step(vacuum.get()) == SQLITE_DONE;
  if (!done) {
    lastError_ = CauseOf(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), sqlite3_system_errno(db_));
  } else {
    sqlite3* copy = nullptr;
    const std::string number = "PRAGMA application_id=" + std::to_string(std::min<std::int64_t>(order + 1, INT32_MAX));
    done = sqlite3_open_v2(path.c_str(), &copy, SQLITE_OPEN_READWRITE, vfs_.empty() ? nullptr : vfs_.c_str()) == SQLITE_OK &&
           sqlite3_exec(copy, ("PRAGMA synchronous=FULL; " + number).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!done) lastError_ = CauseOf(sqlite3_extended_errcode(copy), sqlite3_errmsg(copy), sqlite3_system_errno(copy));
    sqlite3_close_v2(copy);
  }
  std::error_code error;
  if (done && store_files::SyncFile(partial)) std::filesystem::rename(partial, target, error);
  if (!done || error || !Exists(target)) {
    if (done) lastError_ = error ? error.message() : "the copy could not be synced";
    std::filesystem::remove(partial, ignored);
    return false;
  }
  store_files::SyncFolder(file_.parent_path());
  return true;
}

bool SqlitePrefsBackend::MakeDailyCopy() {
  if (!db_ || !readable_ || readOnly_) return false;
  const std::string name = file_.stem().string() + kCopyPrefix + UtcDate(clock_()) + kCopyExtension;
  const std::filesystem::path target = CopyPath(name);
  if (Exists(target)) return false;  // today's copy is made
  if (!VacuumInto(target)) {
    const std::string cause = lastError_;
    log_.Error("prefs: no backup copy made (" + cause + ")");
    // Told once: the copies the player relies on are not being made.
    if (!copyFailureTold_) notices_.push_back({engine::StoreNotice::Kind::CopyNotMade, cause, {}, {}, cause == "the disk is full"});
    copyFailureTold_ = true;
    return false;
  }
  log_.Write("prefs: backup copy \"" + target.string() + "\" made");
  RotateCopies();
  return true;
}

void SqlitePrefsBackend::RotateCopies() {
  // The newest few of each kind, by when they were made: safety copies (made before a
  // restore) never push daily ones out.
  int daily = 0;
  int safety = 0;
  for (const engine::StoreCopy& copy : Copies()) {
    const bool isSafety = copy.id.find(kSafetyMark) != std::string::npos;
    int& kept = isSafety ? safety : daily;
    if (++kept <= (isSafety ? kKeptSafetyCopies : kKeptCopies)) continue;
    std::error_code error;
    std::filesystem::remove(CopyPath(copy.id), error);
    if (!error) log_.Write("prefs: old backup copy \"" + copy.id + "\" removed");
  }
}

std::vector<engine::StoreCopy> SqlitePrefsBackend::Copies() {
  std::vector<engine::StoreCopy> copies;
  const std::string prefix = file_.stem().string() + kCopyPrefix;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kCopyExtension) || !entry.is_regular_file()) continue;
    engine::StoreCopy copy;
    copy.id = name;
    copy.date = name.substr(prefix.size(), 10);
    sqlite3* db = nullptr;
    std::string reason;
    // Only a copy that is exactly a store of ours is offered: a restore must not bring in
    // anything a store of ours would not hold.
    if (sqlite3_open_v2(UriOf(entry.path(), "immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        vfs_.empty() ? nullptr : vfs_.c_str()) == SQLITE_OK &&
        CheckStore(db, copy.values, reason) == OpenResult::Ready) {
      copy.order = MadeOrder(db);
    } else {
      if (reason.empty()) reason = db ? sqlite3_errmsg(db) : "it cannot be opened";
      log_.Write("prefs: backup copy \"" + name + "\" is not offered: " + reason);
      copy.values.clear();
    }
    sqlite3_close_v2(db);
    if (copy.values.empty()) continue;  // not a copy anyone could restore
    copies.push_back(std::move(copy));
  }
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    return a.order != b.order ? a.order > b.order : a.id > b.id;
  });
  return copies;
}

bool SqlitePrefsBackend::RestoreCopy(const std::string& id) {
  if (!db_ || !readable_ || readOnly_) return false;
  // Only a copy that is listed, by its exact name: the id never names another path.
  std::vector<engine::StoreCopy> copies = Copies();
  auto found = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.id == id; });
  if (found == copies.end()) {
    log_.Error("prefs: no backup copy named \"" + id + "\"");
    return false;
  }
  // What is replaced is kept as a copy too, so a restore can be undone the same way.
  const std::string keep =
      FreeCopyName(file_.stem().string() + kCopyPrefix + UtcDate(clock_()) + kSafetyMark + UtcStamp(clock_()));
  if (!VacuumInto(CopyPath(keep))) {
    log_.Error("prefs: not restored: the current store could not be copied first (" + lastError_ + ")");
    return false;
  }
  FileStep("replaced store copied");
  // The copy's rows (read and checked above) become a whole store beside the live one, which
  // one rename puts in place: a kill leaves the old store or the restored one.
  const std::filesystem::path built = Beside(".restoring");
  if (!BuildStore(built, found->values, NewStoreId())) {
    log_.Error("prefs: backup copy \"" + id + "\" not restored (" + CauseOf(lastCode_, lastError_, lastErrno_) + ")");
    return false;
  }
  FileStep("restored store built");
  Checkpoint();
  Close();
  FileStep("store closed for the restore");
  std::error_code error;
  if (SizeOf(Beside("-wal")) > 0) {
    lastError_ = "the journal could not be folded into the store";
  } else {
    std::filesystem::remove(Beside("-shm"), error);
    std::filesystem::rename(built, file_, error);
    if (error) lastError_ = error.message();
    FileStep("restored store in place");
  }
  const bool restored = !error && !Exists(built);
  std::filesystem::remove(built, error);
  store_files::SyncFolder(file_.parent_path());
  engine::PrefMap rows;
  const bool reopened = Open(rows);
  if (!restored) {
    log_.Error("prefs: backup copy \"" + id + "\" not restored (" + lastError_ + ")");
    return false;
  }
  log_.Write("prefs: backup copy \"" + id + "\" restored; the replaced store was kept as \"" + keep + "\"");
  return reopened;
}

void SqlitePrefsBackend::CleanLeftovers() {
  // Only names this backend makes: half-written copies (".part" and their journals), a
  // restore that never went in place, salvaged stores no salvage will put in place.
  const std::string stem = file_.stem().string();
  const std::string own = file_.filename().string();
  std::error_code error;
  std::vector<std::filesystem::path> doomed;
  for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(stem)) continue;
    const bool partial = name.ends_with(".part") || name.ends_with(".part-journal");
    const bool restoring = name == own + ".restoring" || name == own + ".restoring-journal";
    const bool salvaged = name.starts_with(own + ".salvaged-") && name != pendingSalvageStore_;
    if (partial || restoring || salvaged) doomed.push_back(entry.path());
  }
  for (const std::filesystem::path& path : doomed) {
    if (std::filesystem::remove(path, error)) log_.Write("prefs: removed \"" + path.string() + "\", left by a run cut short");
  }
}

void SqlitePrefsBackend::Close() {
  for (sqlite3_stmt** statement :
       {&begin_, &commit_, &rollback_, &upsert_, &deleteOne_, &deleteAll_, &stampId_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace platform
