// The desktop renderer drawing real frames with Mesa's software GL (offscreen, no display).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/Gui.h"
#include "engine/UiLayout.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using sdl_test::Near;
using sdl_test::Rgb;

constexpr Color kCubeColor{0.95f, 0.2f, 0.2f, 1.0f};

// A UI element on the screen's bottom-left corner: `at` is its bottom-left, in pixels.
GameObject& UiElement(Engine& e, const char* name, glm::vec2 at, glm::vec2 size) {
  GameObject& o = e.CreateObject(name);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchor = glm::vec2(0.0f);
  rect.pivot = glm::vec2(0.0f);
  rect.size = size;
  o.transform().SetLocalPosition({at, 0.0f});
  return o;
}

std::vector<unsigned char> FirstBytes(const std::filesystem::path& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(n);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

struct RoomFixture : testing_support::EngineFixture {
  engine::Camera* camera = nullptr;
  GameObject* cube = nullptr;
  engine::Text* label = nullptr;
  RoomFixture() {
    AddScene("t", [this](Engine& e) {
      camera = &sdl_test::AddMainCamera(e);
      cube = &e.CreateObject("cube");
      cube->transform().SetEulerAngles({20.0f, 35.0f, 0.0f});
      auto& renderer = cube->AddComponent<engine::MeshRenderer>();
      renderer.mesh = sdl_test::MakeCube();
      renderer.materials.push_back(sdl_test::MakeMaterial(kCubeColor));
      GameObject& text = UiElement(e, "Label", {60.0f, 120.0f}, {600.0f, 120.0f});
      label = &text.AddComponent<engine::Text>();
      label->text = "¡Hola, ñandú! àéîõü";
      label->fontSize = 56;
    });
  }
};

// On the 720x1280 layout's own screen and on one half its size (the UI shrinks to fit).
TEST(GlesRenderer, DrawsTheCubeInFrontOfTheCameraAndTheLabelAndSavesAPng) {
  for (const glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(360, 640)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    RoomFixture fx;
    sdl_test::GlTestWindow gl(fx.engine, size.x, size.y);
    if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
    fx.Load("t");
    fx.Step();

    const platform::ScreenPixels pixels = gl.renderer->ReadPixels();
    ASSERT_EQ(pixels.width, fx.engine.input().ScreenWidth());
    const auto background = Rgb(fx.camera->backgroundColor);
    const glm::vec3 center = fx.camera->WorldToScreenPoint(fx.cube->transform().Position());
    const auto atCube = pixels.At(static_cast<int>(center.x), static_cast<int>(center.y));
    EXPECT_FALSE(Near(atCube, background)) << "the cube's centre shows the background";
    EXPECT_GT(atCube[0], 2 * atCube[2]) << "the cube is red, lit";
    EXPECT_TRUE(Near(pixels.At(5, pixels.height - 5), background)) << "the corner shows the background";

    const float fit = engine::UiLayout::For(glm::vec2(size), {}, 0.0f).scale;
    const auto scaled = [fit](int x, int y) { return glm::ivec2(glm::vec2(x, y) * fit); };
    const int inked = sdl_test::CountNot(pixels, scaled(60, 120), scaled(660, 240), background);
    EXPECT_GT(static_cast<float>(inked), 1000.0f * fit * fit) << "the label draws its letters in its rectangle";
    EXPECT_EQ(sdl_test::CountNot(pixels, scaled(60, 260), scaled(660, 300), background), 0) << "and nothing above it";

    const std::filesystem::path png = sdl_test::OutputFolder() / ("room-" + std::to_string(size.x) + ".png");
    std::filesystem::remove(png);
    ASSERT_TRUE(gl.renderer->SaveScreenshot(png, fx.engine.log()));
    EXPECT_EQ(FirstBytes(png, 8), (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const platform::RenderStats& stats = gl.renderer->LastFrameStats();
    std::cout << "room frame: " << stats.drawCalls << " draw calls (" << stats.sceneDrawCalls << " scene, "
              << stats.uiDrawCalls << " UI with " << stats.uiQuads << " quads); " << png << "\n"
              << "video driver " << SDL_GetCurrentVideoDriver() << ", " << gl.window->Description() << "\n";
  }
}

// The first frame draws untextured meshes with the textured shader and a white texture (one
// program fewer to build before the first picture); from the second on they have a shader
// of their own that fetches no texture. Both give the same pixels.
TEST(GlesRenderer, UntexturedMeshesLookTheSameWithTheirOwnShaderFromTheSecondFrame) {
  RoomFixture fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  fx.Load("t");
  fx.Step();
  EXPECT_FALSE(gl.renderer->scene().PlainShader()) << "built for the first frame";
  const platform::ScreenPixels first = gl.renderer->ReadPixels();
  fx.Step();
  EXPECT_TRUE(gl.renderer->scene().PlainShader());
  const platform::ScreenPixels second = gl.renderer->ReadPixels();
  ASSERT_EQ(first.rgb.size(), second.rgb.size());
  int most = 0;
  for (std::size_t k = 0; k < first.rgb.size(); ++k) most = std::max(most, std::abs(int{first.rgb[k]} - int{second.rgb[k]}));
  EXPECT_LE(most, 1);
  const glm::vec3 center = fx.camera->WorldToScreenPoint(fx.cube->transform().Position());
  EXPECT_GT(second.At(static_cast<int>(center.x), static_cast<int>(center.y))[0], 100) << "the cube is drawn";
}

// Mirroring flips a mesh's winding: the renderer must turn its face culling round to match.
TEST(GlesRenderer, DrawsTheCubeWhateverTheSignOfItsScale) {
  for (const glm::vec3 scale : {glm::vec3(1, 1, 1), glm::vec3(-1, 1, 1), glm::vec3(1, -1, -1), glm::vec3(-1, -1, -1)}) {
    RoomFixture fx;
    sdl_test::GlTestWindow gl(fx.engine, 180, 320);
    if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
    fx.Load("t");
    fx.cube->transform().SetLocalScale(scale);
    fx.Step();
    const platform::ScreenPixels pixels = gl.renderer->ReadPixels();
    const glm::vec3 center = fx.camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const auto atCube = pixels.At(static_cast<int>(center.x), static_cast<int>(center.y));
    EXPECT_GT(atCube[0], 2 * atCube[2]) << "scale " << scale.x << ", " << scale.y << ", " << scale.z;
  }
}

// The two screen conventions: retained UI from the bottom-left, GUI rectangles from the top-left.
class GuiBoxes : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "GuiBoxes"; }
  void OnGUI() override {
    engine::Gui& gui = engine().gui();
    gui.style.background = {0.0f, 1.0f, 0.0f, 1.0f};
    gui.Box({100.0f, 40.0f, 200.0f, 100.0f});
  }
};

TEST(GlesRenderer, PlacesUiFromTheBottomLeftAndGuiFromTheTopLeft) {
  struct Case {
    const char* what;
    glm::ivec2 inside;   // bottom-left pixels
    glm::ivec2 outside;
    Color color;
  };
  testing_support::EngineFixture fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  const Color green{0.0f, 1.0f, 0.0f, 1.0f};
  const Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
  const Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
  fx.AddScene("ui", [&](Engine& e) {
    sdl_test::AddMainCamera(e);
    UiElement(e, "Plain", {20, 20}, {100, 50}).AddComponent<engine::Image>().color = blue;
    auto& bar = UiElement(e, "Bar", {20, 100}, {200, 40}).AddComponent<engine::Image>();
    bar.color = yellow;
    bar.fillAmount = 0.5f;
    auto& ring = UiElement(e, "Ring", {240, 100}, {100, 100}).AddComponent<engine::Image>();
    ring.color = magenta;
    ring.rounded = true;
    GameObject& off = UiElement(e, "Off", {400, 20}, {100, 50});
    off.AddComponent<engine::Image>();
    off.AddComponent<engine::Button>().interactable = false;
    e.CreateObject("gui").AddComponent<GuiBoxes>();
  });
  fx.Load("ui");
  fx.Step(2);  // behaviours start on the first frame, their GUI shows from then on
  const platform::ScreenPixels pixels = gl.renderer->ReadPixels();
  gl.renderer->SaveScreenshot(sdl_test::OutputFolder() / "ui.png", fx.engine.log());
  const Color bg = engine::Camera{}.backgroundColor;
  const auto background = Rgb(bg);
  const Color off = engine::Button{}.disabledTint;  // over white, blended by its alpha
  const Color offOverBackground{off.r * off.a + bg.r * (1 - off.a), off.g * off.a + bg.g * (1 - off.a),
                                off.b * off.a + bg.b * (1 - off.a), 1.0f};
  const std::vector<Case> cases = {
      {"image at its rectangle", {70, 45}, {70, 80}, blue},
      {"bar filled half way", {60, 120}, {180, 120}, yellow},
      {"rounded square: a disc", {290, 150}, {242, 102}, magenta},
      {"disabled button: its image tinted", {450, 45}, {450, 80}, offOverBackground},
      {"GUI box 40 pixels below the top", {200, 1280 - 90}, {200, 1280 - 20}, green},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(pixels.At(c.inside.x, c.inside.y), Rgb(c.color))) << c.what;
    EXPECT_TRUE(Near(pixels.At(c.outside.x, c.outside.y), background)) << c.what << ": outside";
  }
  std::cout << "UI frame: " << gl.renderer->LastFrameStats().uiDrawCalls << " UI draw calls\n";
}

