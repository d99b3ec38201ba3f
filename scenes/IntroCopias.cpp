#include "scenes/IntroCopias.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "hub/CopiasPartida.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {
using ui::Place;
namespace palette = ui::palette;
constexpr engine::Color kOscuro{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int kFilas = 5;  // as many as the copies kept
// Turned, the copies stand in two columns of three rows, the box as wide as the screen allows.
constexpr int kFilasPorColumna = 3;
}  // namespace

void BuildCopiasPartida(engine::Engine& engine) {
  engine::GameObject& owner = engine.CreateObject("Copias");
  CopiasPartida& copias = owner.AddComponent<CopiasPartida>();

  engine::GameObject& canvas = ui::Canvas(engine, "CanvasCopias");
  copias.Boton = &ui::Button(engine, canvas, "BtnCopias", {{0.5f, 0.0f}, {0.0f, 70.0f}, {440.0f, 96.0f}}, "Copias de seguridad",
             palette::kAction, engine::UiBinding::To(copias, "AbreCopias"), 34);
  // Under the start menu's buttons, in its right-hand column.
  ui::InLandscape(*copias.Boton, {{0.73f, 0.5f}, {0.0f, -235.0f}, {440.0f, 96.0f}});

  engine::GameObject& panel = ui::FullScreen(engine, canvas, "PanelCopias", kOscuro);
  engine::GameObject& caja =
      ui::Panel(engine, panel, "CajaCopias", {{0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 980.0f}}, palette::kPanel, true);
  ui::InLandscape(caja, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1180.0f, 600.0f}});
  ui::InLandscape(ui::Label(engine, caja, "TituloCopias", {{0.5f, 1.0f}, {0.0f, -70.0f}, {600.0f, 80.0f}},
                            "Copias de seguridad", 48, palette::kInk),
                  {{0.5f, 1.0f}, {0.0f, -50.0f}, {600.0f, 70.0f}});
  ui::InLandscape(ui::Label(engine, caja, "AyudaCopias", {{0.5f, 1.0f}, {0.0f, -135.0f}, {600.0f, 50.0f}},
                            "Una al día, se guardan las últimas cinco", 28, palette::kInk),
                  {{0.5f, 1.0f}, {0.0f, -105.0f}, {900.0f, 40.0f}});
  for (int i = 0; i < kFilas; ++i) {
    const std::string nombre = "Copia" + std::to_string(i + 1);
    engine::GameObject& fila =
        ui::Button(engine, caja, nombre, {{0.5f, 1.0f}, {0.0f, -235.0f - 118.0f * static_cast<float>(i)}, {560.0f, 100.0f}},
                   " ", palette::kWarm, engine::UiBinding::To(copias, "Elige", i), 34);
    const int columna = i / kFilasPorColumna;
    const int enColumna = i % kFilasPorColumna;
    ui::InLandscape(fila, {{0.5f, 1.0f},
                           {columna == 0 ? -285.0f : 285.0f, -190.0f - 110.0f * static_cast<float>(enColumna)},
                           {540.0f, 100.0f}});
    copias.Filas.push_back(&fila);
    engine::GameObject* texto = engine.FindIncludingInactive(nombre + "Texto");
    copias.TextosFilas.push_back(texto ? texto->GetComponent<engine::Text>() : nullptr);
  }
  copias.SinCopias = &ui::Label(engine, caja, "SinCopias", {{0.5f, 0.5f}, {0.0f, 60.0f}, {600.0f, 80.0f}},
                                "Todavía no hay copias", 36, palette::kInk);

  engine::GameObject& confirma = engine.CreateObject("ConfirmaCopia", &caja);
  confirma.AddComponent<engine::RectTransform>().stretch = true;
  // Turned, the box is short and wide: the question on one line, under the help.
  engine::GameObject& pregunta = ui::Label(engine, confirma, "TextoConfirma",
                                           {{0.5f, 0.5f}, {0.0f, 140.0f}, {600.0f, 80.0f}}, "", 36, palette::kInk);
  ui::InLandscape(pregunta, {{0.5f, 0.5f}, {0.0f, 110.0f}, {1000.0f, 80.0f}});
  ui::InLandscape(ui::Label(engine, confirma, "AvisoConfirma", {{0.5f, 0.5f}, {0.0f, 70.0f}, {600.0f, 60.0f}},
                            "La partida de ahora se guarda como copia", 28, palette::kInk),
                  {{0.5f, 0.5f}, {0.0f, 40.0f}, {1000.0f, 60.0f}});
  // Turned, the two answers side by side, clear of Close under them.
  ui::InLandscape(ui::Button(engine, confirma, "BtnRestaura", {{0.5f, 0.5f}, {0.0f, -60.0f}, {420.0f, 100.0f}},
                             "Restaurar", palette::kPlay, engine::UiBinding::To(copias, "Restaura"), 40),
                  {{0.5f, 0.5f}, {-230.0f, -70.0f}, {420.0f, 100.0f}});
  ui::InLandscape(ui::Button(engine, confirma, "BtnCancelaCopia", {{0.5f, 0.5f}, {0.0f, -180.0f}, {420.0f, 100.0f}},
                             "Cancelar", palette::kCancel, engine::UiBinding::To(copias, "CancelaCopia"), 40),
                  {{0.5f, 0.5f}, {230.0f, -70.0f}, {420.0f, 100.0f}});
  copias.Confirma = &confirma;
  copias.TextoConfirma = pregunta.GetComponent<engine::Text>();

  ui::InLandscape(ui::Button(engine, caja, "BtnCierraCopias", {{0.5f, 0.0f}, {0.0f, 80.0f}, {360.0f, 100.0f}}, "Cerrar",
                             palette::kCancel, engine::UiBinding::To(copias, "CierraCopias"), 40),
                  {{0.5f, 0.0f}, {0.0f, 70.0f}, {360.0f, 100.0f}});
  copias.Panel = &panel;
  panel.SetActive(false);
}

}  // namespace scenes
