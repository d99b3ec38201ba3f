// The saved game's files when a run is killed half-way through a salvage or a restore, when
// the store or a backup holds something a store of ours would not, when a journal from
// another store leaves page 1 alone, and the order and cleaning of the backup copies.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "platform/services/SqlitePrefsBackend.h"
#include "platform/services/StoreFiles.h"
#include "tests/platform/TempFolder.h"
#include "tests/reliability/FaultyVfs.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefMap;
using engine::PrefStore;
using engine::StoreNotice;
using platform::SqlitePrefsBackend;

constexpr std::time_t kDay1 = 1700000000;  // 2023-11-14
constexpr std::time_t kDay = 86400;
constexpr const char* kOurTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)";

void Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << (message ? message : "");
}

std::vector<StoreNotice::Kind> Kinds(const std::vector<StoreNotice>& notices) {
  std::vector<StoreNotice::Kind> kinds;
  for (const StoreNotice& n : notices) kinds.push_back(n.kind);
  return kinds;
}

const PrefMap kPet = {{"Nombre", std::string("Pip")}, {"Nacimiento", 1690000000}, {"Monedas", 250}};

#ifndef __EMSCRIPTEN__  // the page has no processes to kill
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A store of ours holding the pet, damaged by a trigger (something no store of ours holds),
// whose last rows are still only in its write-ahead log, as a killed run leaves it.
void WriteDamagedStoreWithLog(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  Exec(db, std::string("PRAGMA user_version=4242; ") + kOurTable +
               "; INSERT INTO prefs VALUES('Nombre', 'string', 'Pip'), ('Nacimiento', 'int', 1690000000)");
  Exec(db, "PRAGMA journal_mode=WAL");
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Exec(db, "BEGIN; INSERT INTO prefs VALUES('Monedas', 'int', 250); "
           "CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = 0 WHERE key = 'Monedas'; END; "
           "PRAGMA user_version=4242; COMMIT");
  sqlite3_close(db);
}

// Runs `work` in a child process that stops dead (as a SIGKILL would) at file step `stopAt`;
// returns how many steps it passed when it ran to the end instead.
int RunUntilStep(int stopAt, const std::function<void(const std::function<void(std::string_view)>&)>& work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    int steps = 0;
    work([&](std::string_view) {
      if (steps++ == stopAt) _exit(0);
    });
    if (write(pipeFds[1], &steps, sizeof steps) != sizeof steps) _exit(3);
    _exit(0);
  }
  close(pipeFds[1]);
  int steps = -1;
  if (read(pipeFds[0], &steps, sizeof steps) != sizeof steps) steps = -1;  // stopped
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return steps;
}

TEST(StoreFilesReliability, AKillAtAnyStepOfASalvageLeavesThePetAndTheNoticeForTheNextStart) {
  // How many steps a whole salvage takes.
  TempFolder probe;
  WriteDamagedStoreWithLog(probe.path / "prefs.sqlite3");
  const int steps = RunUntilStep(-1, [&](const auto& hook) {
    engine::Log log;
    SqlitePrefsBackend backend(probe.path / "prefs.sqlite3", log, [] { return kDay1; });
    backend.OnFileStep(hook);
    backend.Load();
  });
  ASSERT_GE(steps, 5);
  for (int stop = 0; stop <= steps; ++stop) {
    SCOPED_TRACE("stopped after step " + std::to_string(stop));
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite3";
    WriteDamagedStoreWithLog(file);
    RunUntilStep(stop, [&](const auto& hook) {
      engine::Log log;
      SqlitePrefsBackend backend(file, log, [] { return kDay1; });
      backend.OnFileStep(hook);
      backend.Load();
    });
    // The next start: the pet, every row of it, and the player told.
    engine::Log log;
    SqlitePrefsBackend backend(file, log, [] { return kDay1 + 60; });
    PrefStore store(&backend, &log);
    store.Load();
    EXPECT_EQ(store.All(), kPet);
    std::vector<StoreNotice> notices = store.TakeNotices();
    ASSERT_EQ(Kinds(notices), std::vector{StoreNotice::Kind::Salvaged});
    EXPECT_TRUE(fs::exists(notices[0].keptCopy)) << notices[0].keptCopy;
    // Seen: the start after that is quiet, and holds nothing but the store and the kept files.
    store.NoticeShown(notices[0]);
    SqlitePrefsBackend later(file, log);
    EXPECT_EQ(later.Load(), kPet);
    EXPECT_TRUE(later.TakeNotices().empty());
    for (const std::string& name : Names(folder.path)) {
      EXPECT_TRUE(name == "prefs.sqlite3" || name.starts_with("prefs.sqlite3-") || name.find(".damaged-") != std::string::npos)
          << name;
    }
  }
}

