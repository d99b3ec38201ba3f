#include "platform/services/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::PrefMap;
using engine::PrefStore;

constexpr std::time_t kFixedTime = 1700000000;  // 2023-11-14 22:13:20 UTC
constexpr const char* kStamp = ".damaged-20231114T221320Z";

// A second, plain SQLite connection to look at or tamper with the file behind the backend.
struct RawDb {
  explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
  ~RawDb() { sqlite3_close(db); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Exec(const std::string& sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message ? message : "");
  }
  // Every row's columns joined by '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    auto collect = [](void* out, int count, char** values, char**) {
      std::string row;
      for (int i = 0; i < count; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
      static_cast<std::vector<std::string>*>(out)->push_back(row);
      return 0;
    };
    sqlite3_exec(db, sql.c_str(), collect, &rows, nullptr);
    return rows;
  }

  sqlite3* db = nullptr;
};

std::size_t ErrorCount(const engine::Log& log) {
  std::size_t count = 0;
  for (const auto& line : log.Lines()) count += line.level == engine::Log::Level::Error;
  return count;
}

class SqlitePrefsBackendTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder.path / "prefs.sqlite3"; }
  SqlitePrefsBackend MakeBackend() {
    return SqlitePrefsBackend(File(), log, [] { return kFixedTime; });
  }
  // What a fresh backend reads back from the file.
  PrefMap Reload() {
    engine::Log quiet;
    SqlitePrefsBackend backend(File(), quiet);
    PrefMap loaded = backend.Load();
    EXPECT_EQ(ErrorCount(quiet), 0u) << quiet.Lines().front().text;
    return loaded;
  }

  TempFolder folder;
  engine::Log log;
};

TEST_F(SqlitePrefsBackendTest, EveryTypeSurvivesTheFileExactly) {
  const PrefMap values = {
      {"zero", 0},
      {"negative", -17},
      {"int.min", std::numeric_limits<std::int32_t>::min()},
      {"int.max", std::numeric_limits<std::int32_t>::max()},
      {"tenth", 0.1f},
      {"third", 1.0f / 3.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", std::numeric_limits<float>::max()},
      {"minus.inf", -std::numeric_limits<float>::infinity()},
      {"name", std::string("Mi gatito ñ 🐱")},
      {"quotes", std::string("it's \"quoted\"")},
      {"'); DROP TABLE prefs; --", std::string("'); DROP TABLE prefs; --")},
      {"empty", std::string()},
      {"nul", std::string("a\0b", 3)},
      {"Name", std::string("keys are case-sensitive")},
  };
  {
    SqlitePrefsBackend backend = MakeBackend();
    PrefStore store(&backend);
    store.Load();
    for (const auto& [key, value] : values) {
      std::visit([&, &k = key](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) store.SetInt(k, v);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(k, v);
        else store.SetString(k, v);
      }, value);
    }
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(ErrorCount(log), 0u);

  PrefMap loaded = Reload();
  ASSERT_TRUE(loaded.count("nan"));
  EXPECT_TRUE(std::isnan(std::get<float>(loaded["nan"])));
  loaded.erase("nan");
  EXPECT_EQ(loaded, values);

  RawDb raw(File());
  EXPECT_EQ(raw.Rows("SELECT type, typeof(value) FROM prefs WHERE key IN ('int.min', 'tenth', 'name')"
                     " ORDER BY key"),
            (std::vector<std::string>{"int|integer", "string|text", "float|real"}));
  // 0.1f is stored as the double it converts to exactly, not as the double nearest 0.1.
  EXPECT_EQ(raw.Rows("SELECT value = 0.100000001490116119384765625 FROM prefs WHERE key = 'tenth'"),
            (std::vector<std::string>{"1"}));
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), (std::vector<std::string>{"wal"}));
}

TEST_F(SqlitePrefsBackendTest, DeletesReachTheFile) {
  SqlitePrefsBackend backend = MakeBackend();
  PrefStore store(&backend);
  store.Load();
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SetString("c", "three");
  ASSERT_TRUE(store.Save());

  store.DeleteKey("b");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Reload(), (PrefMap{{"a", 1}, {"c", std::string("three")}}));

  store.DeleteAll();
  store.SetFloat("d", 4.5f);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Reload(), (PrefMap{{"d", 4.5f}}));

  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(Reload().empty());
}

