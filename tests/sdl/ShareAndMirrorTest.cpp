// Reading the drawn frame back: the shared picture leaves the interface out, the mirror
// holds the frame's bottom-left corner, and the camera image shows on the plane, mirrored
// for the second camera.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/ShareScreenShot.h"
#include "core/GameSettings.h"
#include "engine/RenderModel.h"
#include "platform/gles/GlFrameReader.h"
#include "platform/services/SyntheticCameras.h"
#include "rooms/espejo.h"
#include "scenes/SceneOrder.h"
#include "tests/platform/TempFolder.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

struct ReadBack : testing_support::EngineFixture {
  ReadBack() {
    scenes = ::scenes::BuildSceneOrder();
    ajustes::DeclareGameSettings(engine.settings());
    engine.SetDataFolder(folder.path);
    engine.SetFrameReader(&reader);
    engine.SetCameraService(&cameras);
  }
  ~ReadBack() {
    engine.SetFrameReader(nullptr);
    engine.SetCameraService(nullptr);
  }
  TempFolder folder;
  platform::GlFrameReader reader;
  platform::SyntheticCameras cameras{2};
};

// A PNG file's pixels, as the frame reader's ScreenPixels (rows from the top).
platform::ScreenPixels LoadPng(const std::string& path) {
  platform::ScreenPixels out;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &channels, 3);
  if (!data) return out;
  out.rgb.assign(data, data + static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
  stbi_image_free(data);
  return out;
}

TEST(ShareReadBack, ThePictureIsTheRoomWithoutItsInterface) {
  ReadBack fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load("principal");
  fx.Step(2);
  const platform::ScreenPixels withUi = gl.renderer->ReadPixels();
  fx.engine.SendMessage("Compartir", "ButtonShare");
  fx.Step();
  auto* share = dynamic_cast<ShareScreenShot*>(fx.engine.FindBehaviour("ShareScreenShot"));
  ASSERT_NE(share, nullptr);
  ASSERT_FALSE(share->destination.empty());
  const platform::ScreenPixels picture = LoadPng(share->destination);
  ASSERT_EQ(picture.width, 720);
  ASSERT_EQ(picture.height, 1280);

  // Where the buttons are, the frame shows them and the picture the room behind them.
  struct Spot {
    const char* what;
    glm::ivec2 at;  // pixels from the bottom-left
    Rgb colour;
  };
  const Spot buttons[] = {{"share button", {576, 1044}, sdl_test::Rgb({0.85f, 0.35f, 0.65f, 1.0f})},
                          {"exit button", {556, 40}, sdl_test::Rgb({0.85f, 0.30f, 0.30f, 1.0f})},
                          {"mood tile", {44, 1104}, sdl_test::Rgb({0.88f, 0.33f, 0.5f, 1.0f})}};
  for (const Spot& s : buttons) {
    EXPECT_TRUE(sdl_test::Near(withUi.At(s.at.x, s.at.y), s.colour, 24)) << s.what << " not on the frame";
    EXPECT_FALSE(sdl_test::Near(picture.At(s.at.x, s.at.y), s.colour, 40)) << s.what << " in the picture";
  }
  // Away from the interface, the picture is the frame.
  for (const glm::ivec2 at : {glm::ivec2{360, 480}, glm::ivec2{300, 800}, glm::ivec2{600, 600}}) {
    EXPECT_TRUE(sdl_test::Near(picture.At(at.x, at.y), withUi.At(at.x, at.y), 3)) << at.x << "," << at.y;
  }
  EXPECT_TRUE(fx.engine.Find("CanvasPrincipal") != nullptr) << "the interface is back";
}

// The GL texture's pixels, rows from the bottom, RGBA.
std::vector<std::uint8_t> TexturePixels(GLuint texture, int width, int height) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  return rgba;
}

// Read back into the texture's pixels (a reader on its own), or copied on the GPU into the
// texture the renderer draws the mirror with (the game's reader), its pixels left alone.
TEST(MirrorReadBack, HoldsTheBottomLeftCornerOfTheFrameJustDrawn) {
  for (const bool onTheGpu : {false, true}) {
    SCOPED_TRACE(onTheGpu ? "copied on the GPU" : "read back");
    ReadBack fx;
    sdl_test::GlTestWindow gl(fx.engine);
    if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
    if (onTheGpu) fx.reader.SetTextures(&gl.renderer->resources());
    fx.Load("realidad");
    fx.Step(3);
    const platform::ScreenPixels frame = gl.renderer->ReadPixels();
    const engine::Texture& mirror = *espejo::RenderedTexture;
    ASSERT_EQ(mirror.width, 400);
    ASSERT_EQ(mirror.height, 300);
    const std::vector<std::uint8_t> texels =
        onTheGpu ? TexturePixels(gl.renderer->resources().Texture(espejo::RenderedTexture), 400, 300) : mirror.pixels;
    ASSERT_EQ(texels.size(), 400u * 300u * 4u);
    // On the GPU the texture's own pixels keep the black it starts with: nothing came back.
    const bool readBack = std::any_of(mirror.pixels.begin(), mirror.pixels.end(), [](std::uint8_t b) { return b != 0 && b != 255; });
    EXPECT_EQ(readBack, !onTheGpu);
    int differ = 0;
    for (int y = 0; y < 300; y += 7) {
      for (int x = 0; x < 400; x += 7) {
        const std::size_t i = (static_cast<std::size_t>(y) * 400 + static_cast<std::size_t>(x)) * 4;
        const Rgb texel{texels[i], texels[i + 1], texels[i + 2]};
        differ += sdl_test::Near(texel, frame.At(x, y), 0) ? 0 : 1;
      }
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(CameraPlane, ShowsTheImageAndMirrorsItForTheSecondCamera) {
  ReadBack fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load("realidad");
  fx.Step(3);
  // The test image's dark marker sits left of its centre, high up: on the left of the screen.
  const Rgb marker{20, 20, 20};
  const glm::ivec2 left{180, 950};
  const glm::ivec2 right{540, 900};
  platform::ScreenPixels frame = gl.renderer->ReadPixels();
  EXPECT_TRUE(sdl_test::Near(frame.At(left.x, left.y), marker, 6));
  EXPECT_FALSE(sdl_test::Near(frame.At(right.x, right.y), marker, 30));

  fx.engine.SendMessage("PlanoFondo", "ConmutaCamara");
  fx.Step(3);
  frame = gl.renderer->ReadPixels();
  EXPECT_FALSE(sdl_test::Near(frame.At(left.x, left.y), marker, 30));
  EXPECT_TRUE(sdl_test::Near(frame.At(right.x, right.y), marker, 6));

  fx.engine.SendMessage("PlanoFondo", "ConmutaCamara");
  fx.Step(3);
  frame = gl.renderer->ReadPixels();
  EXPECT_TRUE(sdl_test::Near(frame.At(left.x, left.y), marker, 6));
}

}  // namespace
