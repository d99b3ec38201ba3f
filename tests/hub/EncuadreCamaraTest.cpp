// The main room's camera on a turned screen: the creature whole, clear of the tiles and the
// buttons, the background filling the view from side to side, the thought bubble off its
// face; and upright, the camera exactly as the room was built, also after a turn.
#include <gtest/gtest.h>

#include <string>

#include "core/bixoprincipal.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/UiWidgets.h"
#include "hub/EncuadreCamara.h"
#include "hub/interfacejuegoprin.h"
#include "scenes/SceneOrder.h"
#include "tests/support/DrawnOnScreen.h"
#include "tests/support/EngineFixture.h"

namespace {

using Rect = engine::RectTransform::ScreenRect;

struct Sala : testing_support::EngineFixture {
  Sala() { scenes = ::scenes::BuildSceneOrder(); }

  void Abre(int width, int height) {
    engine.input().SetScreen(width, height, 320.0f);
    Load("principal");
    Step(2);
  }
  const engine::Camera& Camara() const { return *engine.MainCamera(); }

  // Where an object's opaque meshes are drawn, the rectangle round them.
  Rect EnPantalla(const engine::GameObject& o) const { return testing_support::DrawnOnScreen(engine, o); }
};

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > 1.0f &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > 1.0f;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

struct Forma {
  int width, height;
};
// A turned phone, a turned tall phone, a 4:3 window and a window wider than the layout grows.
constexpr Forma kApaisadas[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {2800, 1080}};

TEST(EncuadreCamara, TurnedTheCreatureStandsWholeClearOfTheControlsBeforeAFullBackground) {
  for (const Forma& forma : kApaisadas) {
    SCOPED_TRACE(std::to_string(forma.width) + "x" + std::to_string(forma.height));
    Sala fx;
    fx.Abre(forma.width, forma.height);
    bixoprincipal::Enfermo = 80;  // a sick creature: the widest bubble, with its line
    fx.Step(2);
    ASSERT_TRUE(fx.engine.uiLayout().landscape);

    const Rect cuerpo = fx.EnPantalla(*fx.engine.Find("criatura"));
    EXPECT_TRUE(Inside(cuerpo, fx.engine.uiLayout().area)) << "the creature is cut off";
    for (engine::GameObject* o : fx.engine.Objects()) {
      const auto* button = o->GetComponent<engine::Button>();
      if (!button || !o->ActiveInHierarchy() || o->Name() == "BocadilloPeticion") continue;
      EXPECT_FALSE(Overlap(cuerpo, o->GetComponent<engine::RectTransform>()->Rect())) << "behind " << o->Name();
    }

    // The bubble beside the head, not over the face.
    const engine::GameObject* bocadillo = fx.engine.Find("BocadilloPeticion");
    ASSERT_NE(bocadillo, nullptr);
    const Rect nube = bocadillo->GetComponent<engine::RectTransform>()->Rect();
    const glm::vec2 cara{(cuerpo.min.x + cuerpo.max.x) * 0.5f, cuerpo.min.y + cuerpo.Size().y * 0.6f};
    EXPECT_FALSE(Inside({cara, cara}, nube)) << "the bubble covers the face";

    // The background in use reaches past both sides of the screen.
    const auto* sala = dynamic_cast<interfacejuegoprin*>(fx.engine.FindBehaviour("interfacejuegoprin"));
    ASSERT_NE(sala, nullptr);
    int fondos = 0;
    for (const engine::GameObject* fondo : sala->Fondos) {
      if (!fondo->ActiveInHierarchy()) continue;
      ++fondos;
      const Rect r = fx.EnPantalla(*fondo);
      EXPECT_LE(r.min.x, 0.0f);
      EXPECT_GE(r.max.x, static_cast<float>(forma.width));
    }
    EXPECT_EQ(fondos, 1);
    bixoprincipal::Enfermo = 0;
  }
}

TEST(EncuadreCamara, UprightTheCameraIsAsBuiltAlsoAfterTheScreenTurned) {
  Sala fx;
  fx.Abre(1080, 2340);
  const glm::vec3 built = fx.Camara().transform().Position();
  const float fov = fx.Camara().fieldOfView;
  EXPECT_FALSE(dynamic_cast<EncuadreCamara*>(fx.engine.FindBehaviour("EncuadreCamara"))->EnApaisado);

  fx.engine.input().SetScreen(2340, 1080, 400.0f);
  fx.Step();
  EXPECT_NE(fx.Camara().transform().Position(), built);
  fx.engine.input().SetScreen(1080, 2340, 400.0f);
  fx.Step();
  EXPECT_EQ(fx.Camara().transform().Position(), built);
  EXPECT_EQ(fx.Camara().fieldOfView, fov);
}

}  // namespace
