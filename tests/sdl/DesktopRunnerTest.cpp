// The desktop frame loop, scripted the way the game binary's script runner drives it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/DesktopRunner.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Room : testing_support::EngineFixture {
  platform::DesktopRunner runner;
  int hookCalls = 0;
  int quits = 0;
  Room() : runner(engine, Hidden()) {
    AddScene("room", [](engine::Engine& e) { sdl_test::AddMainCamera(e); });
    Load("room");
    runner.options().onQuit = [this] { ++quits; };
  }
  static platform::DesktopOptions Hidden() {
    sdl_test::UseHeadlessDrivers();
    platform::DesktopOptions options;
    options.width = 360;
    options.height = 640;
    options.vsync = false;
    options.hidden = true;
    options.fixedFrameTime = 1.0f / 60.0f;
    return options;
  }
};

TEST(DesktopRunner, RunsScriptedFramesScreenshotsTheFrameJustDrawnAndStopsWhenTheScriptSays) {
  Room fx;
  if (!fx.runner.Open()) GTEST_SKIP() << "no window here: " << fx.engine.log().Lines().back().text;
  EXPECT_EQ(fx.engine.input().ScreenWidth(), fx.runner.window()->DrawableSize().x);
  const std::filesystem::path png = sdl_test::OutputFolder() / "runner.png";
  std::filesystem::remove(png);
  std::optional<bool> saved;
  long frameShot = -1;
  fx.runner.options().beforeFrame = [&](engine::Engine& e) {
    ++fx.hookCalls;
    if (fx.hookCalls == 2) {
      fx.runner.RequestScreenshot(png, [&, at = e.time().FrameCount()](bool ok) {
        saved = ok;
        frameShot = at;
      });
      EXPECT_FALSE(saved.has_value()) << "not before the frame is drawn";
    }
    return fx.hookCalls < 4;
  };
  const long before = fx.engine.time().FrameCount();

  EXPECT_EQ(fx.runner.Run(), 0);
  EXPECT_EQ(fx.engine.time().FrameCount() - before, 3) << "the fourth call said stop before its frame";
  EXPECT_EQ(fx.quits, 1);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(*saved);
  EXPECT_EQ(frameShot, before + 1) << "asked before the second frame, taken once it was drawn";
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(DesktopRunner, ClosingTheWindowEndsTheRun) {
  Room fx;
  if (!fx.runner.Open()) GTEST_SKIP() << "no window here: " << fx.engine.log().Lines().back().text;
  fx.runner.options().beforeFrame = [&](engine::Engine&) {
    if (++fx.hookCalls == 2) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    return true;
  };
  const long before = fx.engine.time().FrameCount();
  EXPECT_EQ(fx.runner.Run(), 0);
  EXPECT_TRUE(fx.engine.QuitRequested());
  EXPECT_EQ(fx.engine.time().FrameCount() - before, 2);
  EXPECT_EQ(fx.quits, 1);
}

TEST(DesktopRunner, AResizedWindowGivesTheEngineItsNewScreenSize) {
  Room fx;
  if (!fx.runner.Open()) GTEST_SKIP() << "no window here: " << fx.engine.log().Lines().back().text;
  SDL_SetWindowSize(fx.runner.window()->handle(), 300, 500);
  ASSERT_TRUE(fx.runner.Step(1.0f / 60.0f));
  const glm::ivec2 drawable = fx.runner.window()->DrawableSize();
  EXPECT_EQ(drawable, glm::ivec2(300, 500));
  EXPECT_EQ(fx.engine.input().ScreenWidth(), drawable.x);
  EXPECT_EQ(fx.engine.input().ScreenHeight(), drawable.y);
  EXPECT_EQ(fx.runner.renderer()->ReadPixels().width, drawable.x);
}

}  // namespace