TEST(StoreFilesReliability, AKillAtAnyStepOfARestoreLeavesTheOldStoreOrTheRestoredOne) {
  auto prepare = [](const fs::path& file, std::string& copyId) {
    engine::Log log;
    SqlitePrefsBackend backend(file, log, [] { return kDay1; });
    PrefStore store(&backend, &log);
    store.Load();
    store.SetString("Nombre", "Antiguo");
    store.Save();
    store.MakeDailyCopy();
    copyId = store.Copies().at(0).id;
    store.SetString("Nombre", "Actual");
    store.Save();
  };
  TempFolder probe;
  std::string id;
  prepare(probe.path / "prefs.sqlite3", id);
  auto restore = [&](const fs::path& file) {
    return [&, file](const auto& hook) {
      engine::Log log;
      SqlitePrefsBackend backend(file, log, [] { return kDay1 + 5; });
      backend.OnFileStep(hook);
      backend.Load();
      backend.RestoreCopy(id);
    };
  };
  const int steps = RunUntilStep(-1, restore(probe.path / "prefs.sqlite3"));
  ASSERT_GE(steps, 3);
  for (int stop = 0; stop <= steps; ++stop) {
    SCOPED_TRACE("stopped after step " + std::to_string(stop));
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite3";
    prepare(file, id);
    RunUntilStep(stop, restore(file));
    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    PrefMap rows = backend.Load();
    const std::string name = std::get<std::string>(rows.at("Nombre"));
    EXPECT_TRUE(name == "Actual" || name == "Antiguo") << name;
    EXPECT_EQ(name, stop == steps ? "Antiguo" : name);
    EXPECT_TRUE(backend.TakeNotices().empty());
    for (const std::string& left : Names(folder.path)) {
      EXPECT_EQ(left.find(".part"), std::string::npos) << left;
      EXPECT_EQ(left.find(".restoring"), std::string::npos) << left;
    }
  }
}

#endif

