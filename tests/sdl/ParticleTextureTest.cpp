// Particles drawn with their system's texture: the picture, tinted by the system's colour,
// on each camera-facing sprite.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/ParticleSystem.h"
#include "engine/RenderModel.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

// Clear on its left half, white on its right half.
std::shared_ptr<engine::Texture> HalfTexture() {
  auto t = std::make_shared<engine::Texture>();
  t->name = "mitad";
  t->width = 4;
  t->height = 4;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t on = x >= 2 ? 255 : 0;
      t->pixels.insert(t->pixels.end(), {on, on, on, on});
    }
  }
  return t;
}

TEST(ParticleTexture, EachSpriteShowsTheTextureTintedByTheSystemsColour) {
  testing_support::EngineFixture fx;
  sdl_test::GlTestWindow gl(fx.engine, 180, 320);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  engine::Camera* camera = nullptr;
  engine::ParticleSystem* textured = nullptr;
  engine::ParticleSystem* plain = nullptr;
  fx.AddScene("t", [&](engine::Engine& e) {
    camera = &sdl_test::AddMainCamera(e);
    for (const auto& [system, x] : {std::pair{&textured, -1.2f}, std::pair{&plain, 1.2f}}) {
      engine::GameObject& o = e.CreateObject("Chispas");
      o.transform().SetPosition({x, 0.0f, 0.0f});
      *system = &o.AddComponent<engine::ParticleSystem>();
      (*system)->size = 1.6f;
      (*system)->speed = 0.0f;
      (*system)->spread = 0.0f;
      (*system)->rate = 60.0f;
      (*system)->color = {1.0f, 0.4f, 0.6f, 1.0f};
    }
    textured->texture = HalfTexture();
  });
  fx.Load("t");
  textured->SetEmission(true);
  plain->SetEmission(true);
  fx.Step(2);
  const platform::ScreenPixels pixels = gl.renderer->ReadPixels();
  const auto at = [&](glm::vec3 world) {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return pixels.At(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const auto background = sdl_test::Rgb(camera->backgroundColor);
  const auto pink = sdl_test::Rgb({1.0f, 0.4f, 0.6f, 1.0f});
  // The textured sprite: clear on the left, the tint on the right, whatever the soft spot does.
  EXPECT_TRUE(sdl_test::Near(at({-1.2f - 0.4f, 0.0f, 0.0f}), background, 8));
  EXPECT_TRUE(sdl_test::Near(at({-1.2f + 0.4f, 0.0f, 0.0f}), pink, 12));
  // The untextured one is still a soft round spot, the same on both sides.
  EXPECT_TRUE(sdl_test::Near(at({1.2f - 0.2f, 0.0f, 0.0f}), at({1.2f + 0.2f, 0.0f, 0.0f}), 8));
  EXPECT_FALSE(sdl_test::Near(at({1.2f - 0.2f, 0.0f, 0.0f}), background, 8));
}

}  // namespace
