// The desktop frame loop, scripted the way the game binary's script runner drives it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "engine/RectTransform.h"
#include "engine/Text.h"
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

TEST(DesktopRunner, BuildsTheRoomOnAnotherThreadWhileTheWindowOpensAndPlaysTheMusicTheRoomStarts) {
  Room fx;
  const engine::Color sky{0.2f, 0.6f, 0.3f, 1.0f};
  fx.AddScene("music room", [sky](engine::Engine& e) {
    sdl_test::AddMainCamera(e).backgroundColor = sky;
    auto& music = e.CreateObject("Musica").AddComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "musica";
    clip->samples.assign(44100, 0.25f);
    music.clip = clip;
    music.loop = true;
    music.Play();
    engine::GameObject& title = e.CreateObject("Titulo");
    title.AddComponent<engine::RectTransform>().size = {600.0f, 120.0f};
    auto& text = title.AddComponent<engine::Text>();
    text.text = "Hola";
    text.fontSize = 50;
  });
  std::thread::id builtOn;
  bool drawnWhileBuilt = true;
  const bool opened = fx.runner.OpenWhile([&] {
    builtOn = std::this_thread::get_id();
    drawnWhileBuilt = fx.engine.HasRenderer();
    fx.engine.LoadSceneNow("music room");
  });
  if (!opened) GTEST_SKIP() << "no window here: " << fx.engine.log().Lines().back().text;
  EXPECT_NE(builtOn, std::this_thread::get_id());
  EXPECT_FALSE(drawnWhileBuilt) << "the engine gets the renderer once the room is built";
  EXPECT_EQ(fx.runner.renderer()->fonts().AtlasCount(), 1u) << "the room's text was baked before its first frame";
  if (fx.runner.audio()->HasDevice()) {
    fx.runner.audio()->Update();
    ASSERT_EQ(fx.runner.audio()->Voices().size(), 1u) << "the music started while building reached the device";
    EXPECT_TRUE(fx.runner.audio()->Voices()[0].loop);
  }
  ASSERT_TRUE(fx.runner.Step(1.0f / 60.0f));
  const auto picture = fx.runner.renderer()->ReadPixels();
  EXPECT_TRUE(sdl_test::Near(picture.At(picture.width / 2, picture.height / 2), sdl_test::Rgb(sky)));
}

TEST(DesktopRunner, WhatGoesWrongBuildingTheRoomComesOutOfTheOpening) {
  Room fx;
  EXPECT_THROW(fx.runner.OpenWhile([] { throw std::runtime_error("no room"); }), std::runtime_error);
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

TEST(DesktopRunner, ADensityAskedForIsTheOneTheGameReadsAndWithoutOneTheDisplaysIs) {
  Room shown;
  if (!shown.runner.Open()) GTEST_SKIP() << "no window here: " << shown.engine.log().Lines().back().text;
  const float display = shown.engine.input().Dpi();
  EXPECT_GT(display, 0.0f);
  platform::DesktopOptions options = Room::Hidden();
  options.dpi = 420.0f;
  Room asked;
  asked.runner.options() = options;
  ASSERT_TRUE(asked.runner.Open());
  EXPECT_FLOAT_EQ(asked.engine.input().Dpi(), 420.0f);
}

}  // namespace
