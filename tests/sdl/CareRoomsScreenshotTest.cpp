// The kitchen, the bathroom and the bedroom as the player sees them: the real scene order,
// each room loaded in a hidden 720x1280 window, drawn by the desktop renderer with Mesa's
// software GL and read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Camera.h"
#include "scenes/SceneOrder.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

// The game's scenes in a window, with a creature adopted (an empty store gives it no width).
struct CareRoomInAWindow : testing_support::EngineFixture {
  CareRoomInAWindow() {
    scenes = ::scenes::BuildSceneOrder();
    prefs.SetString(claves::ColorOjo, "RGBA(0.200, 0.450, 0.300, 1.000)");
    prefs.SetFloat(claves::ColorPielr, 0.55f);
    prefs.SetFloat(claves::ColorPielg, 0.75f);
    prefs.SetFloat(claves::ColorPielb, 0.95f);
    prefs.SetFloat(claves::ColorPiela, 1.0f);
    prefs.SetInt(claves::Aspecto, 100);
    prefs.SetInt(claves::TamOjos, 100);
    prefs.SetInt(claves::Nacimiento, static_cast<std::int32_t>(kStartUtc));
  }
};

struct Room {
  const char* scene;
  const char* creature;
};

class CareRoomScreenshot : public testing::TestWithParam<Room> {};

TEST_P(CareRoomScreenshot, ShowsTheRoomWithTheCreatureWhereTheMainCameraPutsIt) {
  const Room room = GetParam();
  CareRoomInAWindow fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load(room.scene);
  fx.Step(3);
  const platform::ScreenPixels shot = gl.renderer->ReadPixels();
  const std::filesystem::path png = sdl_test::OutputFolder() / (std::string(room.scene) + ".png");
  std::filesystem::remove(png);
  ASSERT_TRUE(gl.renderer->SaveScreenshot(png, fx.engine.log()));
  ASSERT_EQ(shot.width, 720);
  ASSERT_EQ(shot.height, 1280);

  // Not blank: the room fills the view in many colours.
  engine::Camera* camera = fx.engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  const auto background = sdl_test::Rgb(camera->backgroundColor);
  const int backgroundPixels = shot.width * shot.height - sdl_test::CountNot(shot, {0, 0}, {720, 1280}, background);
  EXPECT_LT(backgroundPixels, 720 * 1280 / 100) << "the camera's background shows through the room";
  EXPECT_GT(sdl_test::DistinctColours(shot), 200u) << "a flat frame";

  // The creature stands where the camera projects it: hiding it changes the pixels there.
  engine::GameObject* creature = fx.engine.Find(room.creature);
  ASSERT_NE(creature, nullptr);
  const glm::vec3 centre = camera->WorldToScreenPoint(creature->transform().Position());
  ASSERT_GT(centre.z, 0.0f) << "the creature is behind the camera";
  const glm::ivec2 at(static_cast<int>(centre.x), static_cast<int>(centre.y));
  ASSERT_TRUE(at.x > 20 && at.x < 700 && at.y > 20 && at.y < 1260) << "off screen at " << at.x << ", " << at.y;
  creature->SetActive(false);
  fx.Step();
  const platform::ScreenPixels empty = gl.renderer->ReadPixels();
  EXPECT_GT(sdl_test::Changed(shot, empty, at, 4), 70) << "the creature does not cover its projected centre " << at.x << ", "
                                             << at.y;
  EXPECT_EQ(fx.engine.log().CountContaining("error"), 0u);
  std::cout << room.scene << ": " << png.string() << ", creature at " << at.x << ", " << at.y << ", "
            << sdl_test::DistinctColours(shot) << " colours\n";
}

INSTANTIATE_TEST_SUITE_P(CareRooms, CareRoomScreenshot,
                         testing::Values(Room{"cocina", "criaturacocina"}, Room{"bathroom", "criaturabanio"},
                                         Room{"habitacion", "criaturahabita"}),
                         [](const testing::TestParamInfo<Room>& param) { return std::string(param.param.scene); });

}  // namespace
