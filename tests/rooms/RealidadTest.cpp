// The camera room over the test cameras: switching, mirroring, the way out, no camera.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/Audio.h"
#include "engine/RenderModel.h"
#include "engine/Transform.h"
#include "platform/services/SyntheticCameras.h"
#include "rooms/espejo.h"
#include "rooms/interfacerealidad.h"
#include "rooms/transparente.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::MismaRotacion;
using creature_tests::Sala;

// Runs the camera room against a service with zero, one or two synthetic cameras, which the
// fixture hands to the engine before the scene opens. Messages, key presses and exit calls drive
// the room; the checks then compare its plane and controls with the service's own state and the
// log. The service's running flag and texture revision show whether images still arrive. The last
// test needs no camera: it projects meshes to pixels and compares them with the screen and the
// layout area, then restores the portrait screen to see the original placement return.
struct Camaras : Sala {
  explicit Camaras(int count) : camaras(count) { engine.SetCameraService(&camaras); }
  // Members are destroyed before the Sala base that holds the engine, so the engine has to let go
  // of camaras here; otherwise it would be left with a dangling pointer while it shuts down.
  ~Camaras() { engine.SetCameraService(nullptr); }
  transparente& Abre() {
    Sala::Abre("realidad");
    auto* t = dynamic_cast<transparente*>(engine.FindBehaviour("transparente"));
    EXPECT_NE(t, nullptr);
    return *t;
  }
  engine::Material& Plano() { return *Objeto("PlanoFondo").GetComponent<engine::MeshRenderer>()->material(); }
  std::size_t Errores() const {
    std::size_t n = 0;
    for (const auto& line : engine.log().Lines()) n += line.level == engine::Log::Level::Error;
    return n;
  }
  platform::SyntheticCameras camaras;
};

TEST(Realidad, TwoCamerasShowTheFirstAndOfferTheSwitch) {
  Camaras fx(2);
  transparente& t = fx.Abre();
  EXPECT_EQ(fx.engine.CurrentScene(), "realidad");
  EXPECT_EQ(t.gameObject().Name(), "PlanoFondo");
  EXPECT_EQ(fx.Criatura().gameObject().Name(), "criaturarealidad");
  EXPECT_EQ(t.devices.size(), 2u);
  EXPECT_EQ(t.CualCam, 0);
  EXPECT_TRUE(fx.camaras.Running());
  EXPECT_EQ(fx.camaras.Selected(), 0);
  EXPECT_TRUE(fx.Objeto("BtnCamara").ActiveSelf());
  EXPECT_FALSE(fx.Objeto("AvisoSinCamara").ActiveSelf());
  // Same pointer, not equal contents: the plane draws the service's own texture, so new frames
  // appear without reassigning it.
  EXPECT_EQ(fx.Plano().mainTexture, fx.camaras.texture());
  EXPECT_TRUE(fx.engine.log().Contains("Synthetic camera 1"));
  // The live image comes in once per camera frame, not once per game frame.
  const std::uint32_t revision = fx.camaras.texture()->revision;
  fx.StepSeconds(1.0);
  // The test cameras deliver about 30 frames in a second; the margin of one allows for where the
  // second falls between frames.
  EXPECT_NEAR(static_cast<double>(fx.camaras.texture()->revision - revision), 30.0, 1.0);
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(Realidad, SwitchingMirrorsTheSecondCameraAndTheNextSwitchRestoresThePlane) {
  Camaras fx(2);
  transparente& t = fx.Abre();
  engine::Transform& plano = t.transform();
  const glm::vec3 escala = plano.LocalScale();
  const glm::quat giro = plano.LocalRotation();

  fx.engine.SendMessage("PlanoFondo", "ConmutaCamara");
  EXPECT_EQ(t.CualCam, 1);
  EXPECT_EQ(fx.camaras.Selected(), 1);
  EXPECT_TRUE(fx.camaras.Running());
  // Mirroring is a change of sign on the x scale, with the other axes left alone.
  EXPECT_EQ(plano.LocalScale(), glm::vec3(-escala.x, escala.y, escala.z));
  EXPECT_EQ(fx.engine.log().CountContaining("Camara apagada"), 1u);
  EXPECT_TRUE(fx.engine.log().Contains("Synthetic camera 2"));

  // Whatever else turned the plane meanwhile is undone on the way back to camera 0.
  plano.SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
  fx.engine.SendMessage("PlanoFondo", "ConmutaCamara");
  EXPECT_EQ(t.CualCam, 0);
  EXPECT_EQ(fx.camaras.Selected(), 0);
  EXPECT_EQ(plano.LocalScale(), escala);
  EXPECT_TRUE(MismaRotacion(plano.LocalRotation(), giro));
  EXPECT_TRUE(fx.camaras.Running());
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(Realidad, RotaTurnsTheImageAQuarterTurnHoweverOftenItIsPressed) {
  Camaras fx(2);
  fx.Abre();
  for (int i = 0; i < 2; ++i) {
    fx.engine.SendMessage("PlanoFondo", "Rota");
    // The turn is set, not added up: a second press must again give 90 degrees, where accumulating
    // would give 180.
    const auto& m = std::get<glm::mat4>(fx.Plano().properties.at("_TextureRotation"));
    const glm::mat4 cuarto = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], cuarto[c][r], 1e-6f) << i;
    }
  }
}

