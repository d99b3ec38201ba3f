// The saved game under the conditions that cost players their pet: a store locked at start,
// a full disk, damaged files, a journal from another copy, a wrong clock, a read-only
// folder, values out of range; and the backups that make a loss recoverable.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AvisoPartida.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "platform/services/SqlitePrefsBackend.h"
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

void Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << (message ? message : "");
}

std::vector<StoreNotice::Kind> Kinds(const std::vector<StoreNotice>& notices) {
  std::vector<StoreNotice::Kind> kinds;
  for (const StoreNotice& n : notices) kinds.push_back(n.kind);
  return kinds;
}

struct StoreFolder {
  fs::path File() const { return folder.path / "prefs.sqlite3"; }
  // A store holding `rows`, written and closed as a clean exit leaves it.
  void Write(const PrefMap& rows) {
    engine::Log quiet;
    SqlitePrefsBackend backend(File(), quiet);
    backend.Load();
    ASSERT_TRUE(backend.Save({false, rows, {}}));
  }
  // What a fresh backend reads back.
  PrefMap Read() {
    engine::Log quiet;
    SqlitePrefsBackend backend(File(), quiet);
    return backend.Load();
  }
  TempFolder folder;
  engine::Log log;
};

const PrefMap kPet = {{"Nombre", std::string("Pip")}, {"Nacimiento", 1690000000}, {"Estado", 88}};

TEST(StoreReliability, AStoreLockedAtStartIsNeverWrittenAndPlayContinuesFromItOnceFree) {
  StoreFolder s;
  s.Write(kPet);
  SqlitePrefsBackend backend(s.File(), s.log);
  PrefStore store(&backend, &s.log);
  sqlite3* other = nullptr;
  sqlite3_open(s.File().c_str(), &other);
  Exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");  // held past the busy timeout
  store.Load();
  EXPECT_FALSE(store.Readable());
  EXPECT_TRUE(store.All().empty());
  EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::Unreadable});
  // The run plays on the defaults (a fresh creature) while the other program holds the file.
  store.SetString("Nombre", "Nuevo");
  store.SetInt("Estado", 60);
  EXPECT_FALSE(store.Save());
  sqlite3_close(other);  // released
  // The next save or retry reads the real creature instead of writing over it.
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.Readable());
  EXPECT_EQ(store.All(), kPet);
  EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::Recovered});
  store.SceneBuilt();  // the engine builds the scene again from what was read
  store.SetInt("Estado", 90);
  EXPECT_TRUE(store.Save());
  PrefMap expected = kPet;
  expected["Estado"] = 90;
  EXPECT_EQ(s.Read(), expected);
}

TEST(StoreReliability, AnUnreadStoreIsRetriedEveryFewSecondsOfPlay) {
  StoreFolder s;
  s.Write(kPet);
  SqlitePrefsBackend backend(s.File(), s.log);
  PrefStore store(&backend, &s.log);
  sqlite3* other = nullptr;
  sqlite3_open(s.File().c_str(), &other);
  Exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
  store.Load();
  sqlite3_close(other);
  store.Tick(1.0);  // too soon
  EXPECT_FALSE(store.Readable());
  store.Tick(2.5);
  EXPECT_TRUE(store.Readable());
  EXPECT_EQ(store.All(), kPet);
}

struct DiskFullCase {
  const char* name;
  faulty_vfs::DiskFull how;
};

TEST(StoreReliability, AFullDiskIsReportedAsAFullDiskAndTheChangesWaitForTheNextSave) {
  for (const DiskFullCase& c : {DiskFullCase{"SQLITE_FULL", faulty_vfs::DiskFull::FullCode}}) {
    SCOPED_TRACE(c.name);
    StoreFolder s;
    s.Write(kPet);
    {
      SqlitePrefsBackend backend(s.File(), s.log, {}, faulty_vfs::Name());
      PrefStore store(&backend, &s.log);
      store.Load();
      ASSERT_EQ(store.All(), kPet);
      store.SetInt("Estado", 12);
      {
        faulty_vfs::Scoped full({c.how, false});
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
      }
      EXPECT_TRUE(s.log.Contains("the disk is full")) << s.log.Lines().back().text;
      std::vector<StoreNotice> notices = store.TakeNotices();
      ASSERT_EQ(notices.size(), 1u);  // told once, however many saves fail
      EXPECT_EQ(notices[0].kind, StoreNotice::Kind::NotSaved);
      EXPECT_TRUE(notices[0].diskFull);
      EXPECT_TRUE(store.HasPendingChanges());
      EXPECT_TRUE(store.Save());  // room again
    }
    EXPECT_EQ(s.Read().at("Estado"), engine::PrefValue(12));
  }
}

