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

struct Camaras : Sala {
  explicit Camaras(int count) : camaras(count) { engine.SetCameraService(&camaras); }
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
  EXPECT_EQ(fx.Plano().mainTexture, fx.camaras.texture());
  EXPECT_TRUE(fx.engine.log().Contains("Synthetic camera 1"));
  // The live image comes in once per camera frame, not once per game frame.
  const std::uint32_t revision = fx.camaras.texture()->revision;
  fx.StepSeconds(1.0);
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
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::Escape);
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  EXPECT_FALSE(fx.camaras.Running());
  // Stopped by the exit itself (it says so), not only when the room went away.
  EXPECT_TRUE(fx.engine.log().Contains("Camara apagada"));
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
  EXPECT_EQ(superficie->material()->mainTexture, espejo::RenderedTexture);
}

}  // namespace