TEST(Realidad, TheBackKeyStopsTheCameraBeforeTheMainRoomOpens) {
  Camaras fx(2);
  fx.Abre();
  fx.engine.input().PressKey(engine::Key::Escape);
  // The press needs a frame of its own before the release, or the room would have no update in
  // which to see it.
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::Escape);
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  EXPECT_FALSE(fx.camaras.Running());
  // Stopped by the exit itself (it says so), not only when the room went away.
  EXPECT_TRUE(fx.engine.log().Contains("Camara apagada"));
  // A stopped camera leaves the revision unchanged across ten frames; a running one would raise
  // it.
  const std::uint32_t revision = fx.camaras.texture()->revision;
  fx.Step(10);
  EXPECT_EQ(fx.camaras.texture()->revision, revision);
}

TEST(Realidad, TheExitButtonDimsTheScreenAndLeaves) {
  // With the room's audio source switched off the exit is silent, and leaves all the same.
  for (const bool sonido : {true, false}) {
    SCOPED_TRACE(sonido);
    Camaras fx(2);
    fx.Abre();
    auto* salida = dynamic_cast<interfacerealidad*>(fx.engine.FindBehaviour("interfacerealidad"));
    ASSERT_NE(salida, nullptr);
    ASSERT_NE(salida->PanelOscuro, nullptr);
    salida->gameObject().GetComponent<engine::AudioSource>()->SetEnabled(sonido);
    EXPECT_FALSE(salida->PanelOscuro->ActiveSelf());
    fx.engine.Invoke(*salida, "BotonSalir");
    // Checked before the next frame: the dimming and the camera's stop happen inside the call,
    // while the change of scene is checked after a Step.
    EXPECT_TRUE(salida->PanelOscuro->ActiveSelf());
    EXPECT_FALSE(fx.camaras.Running());
    EXPECT_EQ(fx.engine.audio().CountPlayed("Beep"), sonido ? 1u : 0u);
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  }
}

TEST(Realidad, OneCameraHidesTheSwitch) {
  Camaras fx(1);
  transparente& t = fx.Abre();
  EXPECT_FALSE(fx.Objeto("BtnCamara").ActiveSelf());
  EXPECT_TRUE(fx.camaras.Running());
  // A switch asked for anyway mirrors, finds no second camera and opens nothing.
  fx.engine.SendMessage("PlanoFondo", "ConmutaCamara");
  // CualCam advances even with no second camera, so the following switch returns to the first
  // camera and starts it again.
  EXPECT_EQ(t.CualCam, 1);
  EXPECT_FALSE(fx.camaras.Running());
  EXPECT_TRUE(fx.engine.log().Contains("Camara: no hay camara 1"));
  fx.engine.SendMessage("PlanoFondo", "ConmutaCamara");
  EXPECT_TRUE(fx.camaras.Running());
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(Realidad, WithNoCameraTheRoomWorksAndSaysSo) {
  Camaras fx(0);
  transparente& t = fx.Abre();
  const std::shared_ptr<engine::Texture> liso = fx.Plano().mainTexture;
  EXPECT_TRUE(t.devices.empty());
  EXPECT_FALSE(fx.camaras.Running());
  EXPECT_FALSE(fx.Objeto("BtnCamara").ActiveSelf());
  EXPECT_TRUE(fx.Objeto("AvisoSinCamara").ActiveSelf());
  EXPECT_TRUE(fx.engine.log().Contains("Camara: no hay ninguna"));
  // Turning off a camera that was not started must do nothing, not even log the line that a real
  // stop writes.
  fx.engine.SendMessage("PlanoFondo", "ApagaCamara");
  fx.Step(30);
  EXPECT_EQ(fx.Plano().mainTexture, liso);
  EXPECT_FALSE(fx.engine.log().Contains("Camara apagada"));
  fx.engine.input().PressKey(engine::Key::Escape);
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::Escape);
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(Realidad, TheMirrorShowsOneSharedTextureOfTheCornerSize) {
  Camaras fx(2);
  fx.Abre();
  ASSERT_NE(espejo::RenderedTexture, nullptr);
  EXPECT_EQ(espejo::RenderedTexture->width, 400);
  EXPECT_EQ(espejo::RenderedTexture->height, 300);
  const auto* superficie = fx.Objeto("Espejo").GetComponent<engine::MeshRenderer>();
  // RenderedTexture is static, so the surface's material must point at that same object rather
  // than a copy.
  EXPECT_EQ(superficie->material()->mainTexture, espejo::RenderedTexture);
}

}  // namespace