TEST(StoreFilesReliability, AStoreOrABackupHoldingAnythingButOurTableIsNotTakenAsOurs) {
  struct Case {
    const char* what;
    const char* extra;
  };
  // SQLite makes names starting "sqlite_" only with its schema writable; a file can have them.
  const std::string hide = "PRAGMA writable_schema=ON; ";
  const Case cases[] = {
      {"a trigger named like SQLite's", "CREATE TRIGGER sqlite_t AFTER UPDATE ON prefs BEGIN "
                                        "UPDATE prefs SET value = 1 WHERE key = 'Monedas'; END"},
      {"a plain trigger", "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"},
      {"a view", "CREATE VIEW sqlite_v AS SELECT * FROM prefs"},
      {"another index on our table", "CREATE INDEX sqlite_i ON prefs(value)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite3";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Exec(db, std::string(kOurTable) + "; INSERT INTO prefs VALUES('Nombre', 'string', 'Pip'), ('Monedas', 'int', 250); " +
                 hide + c.extra);
    sqlite3_close(db);
    engine::Log log;
    {
      SqlitePrefsBackend backend(file, log, [] { return kDay1; });
      PrefStore store(&backend, &log);
      store.Load();
      EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::Salvaged});
      store.SetInt("Monedas", 300);
      store.SetString("Nombre", "Pipa");
      ASSERT_TRUE(store.Save());
    }
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &q, nullptr);
    sqlite3_step(q);
    EXPECT_EQ(sqlite3_column_int(q, 0), 2);  // our table and its key index: nothing travelled
    sqlite3_finalize(q);
    sqlite3_close(db);
    SqlitePrefsBackend reread(file, log);
    EXPECT_EQ(reread.Load(), (PrefMap{{"Nombre", std::string("Pipa")}, {"Monedas", 300}}));

    // The same file as a backup copy is not offered, so it cannot be restored.
    fs::copy_file(folder.path / ("prefs.sqlite3.damaged-" + std::string("20231114T221320Z")),
                  folder.path / "prefs-copy-2023-11-13.sqlite3");
    EXPECT_TRUE(reread.Copies().empty());
    EXPECT_FALSE(reread.RestoreCopy("prefs-copy-2023-11-13.sqlite3"));
  }
}

// A store with `rows`, closed as a clean exit leaves it, with `id` in its header.
void WriteStore(const fs::path& file, const std::string& rows, int id) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  Exec(db, "PRAGMA user_version=" + std::to_string(id) + "; " + kOurTable + "; " + rows);
  sqlite3_close(db);
}

// Commits `sql` to the store's write-ahead log only, as a killed run leaves it.
void CommitToLogOnly(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  Exec(db, "PRAGMA journal_mode=WAL");
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Exec(db, sql);
  sqlite3_close(db);
}

TEST(StoreFilesReliability, AJournalWhoseCommitsLeavePageOneAloneIsForeign) {
  struct Case {
    const char* what;
    int ourId;
    int theirId;
    const char* theirCommit;
  };
  const Case cases[] = {
      {"their commit leaves page 1 alone", 1111, 2222, "UPDATE prefs SET value = 'Otherpet2' WHERE key = 'Nombre'"},
      {"their commit carries their id", 1111, 2222,
       "BEGIN; UPDATE prefs SET value = 'Otherpet2' WHERE key = 'Nombre'; PRAGMA user_version=2222; COMMIT"},
      {"our store has no id yet", 0, 0, "UPDATE prefs SET value = 'Otherpet2' WHERE key = 'Nombre'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder ours;
    TempFolder theirs;
    const fs::path file = ours.path / "prefs.sqlite3";
    WriteStore(file, "INSERT INTO prefs VALUES('Nombre', 'string', 'Pip'), ('Monedas', 'int', 250)", c.ourId);
    // Their store has the same shape (so their pages fit ours), not the same pet.
    const fs::path other = theirs.path / "prefs.sqlite3";
    WriteStore(other, "INSERT INTO prefs VALUES('Nombre', 'string', 'Otro'), ('Monedas', 'int', 123456)", c.theirId);
    CommitToLogOnly(other, c.theirCommit);
    fs::copy_file(other.string() + "-wal", file.string() + "-wal");
    engine::Log log;
    SqlitePrefsBackend backend(file, log, [] { return kDay1; });
    PrefStore store(&backend, &log);
    store.Load();
    EXPECT_EQ(store.GetString("Nombre"), "Pip");
    EXPECT_EQ(store.GetInt("Monedas"), 250);
    EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::ForeignLog});
    // A store without an id gets one before its first save, in the file itself.
    EXPECT_NE(platform::store_files::HeaderId(file).value_or(0), 0);
  }

  // Our own log, of a run killed before the journal was folded in, is replayed: each of our
  // saves leaves page 1 with the id.
  TempFolder folder;
  const fs::path file = folder.path / "prefs.sqlite3";
  {
    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    backend.Load();
    ASSERT_TRUE(backend.Save({false, kPet, {}}));
    fs::copy_file(file.string() + "-wal", folder.path / "kept-wal");
    ASSERT_EQ(platform::store_files::OwnerOfLog(folder.path / "kept-wal", *platform::store_files::HeaderId(file)),
              platform::store_files::LogOwner::Ours);
  }
}

