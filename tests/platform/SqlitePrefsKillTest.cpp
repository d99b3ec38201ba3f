#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "platform/services/SqlitePrefsBackend.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

using engine::PrefMap;
using Clock = std::chrono::steady_clock;

constexpr int kKeyCount = 40;
constexpr const char* kIterationKey = "iteration";

// The whole table as it is after save number `n`: every key changes at every save.
PrefMap TableAt(std::int32_t n) {
  PrefMap table;
  if (n == 0) return table;  // before the first save the file is empty
  table[kIterationKey] = n;
  for (int i = 0; i < kKeyCount; ++i) {
    std::string key = "key." + std::to_string(i);
    switch (i % 3) {
      case 0: table[key] = n * 7 + i; break;
      case 1: table[key] = static_cast<float>(n) + static_cast<float>(i) / 8.0f; break;
      default: table[key] = "save " + std::to_string(n) + " of key " + std::to_string(i); break;
    }
  }
  return table;
}

// The child: saves the table over and over from where the file left off and reports each
// save number once Save has returned. Only ever leaves through _exit (or the parent's kill).
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int reportFd) {
  try {
    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    engine::PrefStore store(&backend);
    store.Load();
    std::int32_t n = store.GetInt(kIterationKey);
    auto giveUp = Clock::now() + std::chrono::seconds(20);  // in case the parent is gone
    while (Clock::now() < giveUp) {
      ++n;
      for (const auto& [key, value] : TableAt(n)) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
        else if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
        else store.SetString(key, std::get<std::string>(value));
      }
      if (!store.Save()) _exit(2);
      if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
    }
  } catch (...) {
    _exit(4);
  }
  _exit(5);
}

// Reads every whole report that arrives before `until` (or until the pipe closes when
// `until` is empty); keeps the last one in `last`.
void ReadReports(int fd, std::string& buffer, std::int32_t& last, std::optional<Clock::time_point> until) {
  for (;;) {
    int waitMs = -1;
    if (until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until - Clock::now()).count();
      if (left <= 0) return;
      waitMs = static_cast<int>(left);
    }
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, waitMs) <= 0) continue;
    char chunk[256];
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) return;  // closed: the child is gone
    buffer.append(chunk, static_cast<std::size_t>(got));
    while (buffer.size() >= sizeof last) {
      std::memcpy(&last, buffer.data(), sizeof last);
      buffer.erase(0, sizeof last);
    }
  }
}

TEST(SqlitePrefsKillTest, KilledSaveLeavesOneWholeIteration) {
  TempFolder folder;
  const std::filesystem::path file = folder.path / "prefs.sqlite3";
  std::random_device seedSource;
  const unsigned seed = seedSource();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 80);

  std::int32_t verified = 0;  // the iteration the file held after the previous round
  int roundsWithSaveInFlight = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    std::string buffer;
    std::int32_t reported = verified;
    ReadReports(fds[0], buffer, reported, Clock::now() + std::chrono::milliseconds(delayMs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ReadReports(fds[0], buffer, reported, std::nullopt);  // reports sent before the kill
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child ended by itself, exit code " << WEXITSTATUS(status);

    engine::Log log;
    SqlitePrefsBackend backend(file, log);
    PrefMap loaded = backend.Load();
    ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const auto* iteration = loaded.count(kIterationKey) ? std::get_if<std::int32_t>(&loaded[kIterationKey]) : nullptr;
    std::int32_t held = iteration ? *iteration : 0;
    ASSERT_TRUE(held == reported || held == reported + 1)
        << "file holds save " << held << ", last reported " << reported;
    ASSERT_EQ(loaded, TableAt(held)) << "keys from different saves";
    roundsWithSaveInFlight += held == reported + 1;
    verified = held;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
    EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
  }
  RecordProperty("saves", verified);
  RecordProperty("roundsWithSaveInFlight", roundsWithSaveInFlight);
}

}  // namespace
}  // namespace platform
