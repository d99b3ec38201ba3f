// The naming panel: sliding in and out, cancel, confirm with the flight and the hand-over
// of the typed name, presses during a slide, the sounds and the music switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "tests/selection/SeleccionFixture.h"

namespace {

using selection_tests::Seleccion;

// What Gatito was handed when the panel finished its slide-out, and where the panel was.
struct Entrega {
  std::vector<std::string> nombres;
  std::vector<glm::vec3> panel;
  std::vector<bool> deslizando;
};

// Listens on "Gatito" next to the candidate: the adoption loads the main room at the end of
// the frame, so the moment of the hand-over can only be seen from inside it.
class EspiaEntrega : public engine::Behaviour {
 public:
  EspiaEntrega(Entrega& entrega, const interface_ini& ui) : entrega_(&entrega), ui_(&ui) {}
  std::string_view ClassName() const override { return "EspiaEntrega"; }
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<EspiaEntrega> table{{"GrabaYSale", &EspiaEntrega::GrabaYSale}};
    return &table;
  }
  void GrabaYSale(std::string nombre) {
    entrega_->nombres.push_back(std::move(nombre));
    entrega_->panel.push_back(ui_->PanelNombre->transform().LocalPosition());
    entrega_->deslizando.push_back(ui_->Abre || ui_->Cierra);
  }

 private:
  Entrega* entrega_;
  const interface_ini* ui_;
};

Entrega& Escucha(Seleccion& fx, Entrega& entrega) {
  fx.Objeto("Gatito").AddComponent<EspiaEntrega>(entrega, fx.Controles());
  return entrega;
}

// Steps until the panel stops sliding or the scene is left; returns how many frames it took.
int HastaQuieto(Seleccion& fx, int limite = 300) {
  int n = 0;
  while (fx.engine.CurrentScene() == "seleccionaCriatura" && (fx.Controles().Abre || fx.Controles().Cierra) &&
         n < limite) {
    fx.Step();
    ++n;
  }
  return n;
}

TEST(PanelNombre, SlidesInToExactlyZeroAndOutToExactly507) {
  Seleccion fx;
  fx.Abre();
  interface_ini& ui = fx.Controles();
  const glm::vec3 cableada = ui.PanelNombre->transform().LocalPosition();
  EXPECT_EQ(ui.PosIni, glm::vec3(507.0f, cableada.y, cableada.z));
  EXPECT_EQ(ui.PosFin, glm::vec3(0.0f, cableada.y, cableada.z));
  EXPECT_TRUE(ui.Oks);

  fx.Toca("BtnAdoptar");
  EXPECT_EQ(fx.Sonados("Click"), 1u);
  EXPECT_TRUE(ui.Abre);
  // The press frame and the release frame: the slide started on the release.
  EXPECT_NEAR(fx.PanelX(), 507.0f * (1.0f - 10.0f * fx.kFrame), 1e-3f);
  float antes = fx.PanelX();
  while (ui.Abre) {
    fx.Step();
    EXPECT_LT(fx.PanelX(), antes);
    antes = fx.PanelX();
  }
  EXPECT_EQ(ui.PanelNombre->transform().LocalPosition(), glm::vec3(0.0f, cableada.y, cableada.z));
  EXPECT_FALSE(ui.Cierra);

  fx.Toca("BtnCancelar");
  EXPECT_EQ(fx.Sonados("CancelBeep"), 1u);
  EXPECT_FALSE(ui.Oks);
  HastaQuieto(fx);
  EXPECT_EQ(ui.PanelNombre->transform().LocalPosition(), glm::vec3(507.0f, cableada.y, cableada.z));

  // Cancelled: the candidate stays, nothing is stored, the scene goes on.
  fx.StepSeconds(1.0);
  EXPECT_EQ(fx.engine.CurrentScene(), "seleccionaCriatura");
  EXPECT_FALSE(fx.Candidato().Despega);
  EXPECT_TRUE(fx.prefs.All().empty());
  EXPECT_EQ(fx.backend.SaveCount(), 0);
  EXPECT_EQ(fx.Sonados("AdoptaBeep"), 0u);
}

