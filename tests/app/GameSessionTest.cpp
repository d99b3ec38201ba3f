// One run's wiring: the store opens at the start, the scene is built, a clean end saves,
// and behaviours that save while the engine tears down still reach a live store.
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/MemoryPrefsBackend.h"

namespace {

using engine::Engine;

// Hands every load and save to a backend the test keeps, so it can be read after the session.
class Forwarding : public engine::PrefsBackend {
 public:
  explicit Forwarding(engine::MemoryPrefsBackend& target) : target_(target) {}
  engine::PrefMap Load() override { return target_.Load(); }
  bool Save(const engine::PrefChanges& changes) override { return target_.Save(changes); }

 private:
  engine::MemoryPrefsBackend& target_;
};

// Writes and saves a farewell key when its object goes.
class Despedida : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Despedida"; }
  void OnDestroy() override {
    prefs().SetString("adios", "hasta luego");
    prefs().Save();
  }
};

engine::SceneRegistry OneRoom() {
  engine::SceneRegistry scenes;
  scenes.Add("sala", [](Engine& e) { e.CreateObject("Cosa").AddComponent<Despedida>(); });
  return scenes;
}

app::PrefsBackendFactory Into(engine::MemoryPrefsBackend& target, int* opened = nullptr) {
  return [&target, opened](engine::Log&) {
    if (opened) ++*opened;
    return std::make_unique<Forwarding>(target);
  };
}

TEST(GameSession, StartLoadsTheStoreAndBuildsTheSceneAndFinishSaves) {
  engine::MemoryPrefsBackend stored({{"monedas", std::int32_t{3}}});
  app::GameOptions options;
  options.seed = 7;
  options.screenWidth = 480;
  options.screenHeight = 800;
  options.dpi = 160.0f;
  int opened = 0;
  app::GameSession session(OneRoom(), options, Into(stored, &opened));
  EXPECT_EQ(opened, 0) << "nothing is opened before Start";
  ASSERT_TRUE(session.Start("sala"));
  EXPECT_EQ(opened, 1);
  Engine& engine = session.engine();
  EXPECT_EQ(engine.prefs().GetInt("monedas"), 3);
  EXPECT_EQ(engine.CurrentScene(), "sala");
  EXPECT_NE(engine.Find("Cosa"), nullptr);
  EXPECT_EQ(engine.input().ScreenWidth(), 480);
  EXPECT_EQ(engine.input().ScreenHeight(), 800);
  EXPECT_EQ(engine.input().Dpi(), 160.0f);
  engine::Random seven(7);
  EXPECT_EQ(engine.random().Next(), seven.Next());

  engine.prefs().SetInt("monedas", 4);
  EXPECT_TRUE(session.Finish());
  EXPECT_EQ(stored.Stored().at("monedas"), engine::PrefValue(std::int32_t{4}));
}

TEST(GameSession, TheClockOffsetMovesTheGamesWallClock) {
  engine::MemoryPrefsBackend stored;
  app::GameOptions options;
  options.clockOffset = 3 * 86400.0;
  app::GameSession session(OneRoom(), options, Into(stored));
  const double wall =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(session.engine().NowUtc() - wall, 3 * 86400.0, 60.0);
}

TEST(GameSession, SavesMadeWhileTheEngineTearsDownReachTheStore) {
  engine::MemoryPrefsBackend stored;
  {
    app::GameSession session(OneRoom(), app::GameOptions{}, Into(stored));
    ASSERT_TRUE(session.Start("sala"));
    EXPECT_TRUE(session.Finish());
  }
  EXPECT_EQ(stored.Stored().at("adios"), engine::PrefValue(std::string("hasta luego")));
}

TEST(GameSession, AnUnknownSceneIsRefused) {
  engine::MemoryPrefsBackend stored;
  app::GameSession session(OneRoom(), app::GameOptions{}, Into(stored));
  EXPECT_FALSE(session.Start("cocina"));
  EXPECT_EQ(session.engine().CurrentScene(), "");
}

TEST(GameSession, WithNoDataFolderTheStoreStaysInMemoryAndSaysSo) {
  engine::Log log;
  const std::unique_ptr<engine::PrefsBackend> backend = app::SqliteStoreIn({})(log);
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(log.Contains("keeps the saved game in memory only"));
  EXPECT_TRUE(backend->Save({.clearedAll = false, .written = {{"k", std::int32_t{1}}}, .deleted = {}}));
}

}  // namespace
