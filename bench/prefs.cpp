// One save of a whole game-sized preference table through the SQLite store, against the
// plainest durable alternative: write the same keys and values to a new file, fsync it,
// rename it over the old one and fsync the folder. Both wait for the disk, so both are
// timed in wall-clock time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "platform/services/SqlitePrefsBackend.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefMap;

// About what a running game keeps: needs, a genome of floats and strings, coins and stock.
PrefMap GameTable(int n) {
  PrefMap table;
  auto real = [n](int i) { return static_cast<float>(n % 1000) / 1000.0f + static_cast<float>(i); };
  for (const char* need : {"hunger", "energy", "fun", "hygiene", "health", "mood"}) {
    table[std::string("need.") + need] = real(static_cast<int>(table.size()));
  }
  for (const char* gene : {"hue", "saturation", "size", "ear.length", "tail.length", "eye.size",
                           "spot.density", "fur.length", "voice.pitch", "speed"}) {
    table[std::string("genome.") + gene] = real(static_cast<int>(table.size()));
  }
  for (const char* gene : {"pattern", "eye.shape", "ear.shape", "tail.shape", "name"}) {
    table[std::string("genome.") + gene] = std::string(gene) + " variant " + std::to_string(n);
  }
  table["coins"] = n;
  table["gems"] = n / 3;
  table["level"] = n % 50;
  table["xp"] = n * 13;
  for (const char* item : {"apple", "fish", "cake", "soap", "ball", "bone", "milk", "carrot",
                           "candy", "potion", "hat", "scarf", "bed", "lamp"}) {
    table[std::string("stock.") + item] = n % 97;
  }
  table["room"] = std::string(n % 2 ? "kitchen" : "bedroom");
  table["last.seen"] = "2024-05-01T12:00:" + std::to_string(n % 60) + "Z";
  table["settings.language"] = std::string(n % 2 ? "es" : "en");
  table["settings.volume"] = real(0);
  table["tutorial.step"] = n % 12;
  return table;
}

// Two full tables differing in every value, so each save rewrites every row.
std::array<PrefMap, 2> AlternatingTables() { return {GameTable(1), GameTable(2)}; }

std::string MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "zuduvo-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

void SqliteSaveFullTable(benchmark::State& state) {
  std::string folder = MakeTempFolder();
  const auto tables = AlternatingTables();
  {
    engine::Log log;
    platform::SqlitePrefsBackend backend(fs::path(folder) / "prefs.sqlite3", log);
    backend.Load();
    std::size_t turn = 0;
    for (auto _ : state) {
      engine::PrefChanges changes;
      changes.written = tables[turn++ % 2];
      if (!backend.Save(changes)) state.SkipWithError("save failed");
    }
    state.counters["keys"] = static_cast<double>(tables[0].size());
  }
  fs::remove_all(folder);
}

// The commonest save in play: one need changed (petting stores the mood).
void SqliteSaveOneKey(benchmark::State& state) {
  std::string folder = MakeTempFolder();
  {
    engine::Log log;
    platform::SqlitePrefsBackend backend(fs::path(folder) / "prefs.sqlite3", log);
    backend.Load();
    backend.Save({false, GameTable(1), {}});
    int mood = 0;
    for (auto _ : state) {
      engine::PrefChanges changes;
      changes.written["need.mood"] = static_cast<float>(mood++ % 100);
      if (!backend.Save(changes)) state.SkipWithError("save failed");
    }
  }
  fs::remove_all(folder);
}

std::string Serialize(const PrefMap& table) {
  std::string bytes;
  for (const auto& [key, value] : table) {
    bytes += key;
    bytes += '\t';
    bytes += engine::PrefTypeName(value);
    bytes += '\t';
    bytes += engine::PrefValueText(value);
    bytes += '\n';
  }
  return bytes;
}

void RawDurableWriteFullTable(benchmark::State& state) {
  std::string folder = MakeTempFolder();
  const auto tables = AlternatingTables();
  const std::string target = folder + "/prefs.txt";
  const std::string temporary = folder + "/prefs.txt.tmp";
  int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  std::size_t turn = 0;
  std::size_t written = 0;
  for (auto _ : state) {
    std::string bytes = Serialize(tables[turn++ % 2]);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0 && fsync(folderFd) == 0;
    if (!ok) state.SkipWithError("durable write failed");
    written += bytes.size();
  }
  close(folderFd);
  state.SetBytesProcessed(static_cast<std::int64_t>(written));
  state.counters["keys"] = static_cast<double>(tables[0].size());
  fs::remove_all(folder);
}

}  // namespace

BENCHMARK(SqliteSaveFullTable)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteSaveOneKey)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RawDurableWriteFullTable)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