TEST(StoreReliability, AReadOnlyFolderIsReadAndPlayedWithoutSaving) {
  StoreFolder s;
  s.Write(kPet);
  const std::string before = ReadBytes(s.File());
  {
    faulty_vfs::Scoped readOnly({faulty_vfs::DiskFull::No, true});
    SqlitePrefsBackend backend(s.File(), s.log, {}, faulty_vfs::Name());
    PrefStore store(&backend, &s.log);
    store.Load();
    EXPECT_EQ(store.All(), kPet);
    EXPECT_TRUE(store.Readable());
    EXPECT_TRUE(store.ReadOnly());
    EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::ReadOnly});
    store.SetInt("Estado", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.MakeDailyCopy());
  }
  EXPECT_TRUE(ReadBytes(s.File()) == before);
  EXPECT_FALSE(fs::exists(s.File().string() + "-wal"));
}

// Leaves a write-ahead log beside `file` as a killed run would: the change is committed to
// the log but never folded into the file. The commit stamps the store's id as saves do.
void CommitToLogOnly(const fs::path& file, const std::string& name) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Exec(db, "PRAGMA journal_mode=WAL");
  sqlite3_stmt* id = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &id, nullptr);
  sqlite3_step(id);
  const std::string own = std::to_string(sqlite3_column_int(id, 0));
  sqlite3_finalize(id);
  Exec(db, "BEGIN IMMEDIATE; UPDATE prefs SET value = '" + name + "' WHERE key = 'Nombre'; PRAGMA user_version=" +
               own + "; COMMIT");
  sqlite3_close(db);
}

TEST(StoreReliability, AJournalFromAnotherStoreCannotSwapThePetButOurOwnIsReplayed) {
  StoreFolder ours;
  ours.Write(kPet);
  StoreFolder theirs;
  theirs.Write({{"Nombre", std::string("Otro")}, {"Nacimiento", 1600000000}});
  CommitToLogOnly(theirs.File(), "Intruso");
  fs::copy_file(theirs.File().string() + "-wal", ours.File().string() + "-wal");
  {
    SqlitePrefsBackend backend(ours.File(), ours.log, [] { return kDay1; });
    PrefStore store(&backend, &ours.log);
    store.Load();
    EXPECT_EQ(store.All(), kPet);
    std::vector<StoreNotice> notices = store.TakeNotices();
    ASSERT_EQ(Kinds(notices), std::vector{StoreNotice::Kind::ForeignLog});
    EXPECT_TRUE(fs::exists(notices[0].keptCopy)) << notices[0].keptCopy;
    EXPECT_TRUE(ours.log.Contains("belongs to another store"));
  }
  EXPECT_EQ(ours.Read(), kPet);

  // Our own log, left by a killed run, is part of the store.
  CommitToLogOnly(ours.File(), "Pipa");
  SqlitePrefsBackend backend(ours.File(), ours.log);
  PrefStore store(&backend, &ours.log);
  store.Load();
  EXPECT_EQ(store.GetString("Nombre"), "Pipa");
  EXPECT_TRUE(store.TakeNotices().empty());
}

TEST(StoreReliability, TheJournalIsFoldedIntoTheStoreWhenSavesPauseAndAtExit) {
  StoreFolder s;
  SqlitePrefsBackend backend(s.File(), s.log);
  PrefStore store(&backend, &s.log);
  store.Load();
  const fs::path wal = s.File().string() + "-wal";
  store.Tick(10.0);
  store.SetInt("Estado", 70);
  ASSERT_TRUE(store.Save());
  EXPECT_GT(fs::file_size(wal), 0u);
  store.Tick(11.0);  // saves may still follow
  EXPECT_GT(fs::file_size(wal), 0u);
  store.Tick(13.5);
  EXPECT_EQ(fs::file_size(wal), 0u);
  store.SetInt("Estado", 71);
  ASSERT_TRUE(store.Save());
  store.Checkpoint();  // a clean exit
  EXPECT_EQ(fs::file_size(wal), 0u);
}

TEST(StoreReliability, DamagedStoreTellsWhatWasKeptWhatWasDroppedAndWhereTheOriginalIs) {
  StoreFolder s;
  sqlite3* db = nullptr;
  sqlite3_open(s.File().c_str(), &db);
  Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
           "INSERT INTO prefs VALUES('Nombre', 'string', 'Pip'), ('Estado', 'int', '70'), ('raro', 'tipo', 1)");
  sqlite3_close(db);
  SqlitePrefsBackend backend(s.File(), s.log, [] { return kDay1; });
  PrefStore store(&backend, &s.log);
  store.Load();
  EXPECT_EQ(store.All(), (PrefMap{{"Nombre", std::string("Pip")}, {"Estado", 70}}));
  std::vector<StoreNotice> notices = store.TakeNotices();
  ASSERT_EQ(Kinds(notices), std::vector{StoreNotice::Kind::Salvaged});
  EXPECT_EQ(notices[0].dropped, std::vector<std::string>{"raro"});
  EXPECT_TRUE(fs::exists(notices[0].keptCopy));
}