TEST(GlesRenderer, UploadsATextureAgainWhenItChangesOrIsReplaced) {
  testing_support::EngineFixture fx;
  sdl_test::GlTestWindow gl(fx.engine, 180, 320);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  const auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto t = std::make_shared<engine::Texture>();
    t->name = "solid";
    t->width = 2;
    t->height = 2;
    for (int i = 0; i < 4; ++i) t->pixels.insert(t->pixels.end(), {r, g, b, 255});
    return t;
  };
  engine::Image* image = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    sdl_test::AddMainCamera(e);
    GameObject& picture = UiElement(e, "Picture", {0, 0}, {0, 0});
    picture.GetComponent<engine::RectTransform>()->stretch = true;
    image = &picture.AddComponent<engine::Image>();
  });
  fx.Load("t");
  const auto center = [&] { return gl.renderer->ReadPixels().At(90, 160); };

  image->texture = solid(0, 0, 255);
  fx.Step();
  EXPECT_TRUE(Near(center(), {0, 0, 255}));

  image->texture->pixels.assign(16, 255);  // white, and told so
  ++image->texture->revision;
  fx.Step();
  EXPECT_TRUE(Near(center(), {255, 255, 255}));

  // The old texture dies and a new one may well take its address.
  image->texture.reset();
  image->texture = solid(0, 255, 0);
  fx.Step();
  EXPECT_TRUE(Near(center(), {0, 255, 0}));
}

