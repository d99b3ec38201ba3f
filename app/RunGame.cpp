#include "app/RunGame.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/AdProviders.h"
#include "app/GameSession.h"
#include "app/RunServices.h"
#include "hub/CopiasPartida.h"
#include "app/RecordPlay.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/ScriptParser.h"
#include "platform/services/AdSettings.h"
#include "platform/services/DataFolder.h"
#include "platform/services/SettingsFile.h"
#include "platform/services/SystemUrlOpener.h"
#include "scenes/SceneOrder.h"
#ifdef ZUDUVO_HAS_WINDOW
#include <GLES2/gl2.h>

#include "platform/sdl/ClipboardShare.h"
#include "platform/sdl/DesktopRunner.h"
#include "platform/sdl/PreferredLanguage.h"
#endif

namespace app {

namespace {

// The file's text, or nothing when it cannot be read or is larger than `limit` bytes
// (`tooLarge` says which); a device like /dev/zero is read no further than the limit.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit, bool& tooLarge) {
  tooLarge = false;
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(limit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > limit) {
    tooLarge = true;
    return std::nullopt;
  }
  return text;
}

std::string UtcText(double utc) {
  const auto seconds = static_cast<std::time_t>(std::floor(utc));
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char buffer[32];
  const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return std::string(buffer, length);
}

std::string SceneNames(const engine::SceneRegistry& scenes) {
  std::string names;
  for (std::size_t i = 0; i < scenes.Count(); ++i) names += (i ? ", " : "") + scenes.NameAt(i);
  return names;
}

// How the frames of a run come: which the first log line says.
enum class RunMode { Headless, ScriptInWindow, Play };

// Everything a run depends on besides its script, so a bug report holds it all.
std::string StartLine(RunMode mode, const GameOptions& options, const std::string& scene, double nowUtc) {
  std::ostringstream line;
  line << (mode == RunMode::Headless ? "headless: " : mode == RunMode::ScriptInWindow ? "window, scripted: " : "window: ")
       << "scene \"" << scene << "\", seed " << options.seed;
  if (mode == RunMode::Play) {
    line << ", real time";
  } else {
    line << ", frame time " << options.frameTime << " s";
  }
  line << ", screen " << options.screenWidth << "x" << options.screenHeight << " at " << options.dpi << " dpi, clock "
       << std::fixed << nowUtc << " (" << UtcText(nowUtc) << ")";
  return line.str();
}

double WallClockUtc() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// --backups and --restore-backup: the copies beside the saved game, each with its creature's
// name and date, and a restore of one of them. 0 when it went as asked.
int RunBackups(const GameOptions& options, const std::filesystem::path& dataFolder) {
  engine::Log log;
  log.SetSink([](const engine::Log::Line& line) {
    if (line.level == engine::Log::Level::Error) std::cerr << "zuduvo: " << line.text << '\n';
  });
  std::unique_ptr<engine::PrefsBackend> backend = SqliteStoreIn(dataFolder)(log);
  engine::PrefStore store(backend.get(), &log);
  store.Load();
  const std::vector<engine::StoreCopy> copies = store.Copies();
  std::cout << "backup copies in \"" << dataFolder.string() << "\" (newest first):\n";
  for (std::size_t i = 0; i < copies.size(); ++i) {
    std::cout << "  " << i + 1 << ": " << CopiasPartida::Etiqueta(copies[i]) << "  (" << copies[i].id << ")\n";
  }
  if (copies.empty()) std::cout << "  none yet (one is made a day, when the game starts)\n";
  if (!options.restoreBackup) return 0;
  const auto chosen = static_cast<std::size_t>(*options.restoreBackup);
  if (chosen > copies.size()) {
    std::cerr << "zuduvo: --restore-backup: there is no copy " << chosen << "\n";
    return 2;
  }
  const engine::StoreCopy& copy = copies[chosen - 1];
  std::cout << "restoring " << chosen << ": " << CopiasPartida::Etiqueta(copy) << "\n";
  if (!store.RestoreCopy(copy.id)) {
    std::cerr << "zuduvo: the copy could not be restored (see above)\n";
    return 1;
  }
  std::cout << "restored; the saved game it replaced is kept as a copy too\n";
  return 0;
}

#ifdef ZUDUVO_HAS_WINDOW
// The flags a replay of a recording needs to start where the recording started.
std::string ReplayFlags(const GameOptions& options, const std::string& scene, double startUtc) {
  std::ostringstream flags;
  flags << "--scene " << scene << " --seed " << options.seed << " --start-utc " << std::fixed << startUtc
        << std::defaultfloat << " --size " << options.screenWidth << "x" << options.screenHeight << " --dpi "
        << options.dpi;
  if (options.frameTime != 1.0f / 60.0f) flags << " --frame-time " << options.frameTime;
  if (options.clockOffset != 0.0) flags << " --clock-offset " << std::fixed << options.clockOffset;
  return flags.str();
}

int NoWindow() {
  std::cerr << "zuduvo: no window could be opened (see the log); --headless runs without one\n";
  return 1;
}

// The saved game is read and the first room built while the window opens.
bool OpenWhileStarting(platform::DesktopRunner& window, GameSession& session, const std::string& scene) {
  return window.OpenWhile([&session, &scene] { session.Start(scene); });
}

// Play in the window at the fixed frame time, written down as a play script as it goes.
int RecordInWindow(const GameOptions& options, const std::string& scene, GameSession& session,
                   platform::DesktopRunner& window) {
  std::ofstream out(*options.recordFile, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::cerr << "zuduvo: --record: cannot write \"" << options.recordFile->string() << "\"\n";
    return 2;
  }
  engine::Engine& engine = session.engine();
  const double startUtc = options.startUtc.value_or(WallClockUtc());
  platform::HeadlessSettings stepping{options.frameTime, startUtc, [&window](float s) { window.DrawFrame(s); }, {}};
  platform::HeadlessRunner runner(engine, stepping);
  engine.log().Write("window: recording the play to " + options.recordFile->string());
  session.Start(scene);
  RecordSettings settings;
  settings.flags = ReplayFlags(options, scene, startUtc);
  // The player is playing: links open as in play (a replay only logs them).
  platform::SystemUrlOpener opener(engine.log());
  engine.SetUrlOpener(&opener);
  RecordPlay(engine, window, runner, out, settings);
  engine.SetUrlOpener(nullptr);
  const bool saved = session.Finish();
  if (!saved) std::cerr << "zuduvo: the saved game could not be written (see the log)\n";
  if (!out) std::cerr << "zuduvo: --record: the play script could not be written in full\n";
  return saved && out ? 0 : 1;
}
#endif

}  // namespace