TEST_F(SqlitePrefsBackendTest, SaveRewritesOnlyTheChangedRows) {
  SqlitePrefsBackend backend = MakeBackend();
  PrefStore store(&backend);
  store.Load();
  store.SetInt("coins", 10);
  store.SetInt("stock", 1);
  ASSERT_TRUE(store.Save());

  // Change a row behind the store's back; a save that rewrote every row would undo this.
  RawDb(File()).Exec("UPDATE prefs SET value = 99 WHERE key = 'coins'");
  store.SetInt("stock", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Reload(), (PrefMap{{"coins", 99}, {"stock", 2}}));
}

TEST_F(SqlitePrefsBackendTest, CreatesAMissingFolder) {
  fs::path file = folder.path / "a" / "b" / "prefs.sqlite3";
  SqlitePrefsBackend backend(file, log);
  EXPECT_TRUE(backend.Load().empty());
  ASSERT_TRUE(backend.Save({false, {{"k", 1}}, {}}));
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(ErrorCount(log), 0u);
}

TEST_F(SqlitePrefsBackendTest, FailedSaveLogsAndKeepsChangesPending) {
  SqlitePrefsBackend backend = MakeBackend();
  PrefStore store(&backend);
  store.Load();
  store.SetInt("coins", 1);
  {
    RawDb other(File());
    other.Exec("BEGIN IMMEDIATE");  // holds the write lock past the busy timeout
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ErrorCount(log), 1u);
    EXPECT_TRUE(log.Contains("could not save"));
    EXPECT_TRUE(store.HasPendingChanges());
    other.Exec("ROLLBACK");
  }
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Reload(), (PrefMap{{"coins", 1}}));
}

TEST_F(SqlitePrefsBackendTest, LockedFileIsNeverWrittenAndIsReadOnceFree) {
  {
    SqlitePrefsBackend first = MakeBackend();
    first.Load();
    ASSERT_TRUE(first.Save({false, {{"kept", 1}}, {}}));
  }
  SqlitePrefsBackend backend = MakeBackend();
  PrefStore store(&backend);
  {
    RawDb other(File());
    other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
    store.Load();  // a busy file is not a damaged one
    EXPECT_TRUE(store.All().empty());
    EXPECT_FALSE(store.Readable());
    EXPECT_FALSE(log.Contains("moved aside"));
    store.SetInt("kept", 99);
  }
  // Free now, but this run never read it: its defaults must not go over the stored game.
  EXPECT_FALSE(backend.Save({false, {{"kept", 99}}, {}}));
  EXPECT_EQ(Reload(), (PrefMap{{"kept", 1}}));
  EXPECT_TRUE(store.RetryLoad());
  EXPECT_EQ(store.All(), (PrefMap{{"kept", 1}}));
  store.SceneBuilt();  // the engine builds the scene again from what was read
  store.SetInt("later", 2);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Reload(), (PrefMap{{"kept", 1}, {"later", 2}}));
  EXPECT_FALSE(fs::exists(folder.path / (std::string("prefs.sqlite3") + kStamp)));
}

// Writes an SQLite file with the given SQL; with `keepJournal` it is left in WAL mode with
// its -wal and -shm files still beside it, as after a crash.
void MakeDatabase(const fs::path& file, const std::string& sql, bool keepJournal = false) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  if (keepJournal) {
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

void MakeTruncatedStore(const fs::path& file) {
  {
    engine::Log quiet;
    SqlitePrefsBackend backend(file, quiet);
    backend.Load();
    engine::PrefChanges changes;
    for (int i = 0; i < 400; ++i) {
      changes.written["key" + std::to_string(i)] = std::string(80, static_cast<char>('a' + i % 26));
    }
    backend.Save(changes);
  }
  fs::resize_file(file, fs::file_size(file) / 2);
}

struct DamagedCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  std::size_t files = 1;  // the store file, plus its -wal and -shm when it makes them
  PrefMap salvaged = {};  // what a fresh store keeps of it
  bool someRows = false;  // salvage keeps some rows, which ones depends on the cut
};

