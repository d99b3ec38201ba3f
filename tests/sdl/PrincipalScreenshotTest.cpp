// The main room as the player sees it: the real scene order, "principal" loaded in a hidden
// 720x1280 window, drawn by the desktop renderer with Mesa's software GL, read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "engine/Camera.h"
#include "scenes/SceneOrder.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/RoomDecor.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// The game's scenes in a window, with a creature adopted the way the selection scene leaves
// the store (an empty store gives it no width, and nothing of it would show).
struct RoomInAWindow : testing_support::EngineFixture {
  RoomInAWindow() {
    scenes = ::scenes::BuildSceneOrder();
    prefs.SetString(claves::ColorOjo, "RGBA(0.200, 0.450, 0.300, 1.000)");
    prefs.SetFloat(claves::ColorPielr, 0.95f);
    prefs.SetFloat(claves::ColorPielg, 0.65f);
    prefs.SetFloat(claves::ColorPielb, 0.35f);
    prefs.SetFloat(claves::ColorPiela, 1.0f);
    prefs.SetInt(claves::Aspecto, 100);
    prefs.SetInt(claves::TamOjos, 100);
    prefs.SetString(claves::Nombre, "Pixel");
    prefs.SetInt(claves::Nacimiento, static_cast<std::int32_t>(kStartUtc));
  }
};

TEST(PrincipalScreenshot, ShowsTheRoomWithTheCreatureWhereTheMainCameraPutsIt) {
  RoomInAWindow fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load("principal");
  fx.Step(2);  // the creature starts on the first frame (its genome, its pose)
  const platform::ScreenPixels room = gl.renderer->ReadPixels();
  const std::filesystem::path png = sdl_test::OutputFolder() / "principal.png";
  std::filesystem::remove(png);
  ASSERT_TRUE(gl.renderer->SaveScreenshot(png, fx.engine.log()));
  ASSERT_EQ(room.width, 720);
  ASSERT_EQ(room.height, 1280);

  // Not blank: the room fills the view (no camera background shows) in many colours.
  engine::Camera* camera = fx.engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  const Rgb background = sdl_test::Rgb(camera->backgroundColor);
  const int backgroundPixels = room.width * room.height - sdl_test::CountNot(room, {0, 0}, {720, 1280}, background);
  EXPECT_LT(backgroundPixels, 720 * 1280 / 100) << "the camera's background shows through the room";
  EXPECT_GT(sdl_test::DistinctColours(room), 200u) << "a flat frame";

  // The creature stands where the main camera projects it: hiding it changes the pixels at
  // its centre (the backdrop shows instead), and not those of the chest beside it.
  engine::GameObject* creature = fx.engine.Find("criatura");
  ASSERT_NE(creature, nullptr);
  const glm::vec3 centre = camera->WorldToScreenPoint(creature->transform().Position());
  ASSERT_GT(centre.z, 0.0f) << "the creature is behind the camera";
  const glm::ivec2 at(static_cast<int>(centre.x), static_cast<int>(centre.y));
  ASSERT_TRUE(at.x > 20 && at.x < 700 && at.y > 20 && at.y < 1260) << "off screen at " << at.x << ", " << at.y;
  engine::GameObject* chest = fx.engine.Find("Baul");
  ASSERT_NE(chest, nullptr);
  const glm::vec3 chestCentre = camera->WorldToScreenPoint(chest->transform().Position());
  const glm::ivec2 chestAt(static_cast<int>(chestCentre.x), static_cast<int>(chestCentre.y));

  creature->SetActive(false);
  fx.Step();
  const platform::ScreenPixels empty = gl.renderer->ReadPixels();
  gl.renderer->SaveScreenshot(sdl_test::OutputFolder() / "principal-without-creature.png", fx.engine.log());
  EXPECT_GT(sdl_test::Changed(room, empty, at, 4), 70) << "the creature does not cover its projected centre " << at.x << ", "
                                             << at.y;
  EXPECT_FALSE(sdl_test::Near(empty.At(at.x, at.y), background)) << "nothing of the room behind the creature";
  EXPECT_EQ(sdl_test::Changed(room, empty, chestAt, 4), 0) << "the chest changed too";
  std::cout << "principal: " << png.string() << ", creature at " << at.x << ", " << at.y << ", "
            << sdl_test::DistinctColours(room) << " colours\n";
}

}  // namespace

