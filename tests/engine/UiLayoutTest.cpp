// The layout area: the screen less the safe-area insets and the banner's strip, narrowed to
// a portrait column on a wide screen, and the one scale the UI is drawn at.
#include <gtest/gtest.h>

#include "engine/Gui.h"
#include "engine/UiLayout.h"

namespace {

using engine::UiLayout;

TEST(UiLayout, TheAreaLeavesTheNotchAndTheBannerAndTurnsToAColumnWhenWide) {
  struct Case {
    const char* what;
    glm::vec2 screen;
    engine::SafeInsets safe;
    float banner;
    float scale;
    glm::vec2 areaMin, areaMax;
    float bannerHeight;  // in screen pixels
  };
  const float withBanner = 1280.0f / 1380.0f;
  const Case cases[] = {
      {"the reference screen", {720, 1280}, {}, 0.0f, 1.0f, {0, 0}, {720, 1280}, 0.0f},
      {"a banner takes its strip and shrinks the UI to fit", {720, 1280}, {}, 100.0f, withBanner, {0, 0},
       {720, 1280 - std::round(100.0f * withBanner)}, std::round(100.0f * withBanner)},
      {"a tall phone is as wide as its screen", {1080, 2340}, {}, 0.0f, 1.5f, {0, 0}, {1080, 2340}, 0.0f},
      {"a notch and a home bar are left out", {1080, 2340}, {0, 90, 0, 40}, 100.0f, 1.5f, {0, 40},
       {1080, 2340 - 90 - 150}, 150.0f},
      {"a 3:4 tablet is laid out whole", {1536, 2048}, {}, 0.0f, 1.6f, {0, 0}, {1536, 2048}, 0.0f},
      {"a square window gets a 3:4 column in the middle", {1000, 1000}, {}, 0.0f, 0.78125f, {125, 0}, {875, 1000}, 0.0f},
      {"a turned phone is laid out in landscape, whole", {1280, 720}, {}, 0.0f, 1.0f, {0, 0}, {1280, 720}, 0.0f},
      {"a turned phone's banner takes its strip", {1280, 720}, {}, 100.0f, 720.0f / 740.0f, {0, 0},
       {1280, 720 - std::round(100.0f * 720.0f / 740.0f)}, std::round(100.0f * 720.0f / 740.0f)},
      {"a turned tall phone is laid out whole, clear of its notch", {2340, 1080}, {90, 0, 0, 0}, 0.0f, 1.6875f,
       {90, 0}, {2340, 1080}, 0.0f},
      {"a wider window gets a landscape column in the middle", {2560, 720}, {}, 0.0f, 1.125f, {488, 0},
       {2072, 720}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UiLayout l = UiLayout::For(c.screen, c.safe, c.banner);
    EXPECT_NEAR(l.scale, c.scale, 1e-4f);
    EXPECT_NEAR(l.area.min.x, c.areaMin.x, 0.5f);
    EXPECT_NEAR(l.area.min.y, c.areaMin.y, 0.5f);
    EXPECT_NEAR(l.area.max.x, c.areaMax.x, 0.5f);
    EXPECT_NEAR(l.area.max.y, c.areaMax.y, 0.5f);
    EXPECT_NEAR(l.banner.Size().y, c.bannerHeight, 0.5f);
    // The banner sits right above the area, as wide as it, below the notch.
    EXPECT_FLOAT_EQ(l.banner.min.y, l.area.max.y);
    EXPECT_FLOAT_EQ(l.banner.max.y, c.screen.y - c.safe.top);
    // The whole reference layout fits the area at its scale.
    EXPECT_EQ(l.landscape, c.screen.x > c.screen.y);
    EXPECT_LE(l.Reference().x * l.scale, l.area.Size().x + 0.5f);
    EXPECT_LE(l.Reference().y * l.scale, l.area.Size().y + 0.5f);
  }
}

TEST(UiLayout, GuiRectanglesAreCountedFromTheAreasTopLeft) {
  const UiLayout l = UiLayout::For({1080, 2340}, {0, 90, 0, 0}, 0.0f);
  const engine::GuiRect r = l.Gui(10.0f, 20.0f, 100.0f, 50.0f);
  EXPECT_FLOAT_EQ(r.x, 15.0f);
  EXPECT_FLOAT_EQ(r.y, 90.0f + 30.0f);
  EXPECT_FLOAT_EQ(r.width, 150.0f);
  EXPECT_FLOAT_EQ(r.height, 75.0f);
  EXPECT_EQ(l.Font(30.0f), 45);
}

// A GUI button clicks on a release over it only when the press went down on it as drawn: the
// tap that ended a game does not press the end screen's button that appears under it.
TEST(GuiButton, ClicksOnlyWhenThePressWentDownOnItAsDrawn) {
  engine::Input input;
  input.SetScreen(720, 1280, 320.0f);
  engine::Gui gui;
  const engine::GuiRect button{100.0f, 100.0f, 200.0f, 100.0f};
  const glm::vec2 inside{200.0f, 1280.0f - 150.0f};  // bottom-left pixels

  // Pressed before the button showed, released once it shows.
  gui.BeginFrame(input);
  input.PressPointer(inside);
  gui.BeginFrame(input);
  EXPECT_FALSE(gui.Button(button, "Exit"));
  input.ClearFrameEdges();
  input.ReleasePointer();
  gui.BeginFrame(input);
  EXPECT_FALSE(gui.Button(button, "Exit")) << "a press made before the button was drawn";
  input.ClearFrameEdges();

  // Pressed on it as drawn, released on it.
  input.PressPointer(inside);
  gui.BeginFrame(input);
  EXPECT_FALSE(gui.Button(button, "Exit"));
  input.ClearFrameEdges();
  input.ReleasePointer();
  gui.BeginFrame(input);
  EXPECT_TRUE(gui.Button(button, "Exit"));
}

}  // namespace