TEST(PanelNombre, ConfirmMakesGatitoFlyAndAdoptsOnceThePanelIsOut) {
  for (const std::string nombre : {"Mi gatito ñ", " Pip "}) {
    SCOPED_TRACE("name \"" + nombre + "\"");
    Seleccion fx;
    fx.Abre();
    Entrega entrega;
    Escucha(fx, entrega);
    interface_ini& ui = fx.Controles();
    animabixo& a = fx.Candidato();
    const glm::vec3 cableada = ui.PanelNombre->transform().LocalPosition();
    fx.Toca("BtnAdoptar");
    HastaQuieto(fx);
    fx.Escribe(nombre);
    EXPECT_EQ(ui.Nombre->text, nombre);

    fx.Toca("BtnConfirmar");
    EXPECT_EQ(fx.Sonados("AdoptaBeep"), 1u);
    EXPECT_TRUE(ui.Oks);
    EXPECT_TRUE(a.Despega);
    // Rising along its own up axis at 22 units a second.
    const glm::vec3 p = a.transform().Position();
    const glm::vec3 arriba = a.transform().Up();
    fx.Step();
    EXPECT_NEAR(glm::distance(a.transform().Position(), p + arriba * (22.0f * fx.kFrame)), 0.0f, 1e-4f);
    EXPECT_GT(arriba.y, 0.5f);

    // Nothing is stored while the panel is still on its way out.
    int fotogramas = 0;
    while (fx.engine.CurrentScene() == "seleccionaCriatura" && fotogramas < 120) {
      ASSERT_FALSE(fx.prefs.HasKey("Nacimiento"));
      ASSERT_LE(fx.PanelX(), 500.0f);
      ASSERT_TRUE(entrega.nombres.empty());
      fx.Step();
      ++fotogramas;
    }
    // The frame it passed 500 it was put at 507, and the name went to Gatito once.
    EXPECT_EQ(entrega.nombres, std::vector<std::string>{nombre});
    ASSERT_EQ(entrega.panel.size(), 1u);
    EXPECT_EQ(entrega.panel[0], glm::vec3(507.0f, cableada.y, cableada.z));
    EXPECT_FALSE(entrega.deslizando[0]);
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    EXPECT_EQ(fx.prefs.GetString("Nombre", "absent"), nombre);
    EXPECT_TRUE(fx.prefs.HasKey("Nacimiento"));
  }
}

TEST(PanelNombre, ACloseDuringTheSlideInStillSlidesOutAndAnOpenDuringTheSlideOutStillOpens) {
  struct Case {
    const char* primero;
    int fotogramas;  // frames between the two presses
    const char* segundo;
    float final;
    bool adopta;
  };
  const std::vector<Case> cases = {
      {"MuestraPanel", 2, "CancelaPanel", 507.0f, false},
      {"MuestraPanel", 2, "OcultaPanel", 507.0f, true},
      {"CancelaPanel", 3, "MuestraPanel", 0.0f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.primero) + " then " + k.segundo);
    Seleccion fx;
    fx.Abre();
    Entrega entrega;
    Escucha(fx, entrega);
    interface_ini& ui = fx.Controles();
    ui.Nombre->text = "Pip";
    if (std::string(k.primero) == "CancelaPanel") {
      ui.MuestraPanel();
      HastaQuieto(fx);
    }
    fx.engine.Invoke(ui, k.primero);
    fx.Step(k.fotogramas);
    ASSERT_TRUE(fx.PanelX() > 10.0f && fx.PanelX() < 500.0f) << fx.PanelX();
    fx.engine.Invoke(ui, k.segundo);
    EXPECT_LT(HastaQuieto(fx), 120);
    EXPECT_EQ(fx.prefs.HasKey("Nacimiento"), k.adopta);
    if (k.adopta) {
      ASSERT_EQ(entrega.panel.size(), 1u);
      EXPECT_EQ(entrega.panel[0].x, k.final);
      EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    } else {
      EXPECT_TRUE(entrega.panel.empty());
      EXPECT_EQ(fx.PanelX(), k.final);
    }
  }
}