bool RunGuarded(engine::Engine& engine, const std::function<bool()>& loop) {
  try {
    return loop();
  } catch (const std::exception& e) {
    engine.log().Error(std::string("the frame loop stopped: ") + e.what() + "; the game saves and stops");
  } catch (...) {
    engine.log().Error("the frame loop stopped on an unknown exception; the game saves and stops");
  }
  return false;
}

int Finish(GameSession& session, bool passed) {
  const bool saved = session.Finish();
  if (!saved) std::cerr << "zuduvo: the saved game could not be written (see the log)\n";
  if (!session.engine().Fault().empty()) {
    std::cerr << "zuduvo: the game stopped on an error: " << session.engine().Fault()
              << (saved ? " (the saved game was written)\n" : "\n");
    return 1;
  }
  return passed && saved ? 0 : 1;
}

int LoadPlayScript(const std::filesystem::path& file, platform::Script& script, std::ostream& errors) {
  const std::string name = file.string();
  bool tooLarge = false;
  const std::optional<std::string> text = ReadFile(file, platform::HeadlessRunner::kMaxScriptBytes, tooLarge);
  if (tooLarge) {
    errors << "zuduvo: --script: \"" << name << "\" is larger than " << platform::HeadlessRunner::kMaxScriptBytes
           << " bytes, the most a script may be\n";
    return 2;
  }
  if (!text) {
    errors << "zuduvo: --script: cannot read \"" << name << "\"\n";
    return 2;
  }
  script = platform::ParseScript(*text);
  // A bad line anywhere fails the run before it touches the saved game.
  if (!script.errors.empty()) {
    platform::ReportErrors(script, name, errors);
    return 1;
  }
  return 0;
}

void ApplyRunSettings(engine::Engine& engine, const GameOptions& options, const std::filesystem::path& dataFolder) {
  platform::DeclareAdSettings(engine.settings());
  const bool scripted = options.headless || options.scriptFile.has_value();
  // A scripted run has its adverts driven by the script unless it asks for others.
  if (scripted) engine.settings().Override(platform::kAdProvider, "test", engine.log(), "a scripted run");
  platform::ApplySettingsOverrides(engine.settings(), dataFolder, engine.log());
  for (const auto& [name, value] : options.settings) engine.settings().Override(name, value, engine.log(), "--set");
}

int RunGame(const GameOptions& options) { return RunGame(options, scenes::BuildSceneOrder()); }