TEST(StoreReliability, ACutIndexAloneLosesNothing) {
  StoreFolder s;
  PrefMap rows;
  for (int i = 0; i < 300; ++i) rows["clave" + std::to_string(i)] = i;
  s.Write(rows);
  // Zero the key index's pages: the table itself is whole.
  sqlite3* db = nullptr;
  sqlite3_open(s.File().c_str(), &db);
  std::vector<int> indexPages;
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name LIKE 'sqlite_autoindex_prefs%'", -1, &q, nullptr);
  while (sqlite3_step(q) == SQLITE_ROW) indexPages.push_back(sqlite3_column_int(q, 0));
  sqlite3_finalize(q);
  sqlite3_close(db);
  ASSERT_FALSE(indexPages.empty());
  {
    std::fstream file(s.File(), std::ios::in | std::ios::out | std::ios::binary);
    const std::string zeros(4096, '\0');
    for (int page : indexPages) {
      file.seekp(static_cast<std::streamoff>(page - 1) * 4096);
      file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
  }
  SqlitePrefsBackend backend(s.File(), s.log, [] { return kDay1; });
  PrefStore store(&backend, &s.log);
  store.Load();
  EXPECT_EQ(store.All(), rows);
  EXPECT_EQ(Kinds(store.TakeNotices()), std::vector{StoreNotice::Kind::Salvaged});
  EXPECT_EQ(s.Read(), rows);
}

TEST(StoreReliability, BackupCopiesRoundTripWithTheirNameAndDate) {
  StoreFolder s;
  std::time_t now = kDay1;
  SqlitePrefsBackend backend(s.File(), s.log, [&now] { return now; });
  PrefStore store(&backend, &s.log);
  store.Load();
  EXPECT_FALSE(store.MakeDailyCopy());  // nothing to keep yet
  store.SetString("Nombre", "Pip");
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(store.MakeDailyCopy());
  EXPECT_FALSE(store.MakeDailyCopy());  // one a day
  now += kDay;
  store.SetString("Nombre", "Lulu");
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(store.MakeDailyCopy());

  std::vector<engine::StoreCopy> copies = store.Copies();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].date, "2023-11-15");
  EXPECT_EQ(copies[0].values.at("Nombre"), engine::PrefValue(std::string("Lulu")));
  EXPECT_EQ(copies[1].date, "2023-11-14");
  EXPECT_EQ(copies[1].values.at("Nombre"), engine::PrefValue(std::string("Pip")));

  store.SetString("Nombre", "Perdido");
  EXPECT_TRUE(store.RestoreCopy(copies[1].id));
  EXPECT_EQ(store.GetString("Nombre"), "Pip");
  EXPECT_EQ(s.Read().at("Nombre"), engine::PrefValue(std::string("Pip")));
  // What the restore replaced is a copy too.
  bool keptReplaced = false;
  for (const engine::StoreCopy& copy : store.Copies()) {
    keptReplaced = keptReplaced || copy.values.at("Nombre") == engine::PrefValue(std::string("Perdido"));
  }
  EXPECT_TRUE(keptReplaced);
  // Only a listed copy, by its name: never another path.
  EXPECT_FALSE(store.RestoreCopy("../prefs.sqlite3"));
  EXPECT_FALSE(store.RestoreCopy(s.File().string()));
}

TEST(StoreReliability, OnlyTheNewestFiveCopiesAreKept) {
  struct Case {
    int days;
    std::size_t kept;
  };
  for (const Case& c : {Case{4, 4}, Case{5, 5}, Case{6, 5}}) {
    SCOPED_TRACE(c.days);
    StoreFolder s;
    std::time_t now = kDay1;
    SqlitePrefsBackend backend(s.File(), s.log, [&now] { return now; });
    PrefStore store(&backend, &s.log);
    store.Load();
    for (int day = 1; day <= c.days; ++day, now += kDay) {
      store.SetInt("Dia", day);
      ASSERT_TRUE(store.Save());
      ASSERT_TRUE(store.MakeDailyCopy());
    }
    std::vector<engine::StoreCopy> copies = store.Copies();
    ASSERT_EQ(copies.size(), c.kept);
    EXPECT_EQ(copies.front().values.at("Dia"), engine::PrefValue(c.days));
    EXPECT_EQ(copies.back().values.at("Dia"), engine::PrefValue(c.days - static_cast<int>(c.kept) + 1));
  }
}

}  // namespace
