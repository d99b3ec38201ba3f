// One save of a whole game-sized preference table through the SQLite store, and the
// commonest save (one key), against the floor of any durable save: write the same keys and
// values to a new file, fsync it, rename it over the old one and fsync the folder. All wait
// for the disk, so all are timed in wall-clock time, each save on its own; after Google
// Benchmark's table a summary gives each one's median save beside the floor's median and
// their ratio ("result: ..." line too). Run with --benchmark_repetitions=N for steadier
// figures: the medians are taken over every save of every repetition.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "platform/services/SqlitePrefsBackend.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefMap;
using Clock = std::chrono::steady_clock;

// Every save's wall time in microseconds, by benchmark.
std::map<std::string, std::vector<double>>& Samples() {
  static std::map<std::string, std::vector<double>> samples;
  return samples;
}

// Times `save` as one save of `state`'s loop, kept for the summary.
template <class Save>
void TimedSave(benchmark::State& state, const char* name, Save&& save) {
  const Clock::time_point start = Clock::now();
  const bool ok = save();
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  state.SetIterationTime(us / 1e6);
  Samples()[name].push_back(us);
  if (!ok) state.SkipWithError("save failed");
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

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
      TimedSave(state, "store, whole table", [&] { return backend.Save(changes); });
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
      TimedSave(state, "store, one key", [&] { return backend.Save(changes); });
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
    TimedSave(state, "floor: write, fsync, rename, fsync folder", [&] {
      int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      bool ok = fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                fsync(fd) == 0;
      ok = close(fd) == 0 && ok;
      return ok && rename(temporary.c_str(), target.c_str()) == 0 && fsync(folderFd) == 0;
    });
    written += bytes.size();
  }
  close(folderFd);
  state.SetBytesProcessed(static_cast<std::int64_t>(written));
  state.counters["keys"] = static_cast<double>(tables[0].size());
  fs::remove_all(folder);
}

}  // namespace

BENCHMARK(SqliteSaveFullTable)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteSaveOneKey)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RawDurableWriteFullTable)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& samples = Samples();
  const auto floor = samples.find("floor: write, fsync, rename, fsync folder");
  const double floorMedian = floor != samples.end() ? Median(floor->second) : 0.0;
  std::printf("\nmedian save, wall clock (every save timed on its own)\n");
  std::printf("%-44s %8s %12s %10s\n", "", "saves", "median us", "vs floor");
  std::string result = "result:";
  for (const auto& [name, times] : samples) {
    const double median = Median(times);
    std::printf("%-44s %8zu %12.1f %10.2f\n", name.c_str(), times.size(), median,
                floorMedian > 0.0 ? median / floorMedian : 0.0);
  }
  for (const auto& [key, name] : {std::pair{"store_whole_us", "store, whole table"}, std::pair{"store_one_key_us", "store, one key"},
                                  std::pair{"floor_us", "floor: write, fsync, rename, fsync folder"}}) {
    const auto it = samples.find(name);
    char field[64];
    std::snprintf(field, sizeof field, " %s=%.1f", key, it != samples.end() ? Median(it->second) : 0.0);
    result += field;
  }
  std::printf("%s\n", result.c_str());
  return 0;
}
