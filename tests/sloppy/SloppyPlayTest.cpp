// Seeded sloppy play: games played the way hands play them, checked after every line for
// the invariants a player relies on (see CareInvariants). A broken invariant fails the test
// with its seed and the shortest script found that breaks it again in the game binary:
//   zuduvo --headless --data-dir EMPTY_FOLDER --script that.zs
// CI plays a bounded number of games; more, or one seed, outside CI:
//   ZUDUVO_SLOPPY_GAMES=5000 ZUDUVO_SLOPPY_FIRST_SEED=1 ctest -R SloppyPlay --output-on-failure
//   ZUDUVO_SLOPPY_SCRIPTS=/tmp/sloppy (writes each failure's script there)
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/sloppy/SloppyPlay.h"

namespace {

using sloppy::PlayedGame;

// Games a CI run plays: a few seconds' worth in each build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCiGames = 20;  // the sanitizers run many times slower
#elif defined(__EMSCRIPTEN__)
constexpr int kCiGames = 60;
#elif !defined(__OPTIMIZE__)
constexpr int kCiGames = 60;  // a debug build
#else
constexpr int kCiGames = 300;
#endif

// Faults known to be open: a game that breaks an invariant with a detail containing the
// text is counted and reported (its seed), but does not fail the run. Each row goes once
// its fault is mended; the list is meant to be empty.
struct OpenFault {
  std::string_view invariant;
  std::string_view detail;  // part of the violation's detail
  std::string_view fault;   // what is wrong
};
// Empty: every fault the sloppy player has found so far is mended. A row looks like
//   {"a bath counts one full wash", "", "the towel held after drying washes again every frame"},
const std::vector<OpenFault> kOpenFaults{};

const OpenFault* OpenFaultOf(const sloppy::Violation& v) {
  for (const OpenFault& f : kOpenFaults) {
    if (v.invariant == f.invariant && v.detail.find(f.detail) != std::string::npos) return &f;
  }
  return nullptr;
}

long long EnvNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  return end && *end == '\0' ? value : fallback;
}

std::filesystem::path WorkFolder() {
  return std::filesystem::temp_directory_path() / ("zuduvo-sloppy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
}

TEST(SloppyPlay, SeededGamesKeepTheInvariants) {
  const long long games = EnvNumber("ZUDUVO_SLOPPY_GAMES", kCiGames);
  const long long first = EnvNumber("ZUDUVO_SLOPPY_FIRST_SEED", 1);
  const char* scripts = std::getenv("ZUDUVO_SLOPPY_SCRIPTS");
  const std::filesystem::path folder = WorkFolder();
  const auto began = std::chrono::steady_clock::now();
  double gameSeconds = 0.0;
  long long lines = 0;
  std::map<std::string, int> broken;
  for (long long seed = first; seed < first + games; ++seed) {
    const PlayedGame played = sloppy::PlaySeed(static_cast<std::uint64_t>(seed), folder);
    gameSeconds += played.gameSeconds;
    lines += static_cast<long long>(played.lines.size());
    if (!played.violation) continue;
    ++broken[played.violation->invariant];
    const OpenFault* open = OpenFaultOf(*played.violation);
    if (open && !scripts) {
      // Shrinking costs hundreds of replays: an open fault's seed is enough here.
      std::cout << "open fault (" << open->fault << "), seed " << seed << ": " << played.violation->detail << "\n";
      continue;
    }
    const PlayedGame shortest = sloppy::ShrinkGame(played, folder);
    const std::string script = sloppy::AsScript(shortest);
    if (scripts) {
      std::filesystem::create_directories(scripts);
      std::ofstream(std::filesystem::path(scripts) / ("seed" + std::to_string(seed) + ".zs")) << script;
    }
    if (open) continue;
    ADD_FAILURE() << "seed " << seed << ": " << played.violation->invariant << ": " << played.violation->detail
                  << "\nthe shortest replay found (" << shortest.lines.size() << " of " << played.lines.size()
                  << " lines):\n"
                  << script;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << "sloppy play: " << games << " games from seed " << first << ", " << lines << " lines, "
            << gameSeconds / 3600.0 << " h of game time, " << took << " s\n";
  for (const auto& [invariant, count] : broken) std::cout << "  " << count << " broke \"" << invariant << "\"\n";
}

}  // namespace

namespace {
// Prints the whole game of one seed as a script (ZUDUVO_SLOPPY_SHOW=SEED), to see what it plays.
TEST(SloppyPlay, ShowsOneSeedsGameWhenAsked) {
  const long long seed = EnvNumber("ZUDUVO_SLOPPY_SHOW", 0);
  if (seed <= 0) GTEST_SKIP() << "set ZUDUVO_SLOPPY_SHOW=SEED to print that seed's game";
  const std::filesystem::path folder = WorkFolder();
  const PlayedGame played = sloppy::PlaySeed(static_cast<std::uint64_t>(seed), folder);
  std::cout << sloppy::AsScript(played);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
}  // namespace
