#include "core/AvisoPartida.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace {

using Kind = engine::StoreNotice::Kind;

// A long path broken into lines that fit the box.
void AnadePartido(std::vector<std::string>& lineas, const std::string& texto) {
  constexpr std::size_t kAncho = 36;
  for (std::size_t i = 0; i < texto.size(); i += kAncho) lineas.push_back(texto.substr(i, kAncho));
}

std::string Motivo(const engine::StoreNotice& aviso) {
  if (aviso.diskFull && aviso.cause.find("browser") != std::string::npos) return "El almacenamiento del navegador está lleno.";
  if (aviso.diskFull) return "El disco está lleno.";
  if (aviso.cause.find("locked") != std::string::npos) return "Otro programa la tiene bloqueada.";
  if (aviso.cause.find("a link") != std::string::npos) return "Es un enlace a un archivo fuera de su carpeta.";
  return "No se pudo leer el disco.";
}

}  // namespace

const engine::MessageTableBase* AvisoPartida::Messages() const {
  static const engine::MessageTable<AvisoPartida> table{{"Cierra", &AvisoPartida::Cierra}};
  return &table;
}

std::vector<std::string> AvisoPartida::Texto(const engine::StoreNotice& aviso) {
  std::vector<std::string> lineas;
  switch (aviso.kind) {
    case Kind::Unreadable:
      lineas = {"No se pudo cargar tu mascota", Motivo(aviso), "Tu partida guardada no se ha tocado,",
                "pero ahora no se guarda el progreso."};
      // The browser's storage is read once, as the page opens: only a reload tries again.
      lineas.push_back(aviso.cause.find("browser") != std::string::npos ? "Vuelve a cargar la página para intentarlo."
                                                                        : "Se vuelve a intentar sola.");
      break;
    case Kind::ReadOnly:
      if (aviso.cause.find("another tab") != std::string::npos) {
        // The browser: the game is open in another tab, which is the one that saves.
        lineas = {"Partida abierta en otra pestaña", "Puedes jugar aquí, pero no se",
                  "guarda el progreso: juega en", "la otra pestaña."};
      } else {
        lineas = {"Partida de solo lectura", "La carpeta de la partida no se puede",
                  "escribir: puedes jugar, pero no se", "guarda el progreso."};
      }
      break;
    case Kind::Salvaged:
    case Kind::StartedAfresh:
      lineas = {"Tu partida estaba dañada"};
      if (aviso.kind == Kind::Salvaged) {
        lineas.push_back("Se ha recuperado todo lo legible.");
        if (!aviso.dropped.empty()) {
          std::string perdidos;
          for (const std::string& clave : aviso.dropped) perdidos += (perdidos.empty() ? "" : ", ") + clave;
          lineas.push_back("Se perdió:");
          AnadePartido(lineas, perdidos);
        }
      } else {
        lineas.push_back("No se pudo leer nada: empieza de cero.");
      }
      // The daily copies may hold what was lost; the menu is where any player reaches them.
      lineas.push_back("Tus copias diarias siguen en el menú");
      lineas.push_back("de inicio: «Copias de seguridad».");
      if (!aviso.keptCopy.empty()) {
        lineas.push_back("Copia del original guardada en:");
        AnadePartido(lineas, aviso.keptCopy);
      }
      break;
    case Kind::ForeignLog:
      lineas = {"Archivo ajeno apartado", "Junto a tu partida había un diario de", "otra copia del juego. No se ha usado:",
                "tu mascota no ha cambiado. Está en:"};
      AnadePartido(lineas, aviso.keptCopy);
      break;
    case Kind::Recovered:
      lineas = {"Tu mascota ha vuelto", "La partida guardada ya se puede leer", "y el juego sigue desde ella."};
      break;
    case Kind::Restored:
      lineas = {"Copia restaurada", "La partida es ahora la de la copia.", "La anterior se guardó como otra copia."};
      break;
    case Kind::NotSaved:
      lineas = {"No se pudo guardar", Motivo(aviso), "El juego lo intentará de nuevo."};
      break;
    case Kind::CopyNotMade:
      lineas = {"No se hizo la copia de hoy", Motivo(aviso), "Tu partida sí se guarda; la copia", "se intentará en el próximo inicio."};
      break;
    case Kind::Locked:
      lineas = {"No se pudo guardar", "Otro programa tiene la partida bloqueada.", "El juego lo intentará de nuevo."};
      break;
    case Kind::OtherTabClosed:
      lineas = {"La otra pestaña se cerró", "Vuelve a cargar esta página para", "guardar aquí el progreso."};
      break;
    case Kind::Missing:
      lineas = {"No se encontró tu mascota", "La partida guardada de esta página ya no", "está en el navegador.",
                "Puedes recuperarla desde el menú de", "inicio: «Copias de seguridad»."};
      break;
  }
  return lineas;
}