TEST(GlesRenderer, DrawsBrokenTexturesWhiteAndSkipsBadTrianglesWithALogLine) {
  testing_support::EngineFixture fx;
  sdl_test::GlTestWindow gl(fx.engine, 180, 320);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  engine::Camera* camera = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    camera = &sdl_test::AddMainCamera(e);
    auto broken = std::make_shared<engine::Texture>();
    broken->name = "short";
    broken->width = 64;
    broken->height = 64;
    broken->pixels.resize(10);
    // A quarter of the 720x1280 layout: 40 pixels on this screen.
    UiElement(e, "Picture", {0, 0}, {160, 160}).AddComponent<engine::Image>().texture = broken;
    auto mesh = sdl_test::MakeCube();
    mesh->name = "torn";
    mesh->indices.insert(mesh->indices.end(), {0, 1, 999});
    auto& renderer = e.CreateObject("cube").AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials.push_back(sdl_test::MakeMaterial(kCubeColor));
  });
  fx.Load("t");
  fx.Step(2);
  const platform::ScreenPixels pixels = gl.renderer->ReadPixels();
  EXPECT_TRUE(Near(pixels.At(20, 20), {255, 255, 255}));
  const glm::vec3 center = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  EXPECT_GT(pixels.At(static_cast<int>(center.x), static_cast<int>(center.y))[0], 150) << "the good triangles draw";
  EXPECT_EQ(fx.engine.log().CountContaining("texture \"short\""), 1u) << "logged once, not every frame";
  EXPECT_EQ(fx.engine.log().CountContaining("mesh \"torn\" has 1 triangles with indices past"), 1u);
  fx.ExpectError("texture \"short\"");
  fx.ExpectError("mesh \"torn\"");
}

TEST(GlesRenderer, DrawsParticlesAsSoftSpritesThatFadeWithAge) {
  testing_support::EngineFixture fx;
  sdl_test::GlTestWindow gl(fx.engine, 180, 320);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  engine::Camera* camera = nullptr;
  engine::ParticleSystem* hearts = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    camera = &sdl_test::AddMainCamera(e);
    hearts = &e.CreateObject("Particulas").AddComponent<engine::ParticleSystem>();
    hearts->size = 2.0f;
    hearts->speed = 0.0f;
    hearts->spread = 0.0f;
    hearts->rate = 60.0f;
    hearts->color = {1.0f, 1.0f, 0.0f, 1.0f};
  });
  fx.Load("t");
  hearts->SetEmission(true);
  fx.Step(2);
  hearts->SetEmission(false);
  const glm::vec3 center = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  const auto at = [&] { return gl.renderer->ReadPixels().At(static_cast<int>(center.x), static_cast<int>(center.y)); };
  const auto background = Rgb(camera->backgroundColor);
  const auto fresh = at();
  EXPECT_GT(fresh[0], background[0] + 100) << "a yellow sprite over the background";
  fx.StepSeconds(0.9);  // most of the lifetime gone
  const auto old = at();
  EXPECT_LT(old[0], fresh[0]) << "fainter with age";
  EXPECT_GT(old[0], background[0]) << "but still there";
}

}  // namespace
