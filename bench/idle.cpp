// Idle CPU: CPU-seconds per second (all threads) of the game left alone in the main room
// in its window, against the bare SDL2 + GLES 2 program (bench_reference_bare --idle=HZ)
// clearing and swapping at the same number of drawn frames a second, and at 60.
//
//   bench_idle [--warmup=S] [--seconds=S] [--game=PATH]
//
// --game= measures another build of the game binary (an older one, to compare with).
//
// Under SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy unless told otherwise. Each
// program runs for the warm-up (3 s, not counted), then its CPU time is read from
// /proc/PID/stat over the measured seconds (10), then it is asked to quit (SIGTERM, which
// SDL turns into a window close). The game's frames over the measured seconds are its count
// at quit less that of a second run stopped at the end of the warm-up.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

double warmup = 3.0;
double seconds = 10.0;
std::string gameBinary = ZUDUVO_BINARY;

// utime + stime of a live process, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0.0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double ticks = 0.0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) ticks += std::atof(field.c_str());
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Idle {
  bool ok = false;
  double cpuPerSecond = 0.0;
  std::string output;
};

Idle Measure(const std::vector<std::string>& args, const fs::path& log, double measured = seconds) {
  Idle idle;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return idle;
  using Clock = std::chrono::steady_clock;
  std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
  const double cpu0 = CpuSeconds(pid);
  const Clock::time_point t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(measured));
  const double cpu1 = CpuSeconds(pid);
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(log);
  idle.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  idle.cpuPerSecond = (cpu1 - cpu0) / wall;
  idle.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && cpu1 > 0.0;
  if (!idle.ok) std::fprintf(stderr, "%s: exit status %d; its output:\n%s\n", argv[0], status, idle.output.c_str());
  return idle;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--warmup=")) warmup = std::atof(arg.c_str() + 9);
    if (arg.starts_with("--seconds=")) seconds = std::atof(arg.c_str() + 10);
    if (arg.starts_with("--game=")) gameBinary = arg.substr(7);
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  unsetenv("ZUDUVO_MARK_FIRST_FRAME");
  std::string pattern = (fs::temp_directory_path() / "zuduvo-idle-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data()) ? pattern : std::string();
  const fs::path data = folder / "data";

  // An adopted creature, so the room shows one.
  const fs::path setup = folder / "setup.zs";
  // The skin's colour as the selection scene stores it (the four floats; without them the
  // body is see-through).
  std::ofstream(setup) << "set-pref ColorOjo string RGBA(0.200, 0.450, 0.300, 1.000)\n"
                          "set-pref ColorPiel string RGBA(0.950, 0.650, 0.350, 1.000)\n"
                          "set-pref ColorPielr float 0.95\nset-pref ColorPielg float 0.65\n"
                          "set-pref ColorPielb float 0.35\nset-pref ColorPiela float 1\n"
                          "set-pref Aspecto int 100\nset-pref TamOjos int 100\nset-pref Nombre string Banco\n"
                          "set-pref Nacimiento int 1798000000\nframes 1\n";
  const std::string prepare = gameBinary + " --headless --scene principal --data-dir " +
                              data.string() + " --script " + setup.string() + " > /dev/null";
  if (std::system(prepare.c_str()) != 0) return 1;

  const std::vector<std::string> game{gameBinary, "--scene", "principal", "--data-dir", data.string()};
  const Idle played = Measure(game, folder / "game.log");
  // The frames of the warm-up alone, from a run that ends with it: the room is drawn at full
  // rate while it is new, which the measured seconds do not see.
  const Idle warmed = Measure(game, folder / "warmup.log", 0.0);
  std::smatch m;
  const std::regex framesLine(R"(window: (\d+) frames, (\d+) drawn, in (\d+) s)");
  double drawnHz = 60.0;
  double steppedHz = 60.0;
  if (std::regex_search(played.output, m, framesLine) && std::stod(m[3]) > 0) {
    const double frames = std::stod(m[1]);
    const double drawn = std::stod(m[2]);
    steppedHz = frames / (warmup + seconds);
    drawnHz = drawn / (warmup + seconds);
    if (std::regex_search(warmed.output, m, framesLine)) {
      steppedHz = (frames - std::stod(m[1])) / seconds;
      drawnHz = (drawn - std::stod(m[2])) / seconds;
    }
  }
  const int bareHz = static_cast<int>(drawnHz + 0.5);
  const Idle bare = Measure({ZUDUVO_BARE_WINDOW, "--idle=" + std::to_string(bareHz)}, folder / "bare.log");
  const Idle bare60 = Measure({ZUDUVO_BARE_WINDOW, "--idle=60"}, folder / "bare60.log");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (!played.ok || !warmed.ok || !bare.ok || !bare60.ok) return 1;

  std::printf("idle in the main room, CPU-seconds per second over %.0f s (after %.0f s):\n", seconds, warmup);
  std::printf("  game (%.0f frames/s stepped, %.0f drawn)   %6.3f\n", steppedHz, drawnHz, played.cpuPerSecond);
  std::printf("  bare SDL2 + GLES 2 at %d frames/s        %6.3f   ratio %.2f\n", bareHz, bare.cpuPerSecond,
              played.cpuPerSecond / bare.cpuPerSecond);
  std::printf("  bare SDL2 + GLES 2 at 60 frames/s        %6.3f   ratio %.2f\n", bare60.cpuPerSecond,
              played.cpuPerSecond / bare60.cpuPerSecond);
  std::printf("result: idle_game_cpu=%.3f idle_bare_cpu=%.3f idle_bare60_cpu=%.3f idle_ratio=%.2f idle_ratio60=%.2f "
              "idle_drawn_hz=%.0f\n",
              played.cpuPerSecond, bare.cpuPerSecond, bare60.cpuPerSecond, played.cpuPerSecond / bare.cpuPerSecond,
              played.cpuPerSecond / bare60.cpuPerSecond, drawnHz);
  return 0;
}
