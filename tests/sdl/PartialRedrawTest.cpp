// A partly redrawn frame next to the same moment drawn whole, for what the main room's test
// does not show: an immediate-mode banner (it used to redraw the whole screen every frame),
// a button held under the pointer, and a frame in which nothing changed (not swapped); both
// with a kept picture and drawing straight into a back buffer that keeps its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Gui.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/sdl/SceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;

constexpr int kScreenPixels = 720 * 1280;

class Banner : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Banner"; }
  void OnGUI() override {
    engine::Gui& gui = engine().gui();
    gui.style.background = {0.2f, 0.4f, 0.8f, 1.0f};
    gui.Box({0.0f, 0.0f, 720.0f, 100.0f});
    gui.style.fontSize = 34;
    gui.Label({110.0f, 12.0f, 420.0f, 50.0f}, title);
    gui.style.background = {1.0f, 1.0f, 1.0f, 1.0f};
    gui.style.textColor = {0.1f, 0.1f, 0.1f, 1.0f};
    gui.Button({540.0f, 20.0f, 160.0f, 60.0f}, "Ver");
  }
  std::string title = "Un anuncio";
};

struct BannerRoom : testing_support::EngineFixture {
  Banner* banner = nullptr;
  BannerRoom() {
    AddScene("t", [this](Engine& e) {
      sdl_test::AddMainCamera(e);
      engine::GameObject& cube = e.CreateObject("cube");
      cube.transform().SetEulerAngles({20.0f, 35.0f, 0.0f});
      auto& renderer = cube.AddComponent<engine::MeshRenderer>();
      renderer.mesh = sdl_test::MakeCube();
      renderer.materials.push_back(sdl_test::MakeMaterial({0.95f, 0.2f, 0.2f, 1.0f}));
      banner = &e.CreateObject("banner").AddComponent<Banner>();
    });
  }
};

// The largest difference of a colour component between the frame as drawn and drawn whole.
int ApartFromWhole(sdl_test::GlTestWindow& gl, Engine& engine) {
  const platform::ScreenPixels partly = gl.renderer->ReadPixels();
  gl.renderer->SetPartialRedraw(false);
  gl.renderer->Render(engine);
  const platform::ScreenPixels whole = gl.renderer->ReadPixels();
  gl.renderer->SetPartialRedraw(true);
  int most = 0;
  for (std::size_t k = 0; k < whole.rgb.size() && k < partly.rgb.size(); ++k) {
    most = std::max(most, std::abs(int{partly.rgb[k]} - int{whole.rgb[k]}));
  }
  return most;
}

// Both ways a partly redrawn frame is kept: in a picture of its own copied to the screen, or
// in the back buffer itself (a window that shows parts of it without swapping; the test
// window never swaps, so its back buffer keeps its pixels too).
struct Way {
  const char* name;
  bool backBufferKept;
};
constexpr Way kWays[] = {{"kept picture", false}, {"back buffer kept", true}};

TEST(PartialRedraw, ABannerRedrawsOnlyWhereItChangesAndAnUnchangedFrameIsNotShownAgain) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    BannerRoom fx;
    sdl_test::GlTestWindow gl(fx.engine);
    if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
    fx.Load("t");
    fx.Step(2);
    gl.renderer->SetBackBufferKept(way.backBufferKept);
    gl.renderer->SetPartialRedraw(true);
    fx.Step();  // the kept picture is drawn whole once
    EXPECT_EQ(gl.renderer->LastRedrawnPixels(), kScreenPixels);
    EXPECT_TRUE(gl.renderer->Presented());
    EXPECT_EQ(gl.renderer->DrewInPlace(), way.backBufferKept);
    if (way.backBufferKept) {
      ASSERT_EQ(gl.renderer->LastChanged().size(), 1u);
      EXPECT_EQ(gl.renderer->LastChanged()[0].Area(), kScreenPixels) << "all of it is shown";
    }

    fx.Step();
    EXPECT_EQ(gl.renderer->LastRedrawnPixels(), 0) << "the banner is drawn again every frame, the same";
    EXPECT_FALSE(gl.renderer->Presented()) << "the screen shows this frame already";
    EXPECT_TRUE(gl.renderer->LastChanged().empty() || !way.backBufferKept);
    bool saved = false;
    gl.renderer->RequestScreenshot(sdl_test::OutputFolder() / "partial_banner.png", [&](bool ok) { saved = ok; });
    fx.Step();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(gl.renderer->Presented()) << "a screenshot reads the frame buffer: the picture goes there";
    EXPECT_LE(ApartFromWhole(gl, fx.engine), 1);
    fx.Step();
    // A whole frame is swapped, which leaves nothing in the back buffer to build on.
    EXPECT_EQ(gl.renderer->LastRedrawnPixels(), kScreenPixels) << "again whole once, after the whole frame";

    struct Change {
      const char* what;
      bool press;
      std::string title;
    };
    for (const Change& c : {Change{"the title", false, "Otro anuncio, con un título más largo"},
                            Change{"the button held", true, "Otro anuncio, con un título más largo"},
                            Change{"the button let go", false, "Otro anuncio, con un título más largo"}}) {
      SCOPED_TRACE(c.what);
      fx.banner->title = c.title;
      if (c.press) {
        fx.engine.input().PressPointer({620.0f, 1280.0f - 50.0f});  // bottom-left pixels
      } else if (fx.engine.input().PointerHeld()) {
        fx.engine.input().ReleasePointer();
      }
      fx.Step();
      EXPECT_GT(gl.renderer->LastRedrawnPixels(), 0);
      EXPECT_LT(gl.renderer->LastRedrawnPixels(), kScreenPixels / 8) << "only the banner";
      EXPECT_TRUE(gl.renderer->Presented());
      if (way.backBufferKept) {
        int shown = 0;
        for (const platform::PixelRect& r : gl.renderer->LastChanged()) shown += r.Area();
        EXPECT_EQ(shown, gl.renderer->LastRedrawnPixels()) << "what is shown is what was drawn again";
      }
      EXPECT_LE(ApartFromWhole(gl, fx.engine), 1);
      fx.Step();
    }
  }
}

}  // namespace