namespace {

using Rect = engine::RectTransform::ScreenRect;

// Where an object's mesh shows on the screen, pixels.
Rect EnPantalla(const Camaras& fx, std::string_view name) {
  const engine::GameObject& o = fx.Objeto(name);
  const glm::mat4 m = o.transform().LocalToWorld();
  // An inside-out box: the first vertex replaces both corners, and a mesh with no vertices would
  // stay inverted.
  Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const glm::vec3& p : o.GetComponent<engine::MeshRenderer>()->mesh->positions) {
    const glm::vec3 s = fx.engine.MainCamera()->WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 1.0f)));
    r.min = glm::min(r.min, glm::vec2(s));
    r.max = glm::max(r.max, glm::vec2(s));
  }
  return r;
}

// Strict comparisons let rectangles touch without crossing: one ending at x 10 and one starting at
// 10 do not overlap.
bool Cruzan(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// On a landscape screen the camera image covers the whole view and the mirror stands in the
// top right corner of the layout area (under a strip along the top, out of a notch), clear of
// the controls; upright again, or on a portrait screen, both are where the room builds them.
TEST(Realidad, InLandscapeTheImageCoversTheViewAndTheMirrorTakesTheTopRightCorner) {
  struct Case {
    const char* name;
    int width, height;
    engine::SafeInsets insets;
  };
  const Case cases[] = {
      {"turned phone", 1280, 720, {}},
      {"turned phone, strip on top", 1280, 720, {0.0f, 97.0f, 0.0f, 0.0f}},
      {"turned tall phone, notch right", 2340, 1080, {0.0f, 0.0f, 90.0f, 0.0f}},
      {"desktop window", 1024, 768, {}},
      {"very wide window", 2560, 720, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Having no camera makes the AvisoSinCamara notice visible, so the mirror is checked against
    // it too.
    Camaras fx(0);
    fx.Abre();
    const glm::vec3 espejo = fx.Objeto("Espejo").transform().Position();
    // The first column of the matrix is the plane's x axis in world space, carrying its width and
    // direction, so a change in either shows up at the end.
    const glm::vec3 escala = fx.Objeto("PlanoFondo").transform().LocalToWorld()[0];
    fx.engine.input().SetSafeInsets(c.insets);
    // The screen changes after the room has opened, so the layout has to respond in a running
    // scene, not just at start.
    fx.engine.input().SetScreen(c.width, c.height, 320.0f);
    fx.Step();

    const Rect plano = EnPantalla(fx, "PlanoFondo");
    EXPECT_LE(plano.min.x, 0.0f);
    EXPECT_LE(plano.min.y, 0.0f);
    EXPECT_GE(plano.max.x, static_cast<float>(c.width));
    EXPECT_GE(plano.max.y, static_cast<float>(c.height));

    const engine::UiLayout layout = fx.engine.uiLayout();
    const Rect marco = EnPantalla(fx, "MarcoEspejo");
    EXPECT_LE(marco.max.x, layout.area.max.x);
    EXPECT_LE(marco.max.y, layout.area.max.y);
    // The two upper bounds keep the frame inside the area; these lower ones keep it within 40
    // layout units of the corner.
    EXPECT_GT(marco.max.x, layout.area.max.x - 40.0f * layout.scale) << "in the right corner";
    EXPECT_GT(marco.max.y, layout.area.max.y - 40.0f * layout.scale) << "in the top corner";
    for (const char* control : {"BotonSalir", "BotonCompartir", "BotonRota", "AvisoSinCamara"}) {
      EXPECT_FALSE(Cruzan(marco, fx.Objeto(control).GetComponent<engine::RectTransform>()->Rect())) << control;
    }

    fx.engine.input().SetSafeInsets({});
    fx.engine.input().SetScreen(720, 1280, 320.0f);
    fx.Step();
    // Compared exactly, so the portrait placement must be the recorded one, with no drift left by
    // the landscape pass.
    EXPECT_EQ(fx.Objeto("Espejo").transform().Position(), espejo) << "upright again";
    EXPECT_EQ(glm::vec3(fx.Objeto("PlanoFondo").transform().LocalToWorld()[0]), escala) << "upright again";
  }
}

}  // namespace