void AvisoPartida::Update() {
  Bloquea();
  engine::PrefStore& store = prefs();
  if (!store.HasNotices()) return;
  // (A saved game read late reloads the scene by itself: the store asks the engine.)
  for (engine::StoreNotice& aviso : store.TakeNotices()) {
    if (!mostrados_.insert(aviso.kind).second) {
      store.NoticeShown(aviso);  // the player has this news already
      continue;
    }
    pendientes_.push_back({Texto(aviso), std::move(aviso)});
  }
  if (abierto_.empty()) Cierra();
}

void AvisoPartida::Bloquea() {
  // The scene's widgets must not take the taps meant for the message: a full-screen dimmer
  // made after them, so it is above them, holds the pointer while a message is open. A
  // scene load removes it; the next frame makes another.
  if (abierto_.empty() || engine().FindById(bloqueo_)) return;
  engine::GameObject& bloqueo = engine().CreateObject("BloqueoAviso");
  bloqueo.AddComponent<engine::RectTransform>().coversScreen = true;
  bloqueo.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
  bloqueo_ = bloqueo.Id();
}

void AvisoPartida::Cierra() {
  abierto_.clear();
  if (engine::GameObject* bloqueo = engine().FindById(bloqueo_)) engine().Destroy(*bloqueo);
  bloqueo_ = 0;
  if (!pendientes_.empty()) {
    abierto_ = std::move(pendientes_.front().lineas);
    prefs().NoticeShown(pendientes_.front().aviso);
    pendientes_.pop_front();
  }
  Bloquea();
}

void AvisoPartida::OnGUI() {
  if (abierto_.empty()) return;
  engine::Gui& gui = engine().gui();
  // In reference pixels of the layout, at the UI's scale, centred in the layout area: the
  // same size to the eye on every phone, clear of the banner and the notch.
  const engine::UiLayout ui = engine().uiLayout();
  const Caja c =
      ui.landscape ? CajaApaisada(abierto_.size(), ui.area.Size().y / ui.scale) : CajaVertical(abierto_.size());
  const engine::GuiRect marco = ui.GuiCentred(c.ancho, c.alto);
  const float s = ui.scale;
  const float x = marco.x;
  const float y = marco.y;
  const engine::Gui::Style antes = gui.style;
  gui.style.background = {0.98f, 0.96f, 0.90f, 1.0f};
  gui.Box(marco);
  gui.style.textColor = {0.70f, 0.15f, 0.10f, 1.0f};
  gui.style.fontSize = ui.Font(40.0f);
  gui.Label({x + 20.0f * s, y + 30.0f * s, c.texto * s, 60.0f * s}, abierto_.front());
  gui.style.textColor = {0.12f, 0.12f, 0.18f, 1.0f};
  gui.style.fontSize = ui.Font(c.letra);
  for (std::size_t i = 1; i < abierto_.size(); ++i) {
    gui.Label({x + 20.0f * s, y + (c.primera + c.linea * static_cast<float>(i - 1)) * s, c.texto * s, c.linea * s},
              abierto_[i]);
  }
  gui.style.background = {0.25f, 0.55f, 0.85f, 1.0f};
  gui.style.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
  gui.style.fontSize = ui.Font(38.0f);
  const bool cerrar = gui.Button({x + c.boton.x * s, y + c.boton.y * s, 300.0f * s, 100.0f * s}, "Entendido");
  gui.style = antes;
  if (cerrar) Cierra();
}

AvisoPartida::Caja AvisoPartida::CajaVertical(std::size_t lineas) {
  constexpr float kLinea = 46.0f;
  constexpr float kAncho = 680.0f;
  Caja c;
  c.ancho = kAncho;
  c.alto = 110.0f + kLinea * static_cast<float>(lineas) + 150.0f;
  c.texto = kAncho - 40.0f;
  c.linea = kLinea;
  c.primera = 70.0f + kLinea;
  c.letra = 30.0f;
  c.boton = {kAncho * 0.5f - 150.0f, c.alto - 125.0f};
  return c;
}

AvisoPartida::Caja AvisoPartida::CajaApaisada(std::size_t lineas, float altoArea) {
  // A turned screen is short: the button stands beside the text instead of under it, and a
  // long message packs its lines closer (never under a readable size) to stay within the area.
  constexpr float kAncho = 1100.0f;
  constexpr float kColumnaBoton = 360.0f;
  constexpr float kMargen = 20.0f;
  constexpr float kCabecera = 100.0f;  // the top margin and the heading
  constexpr float kPie = 30.0f;
  constexpr float kLineaMax = 46.0f;
  constexpr float kLineaMin = 36.0f;
  const float resto = static_cast<float>(lineas > 1 ? lineas - 1 : 1);
  Caja c;
  c.ancho = kAncho;
  c.linea = std::clamp((altoArea - 2.0f * kMargen - kCabecera - kPie) / resto, kLineaMin, kLineaMax);
  c.letra = std::min(30.0f, c.linea * 0.66f);
  c.alto = std::max(kCabecera + c.linea * resto + kPie, 240.0f);
  c.texto = kAncho - kColumnaBoton - 40.0f;
  c.primera = kCabecera;
  c.boton = {kAncho - kColumnaBoton + 30.0f, c.alto * 0.5f - 50.0f};
  return c;
}