TEST(PanelNombre, AnOpenOrACloseDuringTheConfirmsSlideOutBringsTheCandidateBack) {
  // The last command wins whole: the hand-over is dropped and the flight is called off, so
  // the candidate is back on the stage for the next confirm.
  for (const std::string segundo : {"MuestraPanel", "CancelaPanel"}) {
    SCOPED_TRACE("OcultaPanel then " + segundo);
    Seleccion fx;
    fx.Abre();
    Entrega entrega;
    Escucha(fx, entrega);
    interface_ini& ui = fx.Controles();
    animabixo& a = fx.Candidato();
    const glm::vec3 enEscena = a.transform().Position();
    ui.Nombre->text = "Pip";
    ui.MuestraPanel();
    HastaQuieto(fx);
    fx.engine.Invoke(ui, "OcultaPanel");
    fx.Step(3);
    ASSERT_TRUE(a.Despega);
    ASSERT_GT(a.transform().Position().y, enEscena.y);
    fx.engine.Invoke(ui, segundo);
    HastaQuieto(fx);
    fx.StepSeconds(3.0);
    EXPECT_FALSE(a.Despega);
    EXPECT_NEAR(glm::distance(a.transform().Position(), enEscena), 0.0f, 0.01f);
    EXPECT_TRUE(entrega.nombres.empty());
    EXPECT_EQ(fx.engine.CurrentScene(), "seleccionaCriatura");
    EXPECT_FALSE(fx.prefs.HasKey("Nacimiento"));

    // One confirm now adopts the candidate that is on the stage.
    if (segundo == "CancelaPanel") {
      ui.MuestraPanel();
      HastaQuieto(fx);
    }
    fx.engine.Invoke(ui, "OcultaPanel");
    EXPECT_TRUE(a.Despega);
    EXPECT_LT(HastaQuieto(fx), 120);
    EXPECT_EQ(entrega.nombres.size(), 1u);
    EXPECT_TRUE(fx.prefs.HasKey("Nacimiento"));
  }
}

TEST(PanelNombre, ANameOfNothingVisibleIsRefusedWithAHintUntilOneIsTyped) {
  for (const std::string blanco : {"", "   ", "\t\u200b"}) {
    SCOPED_TRACE("\"" + blanco + "\"");
    Seleccion fx;
    fx.Abre();
    interface_ini& ui = fx.Controles();
    fx.Toca("BtnAdoptar");
    HastaQuieto(fx);
    ui.Nombre->text = blanco;
    fx.Toca("BtnConfirmar");
    fx.StepSeconds(1.0);
    EXPECT_EQ(fx.Sonados("CancelBeep"), 1u);
    EXPECT_EQ(fx.Sonados("AdoptaBeep"), 0u);
    EXPECT_TRUE(fx.Objeto("AvisoNombre").ActiveSelf());
    EXPECT_EQ(fx.PanelX(), 0.0f) << "the panel stays for the name";
    EXPECT_FALSE(fx.Candidato().Despega);
    EXPECT_FALSE(fx.prefs.HasKey("Nacimiento"));
    fx.Escribe("Pip");
    EXPECT_FALSE(fx.Objeto("AvisoNombre").ActiveSelf()) << "the hint goes once a name is typed";
    fx.Toca("BtnConfirmar");
    EXPECT_LT(HastaQuieto(fx), 120);
    fx.StepSeconds(1.0);
    EXPECT_TRUE(fx.prefs.HasKey("Nacimiento"));
    EXPECT_NE(fx.prefs.GetString("Nombre").find("Pip"), std::string::npos);
  }
}

TEST(PanelNombre, TheTextFieldTakesAtMostTwentyCharacters) {
  Seleccion fx;
  fx.Abre();
  engine::InputField& field = *fx.Controles().Nombre;
  EXPECT_EQ(field.characterLimit, 20u);
  EXPECT_FALSE(field.placeholder.empty());
  ASSERT_NE(field.textView, nullptr);
  ASSERT_NE(field.placeholderView, nullptr);
  EXPECT_EQ(field.textView->text, "");
  EXPECT_EQ(field.placeholderView->text, field.placeholder);
  fx.Escribe("ñññññññññññññññññññññññ");
  EXPECT_EQ(engine::Utf8Length(field.text), 20u);
  EXPECT_EQ(field.textView->text, field.text + "|") << "the typed text, and the caret after it";
  EXPECT_EQ(field.placeholderView->text, "");
}

