#include "app/RunGame.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/GameSession.h"
#include "app/RecordPlay.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/ScriptParser.h"
#include "platform/services/DataFolder.h"
#include "platform/services/SettingsFile.h"
#include "platform/services/SystemUrlOpener.h"
#include "scenes/SceneOrder.h"
#ifdef ZUDUVO_HAS_WINDOW
#include <GLES2/gl2.h>

#include "platform/sdl/DesktopRunner.h"
#endif

namespace app {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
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

// Everything a run depends on besides its script, so a bug report holds it all.
std::string StartLine(const GameOptions& options, const std::string& scene, double nowUtc) {
  std::ostringstream line;
  line << "headless: scene \"" << scene << "\", seed " << options.seed << ", frame time " << options.frameTime
       << " s, screen " << options.screenWidth << "x" << options.screenHeight << " at " << options.dpi
       << " dpi, clock " << std::fixed << nowUtc << " (" << UtcText(nowUtc) << ")";
  return line.str();
}

double WallClockUtc() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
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

int RunGame(const GameOptions& options) {
  const bool fromStdin = !options.scriptFile || *options.scriptFile == "-";
  const std::string scriptName = fromStdin ? std::string("stdin") : *options.scriptFile;
  platform::Script script;
  if (!fromStdin) {
    const std::optional<std::string> text = ReadFile(*options.scriptFile);
    if (!text) {
      std::cerr << "zuduvo: --script: cannot read \"" << scriptName << "\"\n";
      return 2;
    }
    script = platform::ParseScript(*text);
    // A bad line anywhere fails the run before it touches the saved game.
    if (!script.errors.empty()) {
      platform::ReportErrors(script, scriptName, std::cerr);
      return 1;
    }
  }

  const std::filesystem::path dataFolder = options.dataDir.empty() ? platform::DefaultDataFolder() : options.dataDir;
  GameSession session(scenes::BuildSceneOrder(), options, SqliteStoreIn(dataFolder));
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
  platform::ApplySettingsOverrides(engine.settings(), dataFolder, engine.log());

#ifdef ZUDUVO_HAS_WINDOW
  std::unique_ptr<platform::DesktopRunner> window;
  if (!options.headless) {
    platform::DesktopOptions desktop;
    desktop.width = options.screenWidth;
    desktop.height = options.screenHeight;
    desktop.vsync = options.vsync;
    window = std::make_unique<platform::DesktopRunner>(engine, desktop);
    if (!window->Open()) {
      std::cerr << "zuduvo: no window could be opened (see the log); --headless runs without one\n";
      return 1;
    }
    if (options.recordFile) return RecordInWindow(options, scene, session, *window);
    if (!options.scriptFile) {
      // Play: real time, the player's input, until the window closes or the game quits.
      // Links open in the desktop's browser (scripted runs only log them).
      platform::SystemUrlOpener opener(engine.log());
      engine.SetUrlOpener(&opener);
      engine.log().Write("window: scene \"" + scene + "\", seed " + std::to_string(options.seed));
      session.Start(scene);
      const int status = window->Run();
      engine.SetUrlOpener(nullptr);
      const bool saved = session.Finish();
      if (!saved) std::cerr << "zuduvo: the saved game could not be written (see the log)\n";
      return status == 0 && saved ? 0 : 1;
    }
  }
#else
  if (!options.headless) {
    std::cerr << "zuduvo: this build has no window; run it with --headless (see --help)\n";
    return 1;
  }
#endif

  platform::HeadlessSettings stepping{options.frameTime, options.startUtc.value_or(WallClockUtc()), {}, {}};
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
  engine.log().Write(StartLine(options, scene, engine.NowUtc()));

  session.Start(scene);
  const bool passed = fromStdin ? runner.RunStream(std::cin, scriptName, std::cerr)
                                : runner.RunScript(script, scriptName, std::cerr);
  // Failed or not, the run ends like a clean quit: what the game holds is saved.
  const bool saved = session.Finish();
  if (!saved) std::cerr << "zuduvo: the saved game could not be written (see the log)\n";
  return passed && saved ? 0 : 1;
}

}  // namespace app
