// Start-up: from the moment a process is spawned to its first finished frame, for the game
// binary opening the main room (a one-frame script in a hidden window, ZUDUVO_MARK_FIRST_FRAME
// set; --scene=NAME opens another, e.g. Splash, the first thing a player sees) and for the
// bare SDL2 + GLES 2 program that only clears one frame (bench_reference_bare). Both print "first frame finished" once the frame is done; the time
// is read when that line arrives on the pipe, so the dynamic loader, the game's set-up and
// its first frame all count, and the saving and teardown after it do not (they show as
// exit at).
//
// Under SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy unless told otherwise. Each
// program runs once untimed first (the page cache, the store's first creation); then
// --runs=N timed pairs (20), the game and the bare program by turns.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kMark = "first frame finished";
int runs = 20;
std::string gameBinary = ZUDUVO_BINARY;  // --game=PATH: another build, to compare with
std::string firstScene = "principal";    // --scene=NAME: the room the game opens in

// An adopted creature (so the room draws one) and one frame.
constexpr const char* kScript =
    "set-pref ColorOjo string RGBA(0.200, 0.450, 0.300, 1.000)\n"
    "set-pref ColorPiel string RGBA(0.950, 0.650, 0.350, 1.000)\n"
    "set-pref ColorPielr float 0.95\n"
    "set-pref ColorPielg float 0.65\n"
    "set-pref ColorPielb float 0.35\n"
    "set-pref ColorPiela float 1\n"
    "set-pref Aspecto int 100\n"
    "set-pref TamOjos int 100\n"
    "set-pref Nombre string Banco\n"
    "frames 1\n";

struct Run {
  bool ok = false;
  double markMs = 0.0;  // spawn to "first frame finished"
  double exitMs = 0.0;  // spawn to exit
};

// Spawns `argv`, reads its standard output until it ends, and times the mark and the exit.
Run Time(const std::vector<std::string>& args) {
  Run run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  std::string seen;
  bool marked = false;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    if (marked) continue;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(kMark) != std::string::npos) {
      run.markMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      marked = true;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  run.ok = marked && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!run.ok) std::fprintf(stderr, "%s: no finished frame, or exit status %d; its output:\n%s\n", argv[0], status, seen.c_str());
  return run;
}

fs::path Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "zuduvo-startup-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()) ? pattern : std::string());
  }();
  return folder;
}

std::vector<std::string> GameCommand() {
  const fs::path script = Folder() / "one_frame.zs";
  if (!fs::exists(script)) std::ofstream(script) << kScript;
  return {gameBinary, "--scene", firstScene, "--script", script.string(), "--data-dir", (Folder() / "data").string(),
          "--no-vsync"};
}

std::vector<std::string> BareCommand() { return {ZUDUVO_BARE_WINDOW}; }

std::vector<double> gameMarks, bareMarks, gameExits, bareExits, ratios;

// The game and the bare program by turns, so a shared machine's changing load weighs on both
// alike; the iteration's time is the game's.
void Startup(benchmark::State& state) {
  for (std::vector<double>* v : {&gameMarks, &bareMarks, &gameExits, &bareExits, &ratios}) v->clear();
  if (!Time(GameCommand()).ok || !Time(BareCommand()).ok) {
    state.SkipWithError("a program did not finish a frame (see above)");
    return;
  }
  for (auto _ : state) {
    const Run game = Time(GameCommand());
    const Run bare = Time(BareCommand());
    if (!game.ok || !bare.ok) {
      state.SkipWithError("a program did not finish a frame (see above)");
      break;
    }
    state.SetIterationTime(game.markMs / 1000.0);
    gameMarks.push_back(game.markMs);
    gameExits.push_back(game.exitMs);
    bareMarks.push_back(bare.markMs);
    bareExits.push_back(bare.exitMs);
    ratios.push_back(game.markMs / bare.markMs);
  }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string_view(argv[i]).starts_with("--runs=")) {
      runs = std::max(1, std::atoi(argv[i] + std::strlen("--runs=")));
    } else if (i > 0 && std::string_view(argv[i]).starts_with("--game=")) {
      gameBinary = argv[i] + std::strlen("--game=");
    } else if (i > 0 && std::string_view(argv[i]).starts_with("--scene=")) {
      firstScene = argv[i] + std::strlen("--scene=");
    } else {
      rest.push_back(argv[i]);
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ZUDUVO_MARK_FIRST_FRAME", "1", 1);
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
  benchmark::RegisterBenchmark("StartupGameThenBare", Startup)
      ->UseManualTime()
      ->Iterations(runs)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Folder(), ignored);
  if (gameMarks.empty() || bareMarks.empty()) return 1;

  const double game = Median(gameMarks);
  const double bare = Median(bareMarks);
  std::printf("\nstart-up to the first finished frame, median of %d runs (min):\n", runs);
  std::printf("  game, %-13s %8.1f ms (%.1f)   exit at %.1f ms\n", ("\"" + firstScene + "\"").c_str(), game,
              *std::min_element(gameMarks.begin(), gameMarks.end()), Median(gameExits));
  std::printf("  bare SDL2 + GLES 2  %8.1f ms (%.1f)   exit at %.1f ms\n", bare,
              *std::min_element(bareMarks.begin(), bareMarks.end()), Median(bareExits));
  std::printf("  ratio               %8.2f   (median of the runs' own ratios %.2f)\n", game / bare, Median(ratios));
  std::printf("result: startup_game_ms=%.1f startup_bare_ms=%.1f startup_ratio=%.2f startup_pair_ratio=%.2f\n", game,
              bare, game / bare, Median(ratios));
  return 0;
}
