// A run whose game code throws: the process does not abort, what the game held is saved,
// and the run fails with status 1, headless or scripted.
#include "app/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "platform/services/SqlitePrefsBackend.h"
#include "tests/platform/TempFolder.h"

namespace {

// Earns coins (not yet saved), then its timed sequence throws half a second in.
class Quebradizo : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Quebradizo"; }
  void Start() override {
    prefs().SetInt("Monedas", 7);
    StartSequence(Rompe());
  }

 private:
  engine::Sequence Rompe() {
    co_await engine::WaitSeconds(0.5);
    throw std::runtime_error("la cuerda se rompio");
  }
};

engine::SceneRegistry Sala() {
  engine::SceneRegistry scenes;
  scenes.Add("sala", [](engine::Engine& e) { e.CreateObject("Cuerda").AddComponent<Quebradizo>(); });
  return scenes;
}

TEST(RunGame, AnExceptionInATimedSequenceSavesTheStoreAndFailsTheRun) {
  // Lines after the fault cannot run; a fault on the last line fails all the same, and a
  // script that claims the error line cannot make a fault pass either.
  for (const char* text : {"wait 2\nexpect-scene sala\n", "wait 2\n", "wait 2\nexpect-error threw\n"}) {
    SCOPED_TRACE(text);
    TempFolder folder;
    const std::filesystem::path script = folder.path / "t.zs";
    std::ofstream(script) << text;
    app::GameOptions options;
    options.headless = true;
    options.dataDir = folder.path;
    options.scene = "sala";
    options.scriptFile = script.string();
    options.startUtc = 1'800'000'000.0;
    EXPECT_EQ(app::RunGame(options, Sala()), 1);

    engine::Log log;
    platform::SqlitePrefsBackend store(folder.path / "prefs.sqlite3", log);
    const engine::PrefMap saved = store.Load();
    ASSERT_TRUE(saved.contains("Monedas")) << "the store was not saved";
    EXPECT_EQ(saved.at("Monedas"), engine::PrefValue(std::int32_t{7}));
  }
}

}  // namespace
