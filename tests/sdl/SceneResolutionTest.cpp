// The size the rooms' 3D pass is drawn at, and that pass drawn small and stretched under
// a UI still drawn at the screen's own size.
#include <gtest/gtest.h>

#include <string>

#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "platform/gles/SceneResolution.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::SceneResolution;
using platform::SceneSize;

TEST(SceneResolution, KeepsTheScreensShapeWithinBothCaps) {
  struct Case {
    const char* what;
    glm::ivec2 screen;
    SceneResolution resolution;
    glm::ivec2 expected;
  };
  const Case cases[] = {
      {"no caps: the screen", {720, 1280}, {1.0f, 0}, {720, 1280}},
      {"a scale", {720, 1280}, {0.5f, 0}, {360, 640}},
      {"a scale above 1 draws no larger", {720, 1280}, {2.0f, 0}, {720, 1280}},
      {"pixels at the cap", {1000, 1000}, {1.0f, 1'000'000}, {1000, 1000}},
      {"pixels just above the cap", {1000, 1001}, {1.0f, 1'000'000}, {999, 1000}},
      {"pixels just below the cap", {1000, 999}, {1.0f, 1'000'000}, {1000, 999}},
      {"the smaller cap wins: pixels", {1080, 1920}, {0.8f, 1'000'000}, {750, 1333}},
      {"the smaller cap wins: scale", {720, 1280}, {0.8f, 1'000'000}, {576, 1024}},
      {"never below one pixel", {720, 1280}, {0.0f, 1}, {1, 1}},
      {"no screen", {0, 0}, {0.8f, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::ivec2 size = SceneSize(c.screen, c.resolution);
    EXPECT_EQ(size.x, c.expected.x);
    EXPECT_EQ(size.y, c.expected.y);
  }
}

TEST(SceneResolution, EveryQualityDrawsFewerPixelsThanTheOneAboveAndAPhoneAtMostHalfAtTheHighest) {
  const std::vector<SceneResolution> levels = platform::SceneResolutionsByQuality();
  ASSERT_EQ(levels.size(), 3u);  // the options' three steps
  for (const glm::ivec2 screen : {glm::ivec2(720, 1280), glm::ivec2(1080, 1920)}) {
    const long all = static_cast<long>(screen.x) * screen.y;
    long above = all + 1;
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
      const glm::ivec2 size = SceneSize(screen, *it);
      const long pixels = static_cast<long>(size.x) * size.y;
      EXPECT_LT(pixels, above);
      above = pixels;
    }
  }
  const glm::ivec2 phone = SceneSize({1080, 1920}, levels.back());
  EXPECT_LE(static_cast<long>(phone.x) * phone.y, 1080L * 1920L / 2);
  EXPECT_GE(phone.x, 1080 * 2 / 3) << "too soft to stretch";
}

struct CubeAndLabel : testing_support::EngineFixture {
  engine::Camera* camera = nullptr;
  engine::GameObject* cube = nullptr;
  CubeAndLabel() {
    AddScene("t", [this](engine::Engine& e) {
      camera = &sdl_test::AddMainCamera(e);
      cube = &e.CreateObject("cube");
      cube->transform().SetEulerAngles({20.0f, 35.0f, 0.0f});
      auto& renderer = cube->AddComponent<engine::MeshRenderer>();
      renderer.mesh = sdl_test::MakeCube();
      renderer.materials.push_back(sdl_test::MakeMaterial({0.95f, 0.2f, 0.2f, 1.0f}));
      engine::GameObject& text = e.CreateObject("Label");
      auto& rect = text.AddComponent<engine::RectTransform>();
      rect.anchor = glm::vec2(0.0f);
      rect.pivot = glm::vec2(0.0f);
      rect.size = {600.0f, 120.0f};
      text.transform().SetLocalPosition({60.0f, 120.0f, 0.0f});
      auto& label = text.AddComponent<engine::Text>();
      label.text = "¡Hola, ñandú!";
      label.fontSize = 56;
    });
  }
};

// Drawn at each quality level's size: the label's pixels are those of a frame drawn at full
// scale (it is drawn on top at the screen's size), and the cube covers the same place.
TEST(SceneResolution, TheRoomIsDrawnSmallAndStretchedAndTheUiStaysAsSharpAsAtFullScale) {
  CubeAndLabel fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load("t");
  fx.Step();
  const platform::ScreenPixels full = gl.renderer->ReadPixels();
  EXPECT_EQ(gl.renderer->LastSceneSize(), glm::ivec2(720, 1280)) << "full scale unless asked";

  gl.renderer->SetSceneResolutions(platform::SceneResolutionsByQuality());
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("quality " + std::to_string(level));
    fx.engine.quality().SetLevel(level);
    fx.Step();
    const glm::ivec2 scene = gl.renderer->LastSceneSize();
    EXPECT_EQ(scene, SceneSize({720, 1280}, platform::SceneResolutionsByQuality()[static_cast<std::size_t>(level)]));
    const platform::ScreenPixels small = gl.renderer->ReadPixels();
    ASSERT_EQ(small.rgb.size(), full.rgb.size());
    // The label's box, where only the background (a flat colour either way) lies under it.
    for (int y = 130; y < 230; ++y) {
      for (int x = 70; x < 650; ++x) {
        const auto a = full.At(x, y);
        const auto b = small.At(x, y);
        ASSERT_TRUE(sdl_test::Near(a, b, 2)) << "at " << x << ", " << y;
      }
    }
    // The cube's picture: the same pixels but along its edges, which the stretch softens.
    std::size_t apart = 0;
    std::size_t cube = 0;
    const auto background = sdl_test::Rgb(fx.camera->backgroundColor);
    for (int y = 300; y < 1280; ++y) {
      for (int x = 0; x < 720; ++x) {
        if (!sdl_test::Near(full.At(x, y), background)) ++cube;
        if (!sdl_test::Near(full.At(x, y), small.At(x, y), 24)) ++apart;
      }
    }
    EXPECT_GT(cube, 10'000u);
    EXPECT_LT(apart, cube / 20) << "the cube is not where it is at full scale";
  }
}

}  // namespace
