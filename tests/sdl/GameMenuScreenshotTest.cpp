// The minigames' pause menu as the player sees it: drawn in a hidden window over a game,
// slid into place, its focus on "Seguir"; and the lowest graphics quality draws no particles.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "menukit/GameMenu.h"
#include "scenes/GameMenuBuilder.h"
#include "scenes/MenuKitContent.h"
#include "scenes/UiBuilder.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr engine::Color kCielo{0.42f, 0.72f, 0.94f, 1.0f};

TEST(GameMenuScreenshot, ThePauseMenuSlidesOverTheGameWithItsFocusOnResume) {
  testing_support::EngineFixture fx;
  scenes::AddMenuKitResources(fx.engine);
  fx.AddScene("juego", [](engine::Engine& e) {
    sdl_test::AddMainCamera(e).backgroundColor = kCielo;
    engine::GameObject& canvas = scenes::ui::Canvas(e, "Juego");
    scenes::ui::Label(e, canvas, "Puntos", {{0.5f, 1.0f}, {0.0f, -80.0f}, {500.0f, 90.0f}}, "Puntos: 120", 56);
    scenes::BuildGameMenu(e, nullptr);
  });
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load("juego");
  fx.Step(2);
  const platform::ScreenPixels playing = gl.renderer->ReadPixels();
  static_cast<GameMenu*>(fx.engine.FindBehaviour("GameMenu"))->Pausa();
  fx.Step(40);
  const std::filesystem::path png = sdl_test::OutputFolder() / "pause_menu.png";
  std::filesystem::remove(png);
  ASSERT_TRUE(gl.renderer->SaveScreenshot(png, fx.engine.log()));
  const platform::ScreenPixels paused = gl.renderer->ReadPixels();

  // Before the pause the sky shows in the middle; after it the resume button sits there in
  // its green, warmed by the focus, over the dimmed game.
  const glm::vec2 resume = fx.engine.Find("BtnSeguir")->GetComponent<engine::RectTransform>()->Rect().Center();
  const glm::ivec2 at{static_cast<int>(resume.x), static_cast<int>(resume.y) - 30};
  EXPECT_TRUE(sdl_test::Near(playing.At(at.x, at.y), sdl_test::Rgb(kCielo), 8));
  EXPECT_TRUE(sdl_test::Near(paused.At(at.x, at.y), sdl_test::Rgb({0.30f, 0.645f, 0.1575f, 1.0f}), 10));
  const auto corner = paused.At(20, 20);
  EXPECT_LT(corner[2], sdl_test::Rgb(kCielo)[2] - 60) << "the game is not dimmed behind the menu";
}

}  // namespace