int RunGame(const GameOptions& options, engine::SceneRegistry scenes) {
#ifndef ZUDUVO_HAS_WINDOW
  // Listing or restoring backups opens no window, so it works in any build.
  const bool backupsOnly = options.listBackups || options.restoreBackup;
  if (!options.headless && !backupsOnly) {
    std::cerr << "zuduvo: this build has no window; run it with --headless (see --help)\n";
    return 1;
  }
#endif
  const bool fromStdin = !options.scriptFile || *options.scriptFile == "-";
  const std::string scriptName = fromStdin ? std::string("stdin") : *options.scriptFile;
  platform::Script script;
  if (!fromStdin) {
    if (const int status = LoadPlayScript(*options.scriptFile, script, std::cerr)) return status;
  }

  const std::filesystem::path dataFolder = options.dataDir.empty() ? platform::DefaultDataFolder() : options.dataDir;
  if (options.listBackups || options.restoreBackup) return RunBackups(options, dataFolder);
  GameSession session(std::move(scenes), options, SqliteStoreIn(dataFolder));
  engine::Engine& engine = session.engine();
  const std::string scene = options.scene.value_or(std::string(scenes::kFirstScene));
  if (!engine.scenes().IndexOf(scene)) {
    std::cerr << "zuduvo: --scene: no scene named \"" << scene << "\" (scenes: " << SceneNames(engine.scenes())
              << ")\n";
    return 2;
  }

  engine.log().SetSink([](const engine::Log::Line& line) {
    std::cout << (line.level == engine::Log::Level::Error ? "error: " : "") << line.text << '\n';
  });
  // The first line says how this run goes, before the window, the sound or the store speak.
  const double startUtc = options.startUtc.value_or(WallClockUtc());
#ifdef ZUDUVO_HAS_WINDOW
  const RunMode mode = options.headless ? RunMode::Headless : options.scriptFile ? RunMode::ScriptInWindow : RunMode::Play;
#else
  const RunMode mode = RunMode::Headless;
#endif
  // Scripts check the trace lines; a player's log is for warnings, errors and the devices.
  engine.log().SetTraces(mode != RunMode::Play || options.trace);
  engine.log().Write(StartLine(mode, options, scene, mode == RunMode::Play ? engine.NowUtc() : startUtc + options.clockOffset));
  ApplyRunSettings(engine, options, dataFolder);
  RunServices services(engine, dataFolder);
  AdProviders ads;
  ads.Install(engine);

#ifdef ZUDUVO_HAS_WINDOW
  std::unique_ptr<platform::DesktopRunner> window;
  if (!options.headless) {
    platform::DesktopOptions desktop;
    desktop.width = options.screenWidth;
    desktop.height = options.screenHeight;
    desktop.vsync = options.vsync;
    desktop.fullScale = options.fullScale;
    // A density asked for on the command line (a phone's, for screenshots) over the display's.
    if (options.dpiGiven) desktop.dpi = options.dpi;
    window = std::make_unique<platform::DesktopRunner>(engine, desktop);
    // A player reads the system's language until the options choose one; scripts read Spanish.
    if (!options.scriptFile && !options.language) session.SetDeviceLanguage(platform::PreferredLanguage());
    if (options.recordFile) {
      if (!window->Open()) return NoWindow();
      return RecordInWindow(options, scene, session, *window);
    }
    if (!options.scriptFile) {
      // Play: real time, the player's input, until the window closes or the game quits.
      // Links open in the desktop's browser (scripted runs only log them).
      platform::SystemUrlOpener opener(engine.log());
      engine.SetUrlOpener(&opener);
      platform::ClipboardShare share(engine.log());
      engine.SetShare(&share);
      if (!OpenWhileStarting(*window, session, scene)) {
        engine.SetUrlOpener(nullptr);
        engine.SetShare(nullptr);
        return NoWindow();
      }
      const int status = RunGuarded(engine, [&] { return window->Run() == 0; }) ? 0 : 1;
      engine.SetUrlOpener(nullptr);
      engine.SetShare(nullptr);
      return Finish(session, status == 0);
    }
  }
#endif

  platform::HeadlessSettings stepping{options.frameTime, startUtc, {}, {}};
#ifdef ZUDUVO_HAS_WINDOW
  if (window) {
    // A script in a window: the same fixed frames, each one drawn, and pictures on request.
    // With ZUDUVO_MARK_FIRST_FRAME set, the first frame is finished (the offscreen driver's
    // swap does not wait for it) and one line says so: the start-up benchmark times it.
    const bool markFirstFrame = std::getenv("ZUDUVO_MARK_FIRST_FRAME") != nullptr;
    stepping.frame = [&window, markFirstFrame, marked = false](float seconds) mutable {
      window->Step(seconds);
      if (markFirstFrame && !marked) {
        glFinish();
        std::cout << "first frame finished" << std::endl;
        marked = true;
      }
    };
    stepping.screenshot = [&window](const std::string& path) {
      // The renderer logs where the picture went, or why it could not be written.
      window->RequestScreenshot(path);
    };
  }
#endif
  // Declared after the session so it goes first: the engine's clock points into it.
  platform::HeadlessRunner runner(engine, stepping);

#ifdef ZUDUVO_HAS_WINDOW
  if (window) {
    if (!OpenWhileStarting(*window, session, scene)) return NoWindow();
  } else {
    session.Start(scene);
  }
#else
  session.Start(scene);
#endif
  ads.AddTestControl(engine);
  const bool passed = RunGuarded(engine, [&] {
    return fromStdin ? runner.RunStream(std::cin, scriptName, std::cerr)
                     : runner.RunScript(script, scriptName, std::cerr);
  });
  return Finish(session, passed);
}

}  // namespace app
