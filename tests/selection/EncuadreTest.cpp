#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/RenderModel.h"
#include "scenes/content/CreatureContent.h"
#include "tests/selection/SeleccionFixture.h"

namespace {

using selection_tests::Seleccion;
using Rect = engine::RectTransform::ScreenRect;

// Where the candidate's drawn body (every mesh under "Gatito") shows on the screen, pixels.
Rect CandidatoEnPantalla(const Seleccion& fx) {
  const engine::Camera* camera = fx.engine.MainCamera();
  const engine::Transform& gatito = fx.Objeto("Gatito").transform();
  Rect r{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (engine::GameObject* o : fx.engine.Objects()) {
    const engine::Transform* t = &o->transform();
    while (t && t != &gatito) t = t->Parent();
    const auto* renderer = o->GetComponent<engine::MeshRenderer>();
    if (!t || !o->ActiveInHierarchy() || !renderer || !renderer->mesh) continue;
    const glm::mat4 m = o->transform().LocalToWorld();
    for (const glm::vec3& p : renderer->mesh->positions) {
      const glm::vec3 s = camera->WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 1.0f)));
      r.min = glm::min(r.min, glm::vec2(s));
      r.max = glm::max(r.max, glm::vec2(s));
    }
  }
  return r;
}

Rect RectOf(const Seleccion& fx, std::string_view name) {
  return fx.Objeto(name).GetComponent<engine::RectTransform>()->Rect();
}

// On a landscape screen the candidate, of every body at its widest, shows whole, under the
// count, over the two buttons, between the side arrows and below the opened naming panel,
// also under a strip along the top (a notch, as the banner takes it) and on a screen that
// turns while the scene is open; turned back upright the camera is as it was built.
TEST(Encuadre, TheCandidateFillsTheBandBetweenTheCountTheButtonsAndTheArrows) {
  struct Case {
    const char* name;
    int width, height;
    engine::SafeInsets insets;
    bool turnedWhileOpen;
  };
  const Case cases[] = {
      {"turned phone", 1280, 720, {}, false},
      {"turned phone, strip on top", 1280, 720, {0.0f, 97.0f, 0.0f, 0.0f}, false},
      {"turned tall phone, notch left", 2340, 1080, {90.0f, 0.0f, 0.0f, 0.0f}, false},
      {"desktop window", 1024, 768, {}, false},
      {"very wide window", 2560, 720, {}, false},
      {"phone turned in the scene", 1280, 720, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seleccion fx;
    fx.engine.input().SetSafeInsets(c.insets);
    if (!c.turnedWhileOpen) fx.engine.input().SetScreen(c.width, c.height, 320.0f);
    fx.Abre();
    const engine::Camera* camera = fx.engine.MainCamera();
    const float campo = camera->fieldOfView;
    const glm::vec3 sitio = camera->transform().Position();
    if (c.turnedWhileOpen) fx.engine.input().SetScreen(c.width, c.height, 320.0f);

    animabixo& candidato = fx.Candidato();
    for (int forma = 0; forma < static_cast<int>(content::BodyMeshes().size()); ++forma) {
      SCOPED_TRACE("body " + std::to_string(forma));
      candidato.ADN[1] = selection_tests::kPorDefecto;
      candidato.ADN[1].Forma = forma;
      candidato.ADN[1].Aspecto = 115;
      candidato.FijaAdn(1);
      fx.StepSeconds(2.0);  // the candidate has hopped in and sits

      const Rect gatito = CandidatoEnPantalla(fx);
      EXPECT_LT(gatito.max.y, RectOf(fx, "Info").min.y) << "under the count";
      EXPECT_GT(gatito.min.y, std::max(RectOf(fx, "BtnRegenera").max.y, RectOf(fx, "BtnAdoptar").max.y))
          << "over the buttons";
      EXPECT_GT(gatito.min.x, RectOf(fx, "BtnAtras").max.x) << "right of the left arrow";
      EXPECT_LT(gatito.max.x, RectOf(fx, "BtnAdelante").min.x) << "left of the right arrow";
      // Not lost in the band either: at least half its height.
      const float banda = RectOf(fx, "Info").min.y - RectOf(fx, "BtnAdoptar").max.y;
      EXPECT_GT(gatito.Size().y, 0.5f * banda);
    }

    // The naming panel opens wholly on the screen, in its upper half (above a keyboard),
    // with the candidate's middle in sight below it.
    fx.Toca("BtnAdoptar");
    fx.StepSeconds(1.0);
    const Rect panel = fx.Controles().PanelNombre->Rect();
    const Rect area = fx.engine.uiLayout().area;
    EXPECT_GE(panel.min.x, area.min.x);
    EXPECT_LE(panel.max.x, area.max.x);
    EXPECT_LE(panel.max.y, area.max.y);
    EXPECT_GE(panel.min.y, area.Center().y);
    EXPECT_LT(camera->WorldToScreenPoint(candidato.transform().Position()).y, panel.min.y);
    fx.Toca("BtnCancelar");
    fx.StepSeconds(1.0);

    if (c.turnedWhileOpen) {
      fx.engine.input().SetScreen(c.height, c.width, 320.0f);
      fx.Step();
      EXPECT_FLOAT_EQ(camera->fieldOfView, campo) << "upright again";
      EXPECT_EQ(camera->transform().Position(), sitio) << "upright again";
    }
  }
}

}  // namespace