TEST_F(SqlitePrefsBackendTest, DamagedOrForeignFileIsMovedAsideAndItsReadableRowsKept) {
  const DamagedCase cases[] = {
      {"random bytes with journals",
       [](const fs::path& file) {
         WriteBytes(file, RandomBytes(8192, 1));
         WriteBytes(file.string() + "-wal", RandomBytes(1000, 2));
         WriteBytes(file.string() + "-shm", RandomBytes(32768, 3));
       },
       3},
      {"text file", [](const fs::path& file) { WriteBytes(file, "volume = 3\nname = \"Pip\"\n"); }},
      {"one byte", [](const fs::path& file) { WriteBytes(file, "x"); }},
      {"truncated store", MakeTruncatedStore, 1, {}, true},
      {"other table only, with journals",
       [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE scores(name TEXT, points INTEGER);"
                            "INSERT INTO scores VALUES('pip', 12)", true);
       },
       3},
      {"prefs beside another table",
       [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
                            "CREATE TABLE scores(points INTEGER)");
       }},
      {"prefs with wrong columns",
       [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                            "INSERT INTO prefs VALUES('coins', 5)");
       }},
      {"row of type blob",
       [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
                            "INSERT INTO prefs VALUES('coins', 'int', 5), ('pet', 'blob', x'00ff')");
       },
       1, {{"coins", 5}}},
      {"int row holding text",
       [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
                            "INSERT INTO prefs VALUES('coins', 'int', 'five'), ('name', 'string', 'Pip')");
       },
       1, {{"name", std::string("Pip")}}},
      {"int as text and beyond 32 bits",
       [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
                            "INSERT INTO prefs VALUES('coins', 'int', '42'), ('big', 'int', 4294967296),"
                            "('mood', 'int', 70)");
       },
       1, {{"coins", 42}, {"mood", 70}}},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder caseFolder;
    fs::path file = caseFolder.path / "prefs.sqlite3";
    c.make(file);
    std::vector<std::pair<std::string, std::string>> before;  // suffix, bytes
    for (const char* suffix : {"", "-wal", "-shm"}) {
      if (fs::exists(file.string() + suffix)) before.emplace_back(suffix, ReadBytes(file.string() + suffix));
    }
    ASSERT_EQ(before.size(), c.files);

    engine::Log caseLog;
    {
      SqlitePrefsBackend backend(file, caseLog, [] { return kFixedTime; });
      PrefStore store(&backend);
      store.Load();
      PrefMap kept = store.All();
      if (c.someRows) {
        EXPECT_FALSE(kept.empty());
        for (const auto& [key, value] : kept) {
          EXPECT_EQ(std::get<std::string>(value), std::string(80, static_cast<char>('a' + std::stoi(key.substr(3)) % 26)));
        }
      } else {
        EXPECT_EQ(kept, c.salvaged);
      }
      ASSERT_GE(caseLog.Lines().size(), 1u);
      EXPECT_EQ(caseLog.Lines()[0].level, engine::Log::Level::Error);
      EXPECT_TRUE(caseLog.Contains("moved aside")) << caseLog.Lines()[0].text;

      for (const auto& [suffix, bytes] : before) {
        fs::path moved = file.string() + suffix + kStamp;
        ASSERT_TRUE(fs::exists(moved)) << moved;
        // SQLite may rebuild the shared-memory index; the data files must be untouched.
        if (std::string(suffix) != "-shm") {
          EXPECT_TRUE(ReadBytes(moved) == bytes) << moved;  // not EXPECT_EQ: binary dumps
        }
      }

      store.SetString("after", "fresh");
      EXPECT_TRUE(store.Save());
      // Seen by the player: the notice kept for a later start is done with.
      for (const engine::StoreNotice& notice : store.TakeNotices()) store.NoticeShown(notice);
    }
    engine::Log again;
    SqlitePrefsBackend reopened(file, again);
    PrefMap expected = c.someRows ? PrefMap{} : c.salvaged;
    expected["after"] = std::string("fresh");
    PrefMap reread = reopened.Load();
    if (c.someRows) std::erase_if(reread, [](const auto& row) { return row.first != "after"; });
    EXPECT_EQ(reread, expected);
    EXPECT_TRUE(again.Lines().empty());
  }
}

TEST_F(SqlitePrefsBackendTest, SecondDamagedFileAtTheSameTimeGetsACounter) {
  for (int round = 0; round < 2; ++round) {
    WriteBytes(File(), "not a database " + std::to_string(round));
    SqlitePrefsBackend backend = MakeBackend();
    backend.Load();
  }
  std::string moved = File().string() + kStamp;
  EXPECT_EQ(ReadBytes(moved), "not a database 0");
  EXPECT_EQ(ReadBytes(moved + "-2"), "not a database 1");
  EXPECT_TRUE(log.Contains("moved aside to \"" + moved + "-2\""));
}

}  // namespace
}  // namespace platform
