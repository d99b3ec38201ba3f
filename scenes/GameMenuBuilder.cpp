#include "scenes/GameMenuBuilder.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "hub/BaseImage.h"
#include "menukit/ButtonToggle.h"
#include "menukit/ClickEvents.h"
#include "menukit/GameMenu.h"
#include "menukit/SlidePanel.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/Sounds.h"

namespace scenes {

namespace {

namespace palette = ui::palette;

constexpr engine::Color kFoco{1.0f, 0.86f, 0.45f, 1.0f};
constexpr engine::Color kNegro{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kTransparente{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kVelo{0.0f, 0.0f, 0.0f, 0.45f};

std::shared_ptr<const engine::AudioClip> ClicMenu() {
  static const auto clip = [] {
    content::Tone tone;
    tone.name = "ClicMenu";
    tone.seconds = 0.07f;
    tone.startHz = 1300.0f;
    tone.middleHz = 1000.0f;
    tone.endHz = 820.0f;
    tone.volume = 0.4f;
    tone.harmonics = 0.25f;
    return std::make_shared<const engine::AudioClip>(content::Synthesise(tone));
  }();
  return clip;
}

// A panel that slides: an animation state machine with "SlideOut" and the slide itself.
void Desliza(engine::GameObject& o, bool dentro, glm::vec2 fuera) {
  o.AddComponent<engine::Animator>().AddBool("SlideOut", dentro);
  auto& slide = o.AddComponent<SlidePanel>();
  slide.startsIn = dentro;
  slide.hiddenOffset = fuera;
  slide.Prepare();
}

// A veil over the whole screen that can slide (a stretched one keeps to its parent's
// rectangle): twice the layout's size each way covers any window's shape.
engine::GameObject& Velo(engine::Engine& e, engine::GameObject& canvas, std::string name) {
  engine::GameObject& velo =
      ui::Panel(e, canvas, std::move(name), {{0.5f, 0.5f}, {0.0f, 0.0f}, {1440.0f, 2560.0f}}, kVelo, false);
  return ui::InLandscape(velo, {{0.5f, 0.5f}, {0.0f, 0.0f}, {2560.0f, 1440.0f}});
}

ButtonToggle& Foco(engine::GameObject& o, std::vector<engine::GameObject*> botones) {
  auto& foco = o.AddComponent<ButtonToggle>();
  for (engine::GameObject* b : botones) foco.buttons.push_back(b->GetComponent<engine::Button>());
  foco.selectedColor = kFoco;
  return foco;
}

}  // namespace

GameMenuParts BuildGameMenu(engine::Engine& engine, std::function<void()> salir) {
  GameMenuParts parts;
  engine::GameObject& canvas = ui::Canvas(engine, "MenuJuego");
  auto& menu = canvas.AddComponent<GameMenu>();
  parts.menu = &menu;
  canvas.AddComponent<ClickEvents>().ac = ClicMenu();

  const auto comando = [&menu](const char* word) { return engine::UiBinding::To(menu, "onCommand", std::string(word)); };
  auto sale = engine::UiBinding::Call([&engine, salir = std::move(salir)] {
    engine.time().SetTimeScale(1.0f);
    if (salir) salir();
  });

  // The game's own panel: a pause button in the top-right corner.
  engine::GameObject& juego = ui::Panel(engine, canvas, "PanelJuego", {{1.0f, 1.0f}, {-70.0f, -70.0f}, {110.0f, 110.0f}},
                                        kTransparente, false);
  Desliza(juego, true, {0.0f, 300.0f});
  parts.pauseButton = &ui::Button(engine, juego, "BtnPausa", {{0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}}, "II",
                                  palette::kAction, engine::UiBinding::To(menu, "Pausa"), 44);
  menu.gameMenu = &juego;

  // The pause panel drops in from above.
  engine::GameObject& pausa = Velo(engine, canvas, "PanelPausa");
  Desliza(pausa, false, {0.0f, 2600.0f});
  // Turned, the box is wide and its three buttons stand in a row under the title.
  engine::GameObject& caja =
      ui::Panel(engine, pausa, "CajaPausa", {{0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 660.0f}}, palette::kPanel, true);
  ui::InLandscape(caja, {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 400.0f}});
  ui::InLandscape(
      ui::Label(engine, caja, "TituloPausa", {{0.5f, 1.0f}, {0.0f, -85.0f}, {500.0f, 100.0f}}, "Pausa", 64, palette::kInk),
      {{0.5f, 1.0f}, {0.0f, -90.0f}, {500.0f, 100.0f}});
  engine::GameObject& seguir = ui::Button(engine, caja, "BtnSeguir", {{0.5f, 1.0f}, {0.0f, -225.0f}, {420.0f, 110.0f}},
                                          "Seguir", palette::kPlay, comando("Unpause"), 44);
  ui::InLandscape(seguir, {{0.5f, 0.0f}, {-300.0f, 110.0f}, {270.0f, 120.0f}});
  engine::GameObject& otra = ui::Button(engine, caja, "BtnOtraVez", {{0.5f, 1.0f}, {0.0f, -365.0f}, {420.0f, 110.0f}},
                                        "Otra vez", palette::kWarm, comando("Restart"), 44);
  ui::InLandscape(otra, {{0.5f, 0.0f}, {0.0f, 110.0f}, {270.0f, 120.0f}});
  engine::GameObject& salirPausa = ui::Button(engine, caja, "BtnSalirPausa",
                                              {{0.5f, 1.0f}, {0.0f, -505.0f}, {420.0f, 110.0f}}, "Salir",
                                              palette::kCancel, sale, 44);
  ui::InLandscape(salirPausa, {{0.5f, 0.0f}, {300.0f, 110.0f}, {270.0f, 120.0f}});
  Foco(pausa, {&seguir, &otra, &salirPausa});
  menu.pauseMenu = &pausa;

  // The result panel, the same way, with the game's own lines.
  engine::GameObject& resultado = Velo(engine, canvas, "PanelResultado");
  Desliza(resultado, false, {0.0f, 2600.0f});
  // Turned: a wide box, its two buttons side by side along its foot.
  engine::GameObject& cajaResultado = ui::Panel(engine, resultado, "CajaResultado",
                                                {{0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 660.0f}}, palette::kPanel, true);
  ui::InLandscape(cajaResultado, {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 440.0f}});
  engine::GameObject& tituloResultado =
      ui::Label(engine, cajaResultado, "TituloResultado", {{0.5f, 1.0f}, {0.0f, -90.0f}, {520.0f, 100.0f}},
                "¡Bien hecho!", 58, palette::kInk);
  ui::InLandscape(tituloResultado, {{0.5f, 1.0f}, {0.0f, -80.0f}, {880.0f, 100.0f}});
  parts.resultTitle = tituloResultado.GetComponent<engine::Text>();
  engine::GameObject& textoResultado =
      ui::Label(engine, cajaResultado, "TextoResultado", {{0.5f, 1.0f}, {0.0f, -190.0f}, {520.0f, 80.0f}}, "", 42,
                palette::kInk);
  ui::InLandscape(textoResultado, {{0.5f, 1.0f}, {0.0f, -175.0f}, {880.0f, 80.0f}});
  parts.resultText = textoResultado.GetComponent<engine::Text>();
  engine::GameObject& otraResultado =
      ui::Button(engine, cajaResultado, "BtnOtraVezResultado", {{0.5f, 0.0f}, {0.0f, 225.0f}, {420.0f, 110.0f}},
                 "Otra vez", palette::kWarm, comando("Restart"), 44);
  ui::InLandscape(otraResultado, {{0.5f, 0.0f}, {-220.0f, 100.0f}, {400.0f, 120.0f}});
  engine::GameObject& salirResultado =
      ui::Button(engine, cajaResultado, "BtnSalirResultado", {{0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 110.0f}}, "Salir",
                 palette::kCancel, sale, 44);
  ui::InLandscape(salirResultado, {{0.5f, 0.0f}, {220.0f, 100.0f}, {400.0f, 120.0f}});
  Foco(resultado, {&otraResultado, &salirResultado});
  menu.resultMenu = &resultado;

  // A restart fades to black before the scene loads again.
  engine::GameObject& fundido = ui::FullScreen(engine, canvas, "FundidoMenu", kTransparente);
  // Off until the fade starts (then it takes the taps, so nothing is pressed mid-fade).
  fundido.GetComponent<engine::Image>()->SetEnabled(false);
  auto& fade = fundido.AddComponent<BaseImage>();
  fade.fadeType = FadeType::FADE;
  fade.image = fundido.GetComponent<engine::Image>();
  fade.startColor = kTransparente;
  fade.endColor = kNegro;
  fade.fadeTime = 0.3f;
  fade.fillStart = 1.0f;
  fade.playWaitTime = 0.35f;
  menu.fadeOutScript = &fade;
  return parts;
}

}  // namespace scenes