TEST(StoreFilesReliability, CopiesAreKeptByWhenTheyWereMadeAndSafetyCopiesApart) {
  TempFolder folder;
  const fs::path file = folder.path / "prefs.sqlite3";
  std::time_t now = kDay1;
  engine::Log log;
  SqlitePrefsBackend backend(file, log, [&now] { return now; });
  PrefStore store(&backend, &log);
  store.Load();
  // A copy dated years ahead (a clock far ahead), then days at the right clock, then one at 2001.
  std::vector<std::time_t> clocks = {2145830400};  // 2037-12-31
  for (int day = 0; day < 5; ++day) clocks.push_back(kDay1 + day * kDay);
  clocks.push_back(978307200);  // 2001-01-01
  int n = 0;
  for (std::time_t clock : clocks) {
    now = clock;
    store.SetInt("Dia", ++n);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.MakeDailyCopy()) << n;
  }
  std::vector<engine::StoreCopy> copies = store.Copies();
  ASSERT_EQ(copies.size(), 5u);
  EXPECT_EQ(copies.front().date, "2001-01-01");  // the newest made, whatever its date
  EXPECT_EQ(copies.front().values.at("Dia"), engine::PrefValue(7));
  for (const engine::StoreCopy& copy : copies) EXPECT_NE(copy.date, "2037-12-31");

  // Two restores in one second: each keeps the store it replaced, apart from the daily copies.
  now = kDay1 + 10 * kDay;
  const std::string daily = copies.back().id;
  ASSERT_TRUE(store.RestoreCopy(daily));
  store.SceneBuilt();
  store.SetInt("Dia", 100);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.RestoreCopy(daily));
  int safety = 0;
  int dailyCount = 0;
  std::vector<int> safetyDays;
  for (const engine::StoreCopy& copy : store.Copies()) {
    if (copy.id.find("before-restore") != std::string::npos) {
      ++safety;
      safetyDays.push_back(std::get<std::int32_t>(copy.values.at("Dia")));
    } else {
      ++dailyCount;
    }
  }
  EXPECT_EQ(dailyCount, 5);
  EXPECT_EQ(safety, 2);
  EXPECT_EQ(safetyDays, (std::vector<int>{100, 7}));  // newest first; neither replaced the other
}

TEST(StoreFilesReliability, WhatAKilledCopyOrRestoreLeavesIsCleanedAtStart) {
  TempFolder folder;
  const fs::path file = folder.path / "prefs.sqlite3";
  {
    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    backend.Load();
    ASSERT_TRUE(backend.Save({false, kPet, {}}));
  }
  const std::vector<std::string> leftovers = {"prefs-copy-2023-11-14.sqlite3.part",
                                              "prefs-copy-2023-11-14.sqlite3.part-journal",
                                              "prefs.sqlite3.restoring", "prefs.sqlite3.restoring-journal",
                                              "prefs.sqlite3.salvaged-20231114T221320Z"};
  for (const std::string& name : leftovers) WriteBytes(folder.path / name, "half");
  WriteBytes(folder.path / "notes.txt.part", "not ours");
  engine::Log log;
  SqlitePrefsBackend backend(file, log);
  EXPECT_EQ(backend.Load(), kPet);
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder.path / name)) << name;
  EXPECT_TRUE(fs::exists(folder.path / "notes.txt.part"));
}