TEST(PanelNombre, ThePlaceholderIsGreyAndTheTypedTextInk) {
  Seleccion fx;
  fx.Abre();
  const engine::InputField& field = *fx.Controles().Nombre;
  const engine::Color tinta = field.textView->color;
  const engine::Color pista = field.placeholderView->color;
  // Grey: its channels close together, and well lighter than the ink, so it never reads as typed.
  EXPECT_NEAR(pista.r, pista.g, 0.08f);
  EXPECT_NEAR(pista.g, pista.b, 0.08f);
  EXPECT_GT(pista.r + pista.g + pista.b, tinta.r + tinta.g + tinta.b + 0.6f);
}

TEST(PanelNombre, OpenItDimsTheSceneKeepsTheCandidateInSightAndHoldsThePressesBehindIt) {
  Seleccion fx;
  fx.Abre();
  engine::GameObject& velo = fx.Objeto("VeloPanel");
  EXPECT_FALSE(velo.ActiveInHierarchy());

  fx.Toca("BtnAdoptar");
  fx.StepSeconds(1.0);
  ASSERT_TRUE(velo.ActiveInHierarchy());
  EXPECT_NEAR(velo.GetComponent<engine::Image>()->color.a, interface_ini::kVeloOpaco, 1e-3f);

  // The candidate stands below the panel, in sight.
  const auto* camera = fx.engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  const glm::vec3 gatito = camera->WorldToScreenPoint(fx.Objeto("Gatito").transform().Position());
  const engine::RectTransform::ScreenRect panel = fx.Controles().PanelNombre->Rect();
  EXPECT_LT(gatito.y + 150.0f, panel.min.y) << "the panel covers the candidate";
  EXPECT_GT(gatito.y, 150.0f);

  // The browse buttons behind the veil do not react.
  const int antes = fx.Candidato().Bixoactual;
  const std::size_t beeps = fx.Sonados("Beep");
  fx.Toca("BtnAdelante");
  EXPECT_EQ(fx.Candidato().Bixoactual, antes);
  EXPECT_EQ(fx.Sonados("Beep"), beeps);

  // A tap on the field gives it the focus and its caret.
  fx.Toca("Nombre");
  EXPECT_TRUE(fx.Controles().Nombre->Focused());
  EXPECT_EQ(fx.Controles().Nombre->textView->text, "|");

  // Cancelled, the veil goes with the panel, the field lets go, and browsing works again.
  fx.Toca("BtnCancelar");
  fx.StepSeconds(1.0);
  EXPECT_FALSE(velo.ActiveInHierarchy());
  EXPECT_FALSE(fx.Controles().Nombre->Focused());
  fx.Toca("BtnAdelante");
  EXPECT_EQ(fx.Candidato().Bixoactual, antes + 1);
}

TEST(PanelNombre, ArrivingAndEveryButtonMakeOneSound) {
  Seleccion fx;
  fx.Abre();
  EXPECT_EQ(fx.Sonados("SceneChange"), 1u);
  EXPECT_TRUE(fx.engine.log().Contains("sound: SceneChange"));
  // The panel's buttons play their own clips, so the shared click stays silent.
  fx.Toca("BtnAdoptar");
  fx.StepSeconds(1.0);
  fx.Toca("BtnCancelar");
  EXPECT_EQ(fx.Sonados("Click"), 1u);
  EXPECT_EQ(fx.Sonados("CancelBeep"), 1u);
  EXPECT_EQ(fx.Sonados("UiClick"), 0u);
}

