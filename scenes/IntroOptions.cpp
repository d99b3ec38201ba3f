#include "scenes/IntroOptions.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Salas.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "hub/BotonIdioma.h"
#include "hub/menuini.h"
#include "menukit/ButtonToggle.h"
#include "menukit/ClickEvents.h"
#include "menukit/OptionsMenu.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/Sounds.h"

namespace scenes {

namespace {

using ui::Place;
namespace palette = ui::palette;

constexpr engine::Color kBorrar{0.75f, 0.22f, 0.28f, 1.0f};
constexpr engine::Color kVeloPregunta{0.0f, 0.0f, 0.0f, 0.55f};
// The focus highlight: a warm tint over the chosen button.
constexpr engine::Color kFoco{1.0f, 0.86f, 0.45f, 1.0f};

std::shared_ptr<const engine::AudioClip> Clic() {
  static const auto clip = [] {
    content::Tone tone;
    tone.name = "Clic";
    tone.seconds = 0.07f;
    tone.startHz = 1400.0f;
    tone.middleHz = 1100.0f;
    tone.endHz = 900.0f;
    tone.volume = 0.4f;
    tone.harmonics = 0.25f;
    return std::make_shared<const engine::AudioClip>(content::Synthesise(tone));
  }();
  return clip;
}

// Closes the question whenever the options panel opens again: it never waits behind a
// closed panel for the next visit.
class PreguntaBorrado : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "PreguntaBorrado"; }
  void Update() override {
    const long frame = time().FrameCount();
    if (frame != lastFrame_ + 1 && pregunta) pregunta->SetActive(false);
    lastFrame_ = frame;
  }
  engine::GameObject* pregunta = nullptr;

 private:
  long lastFrame_ = -2;
};

ButtonToggle& Foco(engine::GameObject& o, std::vector<engine::Button*> buttons) {
  auto& foco = o.AddComponent<ButtonToggle>();
  foco.buttons = std::move(buttons);
  foco.selectedColor = kFoco;
  return foco;
}

engine::Button* BotonDe(engine::GameObject& o) { return o.GetComponent<engine::Button>(); }

engine::Button* BotonDe(engine::Engine& e, std::string_view name) {
  engine::GameObject* o = e.FindIncludingInactive(name);
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

// "Delete the saved game?" over the panel: No (first, so a stray select does not delete)
// and Yes, which deletes every key and opens the start menu afresh.
engine::GameObject& Pregunta(engine::Engine& e, engine::GameObject& panel, OptionsMenu& opciones) {
  engine::GameObject& velo = ui::FullScreen(e, panel, "PanelConfirmaBorrado", kVeloPregunta);
  velo.GetComponent<engine::Image>()->rounded = true;  // the panel's own shape
  engine::GameObject& caja =
      ui::Panel(e, velo, "CajaConfirmaBorrado", {{0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 470.0f}}, palette::kPanel, true);
  ui::Label(e, caja, "TextoConfirmaBorrado", {{0.5f, 1.0f}, {0.0f, -85.0f}, {520.0f, 80.0f}}, "¿Borrar la partida?",
            44, palette::kInk);
  ui::Label(e, caja, "AvisoConfirmaBorrado", {{0.5f, 1.0f}, {0.0f, -160.0f}, {520.0f, 60.0f}},
            "Se pierden la mascota y las monedas", 28, palette::kInk);
  engine::GameObject& no = ui::Button(e, caja, "BtnNoBorrar", {{0.5f, 0.0f}, {-130.0f, 95.0f}, {220.0f, 110.0f}}, "No",
                                      palette::kPlay, engine::UiBinding::Call([&velo] { velo.SetActive(false); }), 42);
  engine::GameObject& si =
      ui::Button(e, caja, "BtnSiBorrar", {{0.5f, 0.0f}, {130.0f, 95.0f}, {220.0f, 110.0f}}, "Sí, borrar", kBorrar,
                 engine::UiBinding::To(opciones, "onCommand", std::string("DeleteData")), 38);
  // A fresh start: the menu reads the empty store again (coins, music) as on a first run.
  BotonDe(si)->onClick.push_back(engine::UiBinding::Call([&e] { e.LoadScene(salas::Escena("Intro")); }));
  Foco(velo, {BotonDe(no), BotonDe(si)});
  velo.SetActive(false);
  return velo;
}

}  // namespace