namespace {

// What the first frame does not show is not painted for it: of the creature's skins only
// the one it wears is, and drawing it did.
// Counts the paintings of the skins while it lives (a renderer lets a painted texture's
// pixels go once it holds them, so their presence tells nothing), then puts the painters back.
struct SkinPaintings {
  std::vector<std::shared_ptr<engine::Texture>> skins;
  std::vector<std::function<std::vector<std::uint8_t>()>> painters;
  std::vector<int> counts;
  explicit SkinPaintings(const std::vector<std::shared_ptr<engine::Texture>>& all) : skins(all), counts(all.size(), 0) {
    for (std::size_t i = 0; i < skins.size(); ++i) {
      painters.push_back(skins[i]->paint);
      skins[i]->paint = [this, i] {
        ++counts[i];
        return painters[i]();
      };
    }
  }
  ~SkinPaintings() {
    for (std::size_t i = 0; i < skins.size(); ++i) skins[i]->paint = painters[i];
  }
};

TEST(PrincipalScreenshot, OnlyTheSkinTheCreatureWearsIsPaintedForTheFirstFrame) {
  RoomInAWindow fx;
  fx.prefs.SetInt(claves::Piel, 2);
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  // The skins are made once a run: those an earlier test in this process painted and nothing
  // drew since still hold their pixels, and are not painted again.
  const auto& skins = content::SkinTextures();
  std::vector<bool> earlier;
  for (const auto& skin : skins) earlier.push_back(!skin->pixels.empty());
  SkinPaintings paintings(skins);
  fx.Load("principal");
  EXPECT_EQ(std::count(paintings.counts.begin(), paintings.counts.end(), 0), static_cast<long>(skins.size()))
      << "painted while building";
  fx.Step(2);
  for (std::size_t i = 0; i < skins.size(); ++i) {
    if (i == 2) {
      EXPECT_TRUE(paintings.counts[i] == 1 || earlier[i]) << skins[i]->name << " not painted for the frame";
    } else {
      EXPECT_EQ(paintings.counts[i], 0) << skins[i]->name << " painted, though not worn";
    }
  }
}

TEST(PrincipalScreenshot, TheBackdropsSmallPicturesWaitUntilTheyAreDrawn) {
  RoomInAWindow fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  // Made once a run: those an earlier test in this process drew are left out.
  const auto& thumbnails = content::BackdropTextures();
  std::vector<bool> earlier;
  for (const auto& t : thumbnails) earlier.push_back(!t->pixels.empty());
  EXPECT_TRUE(std::find(earlier.begin(), earlier.end(), false) != earlier.end()) << "painted when made";
  fx.Load("principal");
  fx.Step(2);
  for (std::size_t i = 0; i < thumbnails.size(); ++i) {
    if (!earlier[i]) {
      EXPECT_TRUE(thumbnails[i]->pixels.empty()) << thumbnails[i]->name << " painted for the room";
    }
  }
  // Asked for, one is the picture it stands for, in small.
  const std::vector<std::uint8_t>& pixels = thumbnails[0]->Pixels();
  EXPECT_EQ(pixels.size(), 64u * 64u * 4u);
  EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b != 0; }));
}

}  // namespace

namespace {

// Redrawing only what changed gives the very picture a whole redraw gives, while the calm
// room (breathing, blinking, pulsing tiles) redraws a small part of the screen.
TEST(PrincipalScreenshot, APartlyRedrawnFrameIsTheFrameDrawnWhole) {
  // Both ways of keeping the picture: in a texture of its own, or in the back buffer itself;
  // with the room drawn at the screen's size, and drawn smaller and stretched.
  for (const bool scaled : {false, true}) {
  for (const bool backBufferKept : {false, true}) {
    SCOPED_TRACE(std::string(backBufferKept ? "back buffer kept" : "kept picture") + (scaled ? ", scaled" : ""));
    RoomInAWindow fx;
    sdl_test::GlTestWindow gl(fx.engine);
    if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
    if (scaled) gl.renderer->SetSceneResolutions({{0.75f, 0}});
    fx.Load("principal");
    fx.Step(2);
    gl.renderer->SetBackBufferKept(backBufferKept);
    gl.renderer->SetPartialRedraw(true);
    int largest = 0;
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      for (int i = 0; i < 15; ++i) {
        fx.Step();
        if (round > 0 || i > 0) largest = std::max(largest, gl.renderer->LastRedrawnPixels());
      }
      const platform::ScreenPixels partly = gl.renderer->ReadPixels();
      gl.renderer->SetPartialRedraw(false);
      gl.renderer->Render(fx.engine);  // the same moment, drawn whole
      const platform::ScreenPixels whole = gl.renderer->ReadPixels();
      gl.renderer->SetPartialRedraw(true);
      ASSERT_EQ(partly.rgb.size(), whole.rgb.size());
      // The kept picture goes through a texture in another pixel format than the screen's, so
      // a blended pixel may round one level apart; nothing more. In the back buffer itself
      // not even that.
      int most = 0;
      std::size_t apart = 0;
      for (std::size_t k = 0; k < whole.rgb.size(); ++k) {
        const int d = std::abs(int{partly.rgb[k]} - int{whole.rgb[k]});
        most = std::max(most, d);
        apart += d > 0 ? 1 : 0;
      }
      EXPECT_LE(most, backBufferKept ? 0 : 1);
      EXPECT_LT(apart, whole.rgb.size() / 1000);
      // Back from a whole frame the kept picture is drawn again whole once.
      fx.Step();
    }
    EXPECT_GT(largest, 0) << "something moves in the calm room";
    // The creature fills half the screen's width, so its breathing box is a good part of it.
    EXPECT_LT(largest, 720 * 1280 / 2) << "a calm frame redraws only a part of the screen";
    if (scaled) {
      EXPECT_LT(gl.renderer->LastSceneSize().x, 720);
    }
  }
  }
}

}  // namespace