TEST(StoreFilesReliability, AStoreThatIsALinkOutsideItsFolderOrToNothingIsNotFollowed) {
  TempFolder outside;
  const fs::path elsewhere = outside.path / "someone-elses.sqlite3";
  WriteStore(elsewhere, "INSERT INTO prefs VALUES('Nombre', 'string', 'Ajeno')", 77);
  const std::string before = ReadBytes(elsewhere);
  struct Case {
    const char* what;
    fs::path target;
  };
  for (const Case& c : {Case{"a file outside the data folder", elsewhere}, Case{"nothing", outside.path / "gone"}}) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path file = folder.path / "prefs.sqlite3";
    fs::create_symlink(c.target, file);
    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    PrefStore store(&backend, &log);
    store.Load();
    EXPECT_FALSE(store.Readable());
    EXPECT_TRUE(store.All().empty());
    EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::Unreadable});
    store.SetString("Nombre", "Pip");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("is a link to"));
    EXPECT_FALSE(fs::exists(outside.path / "gone"));
  }
  EXPECT_TRUE(ReadBytes(elsewhere) == before);
  // A link to a file beside it is a store like any other.
  TempFolder folder;
  fs::copy_file(elsewhere, folder.path / "real.sqlite3");
  fs::create_symlink("real.sqlite3", folder.path / "prefs.sqlite3");
  engine::Log log;
  SqlitePrefsBackend backend(folder.path / "prefs.sqlite3", log);
  EXPECT_EQ(backend.Load(), (PrefMap{{"Nombre", std::string("Ajeno")}}));
  EXPECT_TRUE(backend.Readable());
}

TEST(StoreFilesReliability, AStoreOfferedToReplaceTheSavedGameIsCheckedFirst) {
  TempFolder folder;
  const fs::path file = folder.path / "prefs.sqlite3";
  const fs::path offered = folder.path / "prefs.sqlite3.pending";
  WriteStore(file, "INSERT INTO prefs VALUES('Nombre', 'string', 'Pip')", 5);
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* name;  // what the saved game is then
  };
  const Case cases[] = {
      {"not a database", [&] { WriteBytes(offered, "otra cosa"); }, "Pip"},
      {"a store with a trigger",
       [&] {
         WriteStore(offered, "INSERT INTO prefs VALUES('Nombre', 'string', 'Otro'); "
                             "CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END", 6);
       },
       "Pip"},
      {"a store of ours", [&] { WriteStore(offered, "INSERT INTO prefs VALUES('Nombre', 'string', 'Pipa')", 5); }, "Pipa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    backend.AdoptOffered(offered);
    EXPECT_FALSE(fs::exists(offered));
    EXPECT_EQ(backend.Load().at("Nombre"), engine::PrefValue(std::string(c.name)));
  }
}

TEST(StoreFilesReliability, AFailedDailyCopyAndASaveRefusedByALockAreToldOnce) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the page's file system takes no locks (one tab holds the saved game instead)";
#endif
  TempFolder folder;
  const fs::path file = folder.path / "prefs.sqlite3";
  engine::Log log;
  SqlitePrefsBackend backend(file, log, [] { return kDay1; }, faulty_vfs::Name());
  PrefStore store(&backend, &log);
  store.Load();
  store.SetInt("Monedas", 5);
  ASSERT_TRUE(store.Save());
  {
    faulty_vfs::Scoped full({faulty_vfs::DiskFull::FullCode, false});
    EXPECT_FALSE(store.MakeDailyCopy());
    EXPECT_FALSE(store.MakeDailyCopy());
  }
  std::vector<StoreNotice> notices = store.TakeNotices();
  ASSERT_EQ(Kinds(notices), std::vector{StoreNotice::Kind::CopyNotMade});
  EXPECT_TRUE(notices[0].diskFull);

  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  Exec(other, "BEGIN IMMEDIATE");  // another program is writing it
  store.SetInt("Monedas", 6);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::Locked});
  Exec(other, "COMMIT");
  sqlite3_close(other);
  EXPECT_TRUE(store.Save());
}

}  // namespace