void BuildIntroOptions(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject& panel, menuini& menu) {
  engine::GameObject& kit = engine.CreateObject("AjustesKit", &panel);
  kit.AddComponent<engine::RectTransform>().stretch = true;
  auto& opciones = kit.AddComponent<OptionsMenu>();
  opciones.graphicsPrefix = "Gráficos: ";
  opciones.audioPrefix = "Sonidos: ";
  opciones.audioOn = "Sí";
  opciones.audioOff = "No";
  auto& clics = kit.AddComponent<ClickEvents>();
  clics.ac = Clic();

  const auto comando = [&opciones](const char* word) {
    return engine::UiBinding::To(opciones, "onCommand", std::string(word));
  };
  // Turned, each setting takes the next row of the left-hand column.
  const auto fila = [](engine::GameObject& o, int n, float dx, glm::vec2 size) -> engine::GameObject& {
    return ui::InLandscape(o, {{0.5f, 1.0f}, {kColumnaAjustes + dx, FilaApaisada(n)}, size});
  };
  engine::GameObject& menos = ui::Button(engine, kit, "BtnCalidadMenos", {{0.5f, 1.0f}, {-230.0f, -305.0f}, {96.0f, 96.0f}},
                                         "<", palette::kAction, comando("QualityPrev"), 46);
  fila(menos, 1, -230.0f, {96.0f, 96.0f});
  engine::GameObject& calidad = ui::Label(engine, kit, "TextoCalidad", {{0.5f, 1.0f}, {0.0f, -305.0f}, {360.0f, 90.0f}},
                                          "", 40, palette::kInk);
  fila(calidad, 1, 0.0f, {360.0f, 90.0f});
  opciones.graphicsText = calidad.GetComponent<engine::Text>();
  engine::GameObject& mas = ui::Button(engine, kit, "BtnCalidadMas", {{0.5f, 1.0f}, {230.0f, -305.0f}, {96.0f, 96.0f}},
                                       ">", palette::kAction, comando("QualityNext"), 46);
  fila(mas, 1, 230.0f, {96.0f, 96.0f});
  engine::GameObject& sonido = ui::Button(engine, kit, "BtnSonido", {{0.5f, 1.0f}, {0.0f, -410.0f}, {520.0f, 96.0f}},
                                          "", palette::kWarm, comando("AudioToggle"), 40);
  fila(sonido, 2, 0.0f, {520.0f, 96.0f});
  opciones.audioText = sonido.GetComponentInChildren<engine::Text>(true);
  if (!opciones.audioText) {
    engine::GameObject& texto = ui::Label(engine, sonido, "BtnSonidoTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 96.0f}},
                                          "", 40);
    opciones.audioText = texto.GetComponent<engine::Text>();
  }
  // Filled now too: the panel opens mid-frame, before the kit's start hook could fill them.
  opciones.updateGraphicsText();
  opciones.updateAudioText();
  // The language: a tap switches to the other one, and every text follows at once.
  engine::GameObject& idioma = ui::Button(engine, kit, "BtnIdioma", {{0.5f, 1.0f}, {0.0f, -515.0f}, {520.0f, 96.0f}},
                                          "Idioma: Español", palette::kAction, engine::UiBinding::Call([] {}), 36);
  fila(idioma, 3, 0.0f, {520.0f, 96.0f});
  auto& botonIdioma = idioma.AddComponent<BotonIdioma>();
  botonIdioma.Texto = idioma.GetComponentInChildren<engine::Text>(true);
  BotonDe(idioma)->onClick.clear();
  BotonDe(idioma)->onClick.push_back(engine::UiBinding::To(botonIdioma, "Cambia"));
  engine::GameObject& pregunta = Pregunta(engine, panel, opciones);
  engine::GameObject& borrar =
      ui::Button(engine, kit, "BtnBorrarDatos", {{0.5f, 1.0f}, {0.0f, -620.0f}, {520.0f, 96.0f}}, "Borrar partida", kBorrar,
                 engine::UiBinding::Call([&pregunta] { pregunta.SetActive(true); }), 38);
  fila(borrar, 4, 0.0f, {520.0f, 96.0f});
  panel.AddComponent<PreguntaBorrado>().pregunta = &pregunta;

  // The music switch joins the focus as a button with nothing of its own to do: a select
  // there flips the switch, as a tap does.
  engine::GameObject& musica = menu.Music->gameObject();
  if (!musica.GetComponent<engine::Button>()) musica.AddComponent<engine::Button>();
  Foco(panel, {BotonDe(musica), BotonDe(menos), BotonDe(mas), BotonDe(sonido), BotonDe(idioma), BotonDe(borrar),
               BotonDe(engine, "BtnRate"), BotonDe(engine, "BtnFacebook"), BotonDe(engine, "BtnYoutube"),
               BotonDe(engine, "BtnMasJuegos"), BotonDe(engine, "BtnCierraOpciones")});
  Foco(canvas, {BotonDe(engine, "BtnJugar"), BotonDe(engine, "BtnOpciones"), BotonDe(engine, "BtnTienda")});
}

}  // namespace scenes
