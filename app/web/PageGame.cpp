#include "app/web/PageGame.h"

#include <iostream>

#include "app/RunGame.h"
#include "core/GameSettings.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/ScriptParser.h"
#include "platform/web/BrowserLanguage.h"
#include "platform/web/WebStore.h"
#include "scenes/SceneOrder.h"

namespace app {

namespace {
std::filesystem::path DataFolderOf(const GameOptions& options) {
  return options.dataDir.empty() ? std::filesystem::path(kPageDataFolder) : options.dataDir;
}

// The page's own folder is kept in the browser between visits; any other (a play script's
// scratch folder) lives only as long as the page.
PrefsBackendFactory StoreIn(const std::filesystem::path& folder) {
  if (folder != kPageDataFolder) return SqliteStoreIn(folder);
  return [file = folder / "prefs.sqlite3"](engine::Log& log) { return platform::MakePageStore(file, log); };
}

platform::WebOptions RunnerOptions(const GameOptions& options) {
  platform::WebOptions runner;
  runner.fullScale = options.fullScale;
  return runner;
}
}  // namespace

PageGame::PageGame(const GameOptions& options)
    : options_(options),
      scene_(options.scene.value_or(std::string(scenes::kFirstScene))),
      session_(scenes::BuildSceneOrder(), options, StoreIn(DataFolderOf(options))),
      runner_(session_.engine(), RunnerOptions(options)),
      opener_(session_.engine().log()),
      share_(session_.engine().log()),
      cameras_(session_.engine().log()) {
  engine::Engine& engine = session_.engine();
  engine.log().SetSink([](const engine::Log::Line& line) {
    std::cout << (line.level == engine::Log::Level::Error ? "error: " : "") << line.text << std::endl;
  });
  // Scripts check the trace lines; a player's console is for warnings, errors and the devices.
  engine.log().SetTraces(options.scriptFile.has_value() || options.trace);
  engine.log().Write("page: scene \"" + scene_ + "\", seed " + std::to_string(options.seed) +
                     (options.scriptFile ? ", scripted" : ", real time"));
  ApplyRunSettings(engine, options, DataFolderOf(options));
  services_ = std::make_unique<RunServices>(engine, DataFolderOf(options));
  if (engine.settings().Get(ajustes::kCameraSource) == "system") engine.SetCameraService(&cameras_);
  ads_.Install(engine);
}

PageGame::~PageGame() {
  engine::Engine& engine = session_.engine();
  engine.SetUrlOpener(nullptr);
  engine.SetShare(nullptr);
  engine.SetHttp(nullptr);
  engine.SetCameraService(nullptr);
}

bool PageGame::Open() {
  if (!session_.engine().scenes().IndexOf(scene_)) {
    session_.engine().log().Error("page: no scene named \"" + scene_ + "\"");
    return false;
  }
  return runner_.Open();
}

void PageGame::Play() {
  engine::Engine& engine = session_.engine();
  // A player reads the browser's language until the options choose one; scripts read Spanish.
  if (!options_.language) session_.SetDeviceLanguage(platform::BrowserLanguage());
  engine.SetUrlOpener(&opener_);
  engine.SetShare(&share_);
  engine.SetHttp(&http_);
  session_.Start(scene_);
  runner_.onQuit = [this] { SaveNow(); };
  runner_.Start();
}

void PageGame::SaveNow() {
  if (!session_.Finish()) session_.engine().log().Error("page: the saved game could not be written");
}

int PageGame::RunScript() {
  platform::Script script;
  if (const int status = LoadPlayScript(*options_.scriptFile, script, std::cerr)) return status;
  engine::Engine& engine = session_.engine();
  const double startUtc = options_.startUtc.value_or(engine.NowUtc());
  platform::HeadlessSettings stepping{options_.frameTime, startUtc, [this](float seconds) { runner_.Step(seconds); },
                                      [this](const std::string& path) { runner_.RequestScreenshot(path); }};
  platform::HeadlessRunner headless(engine, stepping);
  session_.Start(scene_);
  ads_.AddTestControl(engine);
  const bool passed =
      RunGuarded(engine, [&] { return headless.RunScript(script, *options_.scriptFile, std::cerr); });
  return Finish(session_, passed);
}

}  // namespace app