TEST(PanelNombre, SoundsPlayOnlyWhenTheControlsSpeakerIsOn) {
  for (const bool encendido : {true, false}) {
    SCOPED_TRACE(encendido);
    Seleccion fx;
    fx.Abre();
    interface_ini& ui = fx.Controles();
    ui.gameObject().GetComponent<engine::AudioSource>()->SetEnabled(encendido);
    ui.Nombre->text = "Pip";
    for (const char* op : {"SoloBeep", "MuestraPanel", "CancelaPanel", "OcultaPanel"}) fx.engine.Invoke(ui, op);
    const std::size_t n = encendido ? 1u : 0u;
    EXPECT_EQ(fx.Sonados("Click"), 2 * n);
    EXPECT_EQ(fx.Sonados("CancelBeep"), n);
    EXPECT_EQ(fx.Sonados("AdoptaBeep"), n);
  }
}

TEST(Musica, PlaysUnlessTheKeyHoldsZero) {
  struct Case {
    std::optional<int> musica;
    bool muda;
  };
  for (const Case& k : std::vector<Case>{{std::nullopt, false}, {0, true}, {1, false}, {7, false}}) {
    SCOPED_TRACE(k.musica ? std::to_string(*k.musica) : "absent");
    Seleccion fx;
    if (k.musica) fx.prefs.SetInt("Musica", *k.musica);
    fx.Abre();
    const auto* source = fx.Objeto("Musica").GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->mute, k.muda);
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_NE(source->clip, nullptr);
  }
}

}  // namespace

namespace {

// Parked, the naming panel is wholly off the screen at any width (a tablet, a turned phone,
// a wide window), so its "Aceptar" cannot be pressed before "Adoptar" opens it; on the
// 720-wide layout it stays at x 507. A phone turned while it is parked parks it further out.
TEST(PanelNombre, ParkedItIsOffEveryScreen) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{720, 1280}, Case{1536, 2048}, Case{1280, 720}, Case{2560, 720}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    selection_tests::Seleccion fx;
    fx.engine.input().SetScreen(c.width, c.height, 320.0f);
    fx.Abre();
    fx.Step();
    const auto* panel = fx.Controles().PanelNombre;
    EXPECT_GE(panel->Rect().min.x, static_cast<float>(c.width));
    if (c.width == 720) {
      EXPECT_FLOAT_EQ(panel->transform().LocalPosition().x, interface_ini::kFuera);
    }
    fx.engine.input().SetScreen(c.height, c.width, 320.0f);
    fx.Step();
    EXPECT_GE(panel->Rect().min.x, static_cast<float>(c.height)) << "turned";
  }
}

}  // namespace

namespace {

// A phone turned while the panel slides out: it ends parked off the turned screen, never
// left in sight where the upright screen's edge was; opened again it comes wholly into view.
TEST(PanelNombre, TurnedDuringTheSlideOutItStillEndsOffTheScreen) {
  for (const bool aUpright : {false, true}) {
    SCOPED_TRACE(aUpright ? "landscape to portrait" : "portrait to landscape");
    selection_tests::Seleccion fx;
    const glm::ivec2 antes = aUpright ? glm::ivec2(1280, 720) : glm::ivec2(720, 1280);
    fx.engine.input().SetScreen(antes.x, antes.y, 320.0f);
    fx.Abre();
    fx.Toca("BtnAdoptar");
    fx.StepSeconds(1.0);
    fx.Toca("BtnCancelar");
    fx.engine.input().SetScreen(antes.y, antes.x, 320.0f);
    const auto* panel = fx.Controles().PanelNombre;
    for (int i = 0; i < 120 && fx.Controles().Cierra; ++i) fx.Step();
    ASSERT_FALSE(fx.Controles().Cierra);
    EXPECT_GE(panel->Rect().min.x, static_cast<float>(antes.y)) << "the frame the slide ends";
    fx.Step();
    EXPECT_GE(panel->Rect().min.x, static_cast<float>(antes.y));

    fx.Toca("BtnAdoptar");
    fx.StepSeconds(1.0);
    EXPECT_GE(panel->Rect().min.x, 0.0f);
    EXPECT_LE(panel->Rect().max.x, static_cast<float>(antes.y));
  }
}

}  // namespace
