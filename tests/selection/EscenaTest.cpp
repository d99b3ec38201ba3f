// The selection scene as built: the camera, "Gatito" with its content and wiring, the
// controls and what each button calls, the naming panel out of view, the loading indicator
// and the music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "scenes/content/CreatureContent.h"
#include "tests/selection/SeleccionFixture.h"

namespace {

using selection_tests::Seleccion;

TEST(Escena, BuildsGatitoWithTheCreatureContentAndEverythingItLooksUp) {
  Seleccion fx;
  fx.Abre();
  EXPECT_EQ(fx.Errores(), 0u);

  const engine::Camera* camera = fx.engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(glm::dot(camera->transform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-6f);

  const animabixo& a = fx.Candidato();
  const engine::GameObject& gatito = a.gameObject();
  EXPECT_EQ(gatito.Name(), "Gatito");
  // In the middle of the screen, in front of the camera, and facing it.
  const glm::vec3 v = camera->WorldToViewportPoint(a.transform().Position());
  EXPECT_NEAR(v.x, 0.5f, 0.05f);
  EXPECT_NEAR(v.y, 0.5f, 0.1f);
  EXPECT_GT(v.z, 1.0f);
  EXPECT_LT(glm::dot(a.transform().Forward(), camera->transform().Forward()), -0.99f);
  EXPECT_LT(a.PosInicial.z, 2.0f);

  // The body is drawn on the posed node under "Gatito"; the eyes sit on the body.
  ASSERT_NE(a.Meshgato, nullptr);
  EXPECT_EQ(a.Meshgato->transform().Parent(), &gatito.transform());
  EXPECT_EQ(a.Aspectos, content::BodyMeshes());
  EXPECT_EQ(a.Pieles, content::SkinTextures());
  EXPECT_EQ(a.txOjos, content::EyeTextures());
  ASSERT_NE(a.matOjos, nullptr);
  const engine::Transform* ojos = a.Meshgato->transform().FindChild("Ojos");
  ASSERT_NE(ojos, nullptr);
  EXPECT_EQ(ojos->gameObject().GetComponent<engine::MeshRenderer>()->material(), a.matOjos.get());
  ASSERT_NE(a.anim, nullptr);
  EXPECT_EQ(&a.anim->gameObject(), &gatito);
  EXPECT_TRUE(a.anim->HasBool("Sentado"));
  EXPECT_TRUE(a.anim->HasState("A_Salta"));
  EXPECT_TRUE(a.anim->HasState("Idle"));
  EXPECT_NE(gatito.GetComponent<engine::AudioSource>(), nullptr);
  ASSERT_NE(a.Beep, nullptr);
  EXPECT_GT(a.Beep->samples.size(), 0u);
  ASSERT_NE(a.Info, nullptr);
  EXPECT_EQ(a.Info->gameObject().Name(), "Info");
  ASSERT_NE(a.Loading, nullptr);
  EXPECT_EQ(a.Loading->Name(), "Loading");
  EXPECT_FALSE(a.Loading->ActiveSelf());

  const interface_ini& ui = fx.Controles();
  ASSERT_NE(ui.PanelNombre, nullptr);
  EXPECT_EQ(ui.PanelNombre->gameObject().Name(), "PanelNombre");
  ASSERT_NE(ui.Nombre, nullptr);
  EXPECT_EQ(ui.Nombre->gameObject().Name(), "Nombre");
  EXPECT_EQ(&ui.Nombre->gameObject().transform().Parent()->gameObject(), &ui.PanelNombre->gameObject());
  for (const auto& clip : {ui.Beep, ui.CancelBeep, ui.AdoptaBeep}) ASSERT_NE(clip, nullptr);
  EXPECT_NE(ui.gameObject().GetComponent<engine::AudioSource>(), nullptr);
  // The two answer to their declared names.
  EXPECT_NE(fx.engine.FindBehaviour("animabixo"), nullptr);
  EXPECT_NE(fx.engine.FindBehaviour("interface_ini"), nullptr);
}

TEST(Escena, EachButtonCallsItsOperationAndIsBigEnoughForAFinger) {
  struct Case {
    const char* boton;
    const char* clase;
    const char* metodo;
  };
  const std::vector<Case> cases = {{"BtnAtras", "animabixo", "Atras"},
                                   {"BtnAdelante", "animabixo", "Adelante"},
                                   {"BtnRegenera", "animabixo", "Regenera"},
                                   {"BtnAdoptar", "interface_ini", "MuestraPanel"},
                                   {"BtnCancelar", "interface_ini", "CancelaPanel"},
                                   {"BtnConfirmar", "interface_ini", "OcultaPanel"}};
  Seleccion fx;
  fx.Abre();
  fx.Controles().MuestraPanel();
  fx.StepSeconds(1.0);
  const glm::vec2 pantalla(720.0f, 1280.0f);
  std::vector<engine::RectTransform::ScreenRect> rects;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.boton);
    const engine::GameObject& o = fx.Objeto(k.boton);
    const auto* button = o.GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].className, k.clase);
    EXPECT_EQ(button->onClick[0].method, k.metodo);
    const engine::RectTransform::ScreenRect r = o.GetComponent<engine::RectTransform>()->Rect();
    EXPECT_GE(r.Size().y, 90.0f);
    EXPECT_GE(r.Size().x, 90.0f);
    EXPECT_TRUE(r.min.x >= 0.0f && r.min.y >= 0.0f && r.max.x <= pantalla.x && r.max.y <= pantalla.y);
    rects.push_back(r);
  }
  // Buttons of one layer do not overlap: the three browse buttons and the adoption; the
  // panel's two.
  auto solapan = [](const engine::RectTransform::ScreenRect& p, const engine::RectTransform::ScreenRect& q) {
    return p.min.x < q.max.x && q.min.x < p.max.x && p.min.y < q.max.y && q.min.y < p.max.y;
  };
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) {
      EXPECT_FALSE(solapan(rects[i], rects[j])) << cases[i].boton << " " << cases[j].boton;
    }
  }
  EXPECT_FALSE(solapan(rects[4], rects[5]));
}

TEST(Escena, TheNamingPanelStartsOutOfViewToTheRight) {
  Seleccion fx;
  fx.Abre();
  const engine::RectTransform& panel = *fx.Controles().PanelNombre;
  EXPECT_EQ(panel.transform().LocalPosition().x, 507.0f);
  EXPECT_EQ(panel.anchor, glm::vec2(0.5f, 0.5f));
  EXPECT_GE(panel.Rect().min.x, 720.0f);
  // Nothing of it can be tapped: a tap at the right edge reaches the browse button.
  EXPECT_EQ(fx.engine.eventSystem().WidgetAt(690.0f, 640.0f), &fx.Objeto("BtnAdelante"));

  // Shown, it sits in the middle of the screen, fully on it, with readable text.
  fx.Controles().MuestraPanel();
  fx.StepSeconds(1.0);
  const engine::RectTransform::ScreenRect r = panel.Rect();
  EXPECT_NEAR(r.Center().x, 360.0f, 1e-3f);
  EXPECT_GE(r.min.x, 0.0f);
  EXPECT_LE(r.max.x, 720.0f);
  EXPECT_GE(r.Size().x, 600.0f);
  const engine::Text& texto = *fx.Controles().Nombre->textView;
  EXPECT_GE(static_cast<float>(texto.fontSize) * panel.Layout().scale.x, 32.0f);
}

}  // namespace
