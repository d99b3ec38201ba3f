#include "minigames/gamemanager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "core/Salas.h"
#include "core/SumaTope.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/UiLayout.h"
#include "menukit/Constants.h"
#include "menukit/GameMenu.h"
#include "minigames/ficha.h"

namespace {

constexpr int kFichas = 20;
constexpr int kParejas = 10;
constexpr float kAlcanceRayo = 20.0f;  // how far a tap reaches into the table
constexpr float kBonoTiempo = 180.0f;  // seconds: the time bonus is what is left of them
constexpr engine::Color kNegro{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kAmarillo{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kTitulo{1.0f, 0.97f, 0.90f, 1.0f};  // a cell's name, over its number
constexpr engine::Color kRecord{0.9f, 0.25f, 0.45f, 1.0f};
constexpr engine::Color kSinFondo{0.0f, 0.0f, 0.0f, 0.0f};

// The heads-up display, in reference pixels from the layout area's top-left: five cells in a
// row that ends before the pause button, which takes the area's top-right 125 x 125.
constexpr float kCeldaX = 8.0f;
constexpr float kCeldaY = 10.0f;
constexpr float kCeldaAncho = 110.0f;
constexpr float kCeldaAlto = 90.0f;
constexpr float kCeldaHueco = 5.0f;

// On a turned screen the cells stand in a column down the area's left edge instead, so the
// board below gets the whole height.
constexpr float kCeldaPasoTumbado = kCeldaAlto + kCeldaHueco;

// The end screen's panel, centred on the layout area, and its two buttons near its foot.
constexpr float kPanelAncho = 600.0f;
constexpr float kPanelAlto = 780.0f;
constexpr float kPanelDy = -20.0f;
constexpr float kAnchoBoton = 420.0f;
constexpr float kAltoBoton = 110.0f;
// Turned, the panel is wide and short: the lines on the left, the buttons stacked on the right.
constexpr float kPanelAnchoTumbado = 1000.0f;
constexpr float kPanelAltoTumbado = 500.0f;
constexpr float kBotonXTumbado = 620.0f;  // from the panel's left edge
constexpr float kAnchoBotonTumbado = 340.0f;
constexpr float kJuegaYTumbado = 170.0f;  // from the panel's top
constexpr float kSalYTumbado = 320.0f;

engine::GuiRect PanelFinal(const engine::UiLayout& l) {
  return l.landscape ? l.GuiCentred(kPanelAnchoTumbado, kPanelAltoTumbado) : l.GuiCentred(kPanelAncho, kPanelAlto, kPanelDy);
}

engine::GuiRect BotonTumbado(const engine::UiLayout& l, float y) {
  const engine::GuiRect panel = PanelFinal(l);
  return {panel.x + kBotonXTumbado * l.scale, panel.y + y * l.scale, kAnchoBotonTumbado * l.scale, kAltoBoton * l.scale};
}

std::string NombreFicha(int n) { return "Ficha" + std::to_string(n); }

std::string Centro(const engine::Engine& engine, const engine::GuiRect& r) {
  const float h = static_cast<float>(engine.input().ScreenHeight());
  return std::to_string(static_cast<int>(r.x + r.width * 0.5f)) + " " +
         std::to_string(static_cast<int>(h - (r.y + r.height * 0.5f)));
}

}  // namespace

const engine::MessageTableBase* gamemanager::Messages() const {
  static const engine::MessageTable<gamemanager> table{
      {"Salir", &gamemanager::Salir},
      {"AnimaFichasFinal", &gamemanager::AnimaFichasFinal},
      {"GeneraFichas", &gamemanager::GeneraFichas},
      {"Juega", &gamemanager::Juega},
      {"Sal", &gamemanager::Sal},
  };
  return &table;
}

const engine::FieldTableBase* gamemanager::Fields() const {
  using G = gamemanager;
  auto nombre = [](const engine::GameObject* o) { return o ? o->Name() : std::string("null"); };
  static const engine::FieldTable<G> table{
      {"hit", &G::hit},
      {"Ficha1", [nombre](const G& g) { return nombre(g.Ficha1); }},
      {"Ficha2", [nombre](const G& g) { return nombre(g.Ficha2); }},
      {"Cuenta", &G::Cuenta},
      {"Fallo", &G::Fallo},
      {"Tiempo", &G::Tiempo},
      {"Aciertos", &G::Aciertos},
      {"scrfactor", &G::scrfactor},
      {"Puntos", &G::Puntos},
      {"TiempoEspera", [](const G&) { return engine::FieldText(G::TiempoEspera); }},
      {"Level", &G::Level},
      {"PuntosPartida", &G::PuntosPartida},
      {"Tiradas", &G::Tiradas},
      {"Saliendo", &G::Saliendo},
      {"Pagado", &G::Pagado},
      {"MonedasGanadas", &G::MonedasGanadas},
      {"MonederoFinal", &G::MonederoFinal},
      {"MejorPartida", &G::MejorPartida},
      {"NuevoRecord", &G::NuevoRecord},
      // Where a finger taps the end screen's buttons: "x y", pixels from the bottom-left.
      {"BotonJuega", [](const G& g) { return Centro(g.engine(), BotonJuega(g.engine().uiLayout())); }},
      {"BotonSal", [](const G& g) { return Centro(g.engine(), BotonSal(g.engine().uiLayout())); }},
      {"Pausado", [](const G& g) { return engine::FieldText(g.Menu && g.Menu->Paused()); }},
      {"CaraFicha", [](const G& g) { return std::to_string(g.CaraFicha.size()); }},
      // The dealt faces, tile 1 to 20, by their texture's name: a script that knows the
      // seed can play the pairs.
      {"Reparto",
       [](const G& g) {
         std::string out = "(";
         for (int n = 1; n <= kFichas; ++n) {
           const engine::GameObject* tile = g.engine().FindIncludingInactive(NombreFicha(n));
           const engine::Material* cara = tile ? Cara(*tile) : nullptr;
           out += (n > 1 ? ", " : "") + (cara && cara->mainTexture ? cara->mainTexture->name : std::string("null"));
         }
         return out + ")";
       }},
  };
  return &table;
}

// ---------------------------------------------------------------------------------------
// Start

void gamemanager::Start() {
  // The overlay covers the whole screen. It stays off until the game ends: an image on the
  // screen would take the taps meant for the tiles.
  if (Fundido) {
    if (auto* rect = Fundido->GetComponent<engine::RectTransform>()) rect->stretch = true;
    if (auto* image = Fundido->GetComponent<engine::Image>()) image->SetEnabled(false);
  }
  const engine::PrefStore& store = prefs();
  Puntos = store.HasKey(claves::Puntos) ? store.GetInt(claves::Puntos) : 0;
  Level = store.HasKey(claves::Nivel) ? store.GetInt(claves::Nivel) : 1;
  MejorPartida = store.GetInt(claves::MejorParejas, 0);
  // A 720-wide layout draws the GUI at 720 x 0.75 / 320; every screen at the UI's one scale.
  scrfactor = engine().uiLayout().scale * 720.0f * 0.75f / 320.0f;
  if (engine::GameObject* musica = Find("Musica")) {
    if (auto* source = musica->GetComponent<engine::AudioSource>()) {
      source->mute = store.HasKey(claves::Musica) && store.GetInt(claves::Musica) == 0;
    }
  }
  PuntosPartida = 0;
  Tiradas = 0;
  GeneraFichas();
}

void gamemanager::Shuffle(std::vector<std::shared_ptr<engine::Material>>& deck) {
  const int n = static_cast<int>(deck.size());
  for (int i = 0; i < n; ++i) {
    const int j = random().Range(0, n);
    std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
  }
}

engine::Material* gamemanager::Cara(const engine::GameObject& tile) {
  const engine::Transform* plane = tile.transform().FindChild("Plane");
  if (!plane) return nullptr;
  const auto* renderer = plane->gameObject().GetComponent<engine::MeshRenderer>();
  return renderer ? renderer->material() : nullptr;
}

std::optional<int> gamemanager::NumeroFicha(std::string_view name) {
  constexpr std::string_view kPrefijo = "Ficha";
  if (!name.starts_with(kPrefijo)) return std::nullopt;
  int n = 0;
  const char* first = name.data() + kPrefijo.size();
  const char* last = name.data() + name.size();
  const auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last || n < 1 || n > kFichas) return std::nullopt;
  return n;
}

void gamemanager::GeneraFichas() {
  // Only a list of exactly ten faces gives every face one odd and one even tile.
  if (CaraFicha.size() != kParejas) {
    log().Error("gamemanager: CaraFicha holds " + std::to_string(CaraFicha.size()) + " faces, not 10");
    return;
  }
  for (int ronda = 0; ronda < 2; ++ronda) {
    Shuffle(CaraFicha);
    for (int k = 0; k < kParejas; ++k) {
      const std::string name = NombreFicha(2 * k + 1 + ronda);
      engine::GameObject* tile = Find(name);
      engine::Transform* plane = tile ? tile->transform().FindChild("Plane") : nullptr;
      if (ronda == 0 && tile && !tile->transform().Children().empty()) plane = tile->transform().Children().front();
      auto* renderer = plane ? plane->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
      if (!renderer) {
        log().Error("gamemanager: " + name + " has no face to deal onto");
        continue;
      }
      renderer->materials = {CaraFicha[static_cast<std::size_t>(k)]};
    }
  }
}

// ---------------------------------------------------------------------------------------
// Every frame

void gamemanager::Update() {
  const float dt = time().DeltaTime();
  if (Terminado() && Fundido) {
    if (auto* image = Fundido->GetComponent<engine::Image>()) {
      image->SetEnabled(true);
      image->color = engine::Color::Lerp(image->color, ColorFunde, std::min(dt * 1.2f, 1.0f));
    }
  }

  // Once the game is over the end screen has the word: the pause button goes.
  if (Terminado() && Menu && !Menu->m_gameover) {
    Menu->m_gameover = true;
    Constants::fadeInFadeOut(nullptr, Menu->gameMenu);
  }

  const bool pausado = Menu && Menu->Paused();
  if (input().KeyUp(engine::Key::Escape)) {
    if (pausado) {
      Menu->onCommand("Unpause");
    } else if (Saliendo) {
      LoadScene(salas::Escena("principal"));
    } else {
      Salir();
    }
  }

  // The mismatch wait runs on the real clock, but not while the game is paused: the pause
  // moves its start on by every frame it lasts.
  if (Fallo && time().TimeScale() <= 0.0f) Tiempo += time().UnscaledDeltaTime();
  if (Fallo && time().RealTime() - static_cast<double>(Tiempo) > static_cast<double>(TiempoEspera)) {
    SendMessageTo(Ficha1 ? Ficha1->Name() : "", "Gira");
    SendMessageTo(Ficha2 ? Ficha2->Name() : "", "Gira");
    Cuenta = 0;
    Fallo = false;
  }

  hit = false;
  // A press on a retained-UI widget is the UI's, once the game is over the tiles are flying
  // away, and a paused game takes no taps: no pairs can be counted then.
  if (!input().PointerDown() || input().PointerOverUi() || Terminado() || pausado) return;
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  hitInfo = engine().physics().Raycast(camera->ScreenPointToRay(input().PointerPosition()), kAlcanceRayo);
  hit = hitInfo.has_value();
  if (!hit) return;
  engine::GameObject& tocado = hitInfo->gameObject();
  if (tocado.Name() == "Fondo") {
    hit = false;
    return;
  }
  if (tocado.Name() == "Plane") {
    Cuenta = 1;
    if (Fallo) CortaFallo();
    return;
  }
  Compara(tocado);
}

void gamemanager::CortaFallo() {
  SendMessageTo(Ficha1 ? Ficha1->Name() : "", "Gira");
  SendMessageTo(Ficha2 ? Ficha2->Name() : "", "Gira");
  Fallo = false;
  log().Trace("Fallo");
  Cuenta = 0;
  PuntosPartida = std::max(PuntosPartida - 1, 0);
}

void gamemanager::Compara(engine::GameObject& tile) {
  if (!NumeroFicha(tile.Name())) return;  // something else on the table
  auto* f = tile.GetComponent<ficha>();
  // A found pair stays found, and a tile is never its own pair: a tap on a locked tile or on
  // the first tile again would otherwise count a pair that was not found.
  if (!f || f->Bloqueada || (Cuenta == 1 && &tile == Ficha1)) return;
  engine().SendMessage(tile.Name(), "Gira", {}, true);
  const int c = Cuenta;
  Cuenta = c + 1;
  if (c == 0) {
    if (Fallo) CortaFallo();
    Cuenta = 1;
    Ficha1 = &tile;
    Ficha2 = nullptr;
    Suena(SPulsa);
  }
  if (Cuenta != 2) return;
  Ficha2 = &tile;
  ++Tiradas;
  const engine::Material* a = Ficha1 ? Cara(*Ficha1) : nullptr;
  const engine::Material* b = Cara(*Ficha2);
  const bool pareja = a && b && a->mainTexture && a->mainTexture == b->mainTexture;
  if (!pareja) {
    log().Trace("No Pareja");
    Fallo = true;
    Cuenta = 0;
    Tiempo = static_cast<float>(time().RealTime());
    Suena(SError);
    return;
  }
  log().Trace("Pareja");
  engine().SendMessage(Ficha1->Name(), "Bloquea", {}, true);
  engine().SendMessage(Ficha2->Name(), "Bloquea", {}, true);
  ++Aciertos;
  Cuenta = 0;
  PuntosPartida += 10;
  if (Aciertos < kParejas) {
    Suena(SPareja);
    return;
  }
  Suena(SGanada);
  engine::PrefStore& store = prefs();
  store.SetInt(claves::Nivel, SumaTope(store.GetInt(claves::Nivel, 0), 1));
  PuntosPartida += static_cast<int>(std::max(kBonoTiempo - static_cast<float>(time().TimeSinceSceneLoad()), 0.0f));
  Puntos = SumaTope(store.GetInt(claves::Puntos, 0), PuntosPartida);
  store.SetInt(claves::Puntos, Puntos);
  if (PuntosPartida > MejorPartida) {
    NuevoRecord = true;
    store.SetInt(claves::MejorParejas, PuntosPartida);
  }
  // The win is paid the moment it is won, and saved with the level and the score: every way
  // out of the end screen (its buttons, the back key, the pause menu) finds it paid.
  Paga();
  AnimaFichasFinal();
}

// ---------------------------------------------------------------------------------------
// Leaving and restarting

void gamemanager::Salir() {
  Saliendo = true;
  AnimaFichasFinal();
  Paga();
  log().Trace("Saliendo...");
}

void gamemanager::Paga() {
  // The score goes into the purse once, however often the player leaves.
  if (Pagado) return;
  Pagado = true;
  Monedero monedero(prefs(), log());
  const int antes = monedero.Saldo();
  MonederoFinal = monedero.Cobra(PuntosPartida);
  // What the purse took: a full purse takes less than the score.
  MonedasGanadas = MonederoFinal - antes;
}

void gamemanager::AnimaFichasFinal() {
  for (int n = 1; n <= kFichas; ++n) engine().SendMessage(NombreFicha(n), "Finaliza", {}, false);
}

engine::Sequence gamemanager::Recarga() {
  co_await engine::WaitSeconds(0.5);
  LoadScene(salas::Escena("juegoparejas"));
}

void gamemanager::Juega() {
  Paga();
  StartSequence(Recarga());
}

void gamemanager::Sal() {
  Paga();
  LoadScene(salas::Escena("principal"));
}

void gamemanager::Suena(const std::shared_ptr<const engine::AudioClip>& clip) const {
  if (!clip) return;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

// ---------------------------------------------------------------------------------------
// Heads-up display and end screen

engine::GuiRect gamemanager::BotonJuega(const engine::UiLayout& layout) {
  if (layout.landscape) return BotonTumbado(layout, kJuegaYTumbado);
  return layout.GuiCentred(kAnchoBoton, kAltoBoton, kPanelAlto * 0.5f - 250.0f + kPanelDy);
}

engine::GuiRect gamemanager::BotonSal(const engine::UiLayout& layout) {
  if (layout.landscape) return BotonTumbado(layout, kSalYTumbado);
  return layout.GuiCentred(kAnchoBoton, kAltoBoton, kPanelAlto * 0.5f - 110.0f + kPanelDy);
}

void gamemanager::Sombra(const engine::GuiRect& rect, const std::string& text, engine::Gui::Style estilo) {
  engine::Gui& gui = engine().gui();
  const float off = std::max(1.0f, 2.0f * engine().uiLayout().scale);
  // A box without a background: its text is centred.
  estilo.background = kSinFondo;
  estilo.textColor = kNegro;
  gui.style = estilo;
  gui.Box({rect.x + off, rect.y + off, rect.width, rect.height}, text);
  estilo.textColor = kAmarillo;
  gui.style = estilo;
  gui.Box(rect, text);
}

void gamemanager::OnGUI() {
  if (Terminado()) {
    PantallaFinal();
  } else {
    Marcadores();
  }
}

void gamemanager::Marcadores() {
  engine::Gui& gui = engine().gui();
  const engine::UiLayout& l = engine().uiLayout();
  const int segundos = static_cast<int>(time().TimeSinceSceneLoad());
  const std::string celdas[][2] = {
      {"Level", std::to_string(Level)},
      {"Score", std::to_string(PuntosPartida)},
      {"Parejas", std::to_string(Aciertos) + "/" + std::to_string(kParejas)},
      {"Tiempo", std::to_string(segundos)},
      {"Récord", std::to_string(Mejor())},
  };
  float x = kCeldaX;
  float y = kCeldaY;
  for (const auto& [titulo, valor] : celdas) {
    const engine::GuiRect celda = l.Gui(x, y, kCeldaAncho, kCeldaAlto);
    if (MarcadorTxt) {
      gui.DrawTexture(celda, MarcadorTxt);
    } else {
      gui.style = Marcador;
      gui.Box(celda);
    }
    engine::Gui::Style nombre = Marcador;
    nombre.fontSize = l.Font(22.0f);
    nombre.background = kSinFondo;
    nombre.textColor = kTitulo;
    gui.style = nombre;
    gui.Box(l.Gui(x, y + 4.0f, kCeldaAncho, 30.0f), titulo);
    engine::Gui::Style numero = Marcador;
    numero.fontSize = l.Font(38.0f);
    Sombra(l.Gui(x, y + 30.0f, kCeldaAncho, 54.0f), valor, numero);
    if (l.landscape) {
      y += kCeldaPasoTumbado;
    } else {
      x += kCeldaAncho + kCeldaHueco;
    }
  }
}

void gamemanager::PantallaFinal() {
  engine::Gui& gui = engine().gui();
  const engine::UiLayout& l = engine().uiLayout();
  const engine::GuiRect panel = PanelFinal(l);
  // The title spans the panel; the lines keep to its left part (the buttons' column is right
  // of them when turned).
  const auto fila = [&](float y, float height) {
    return engine::GuiRect{panel.x, panel.y + y * l.scale, panel.width, height * l.scale};
  };
  const auto linea = [&](float y, float height) {
    return engine::GuiRect{panel.x, panel.y + y * l.scale, kPanelAncho * l.scale, height * l.scale};
  };
  gui.style = Cartel;
  gui.Box(panel);

  engine::Gui::Style tinta = Cartel;
  tinta.background = kSinFondo;
  tinta.fontSize = l.Font(54.0f);
  gui.style = tinta;
  gui.Box(fila(30.0f, 70.0f), Aciertos >= kParejas ? "¡Bien hecho!" : "Fin de la partida");

  // Each line: what it is on the left, its number on the right.
  const std::string lineas[][2] = {
      {"Score", std::to_string(PuntosPartida)},
      {"Récord", std::to_string(Mejor())},
      {"Monedas", "+" + std::to_string(MonedasGanadas)},
      {"Tus monedas", std::to_string(MonederoFinal)},
  };
  float y = 120.0f;
  for (const auto& [titulo, valor] : lineas) {
    const engine::GuiRect r = linea(y, 64.0f);
    tinta.fontSize = l.Font(38.0f);
    gui.style = tinta;
    gui.Label({r.x + 50.0f * l.scale, r.y + 8.0f * l.scale, 300.0f * l.scale, r.height}, titulo);
    tinta.fontSize = l.Font(48.0f);
    gui.style = tinta;
    gui.Box({r.x + 330.0f * l.scale, r.y, 230.0f * l.scale, r.height}, valor);
    y += 68.0f;
  }
  if (NuevoRecord) {
    engine::Gui::Style aviso = tinta;
    aviso.fontSize = l.Font(44.0f);
    aviso.textColor = kRecord;
    gui.style = aviso;
    gui.Box(linea(y + 4.0f, 60.0f), "¡Nuevo récord!");
  }

  engine::Gui::Style boton = tinta;
  boton.fontSize = l.Font(46.0f);
  boton.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
  boton.background = ColorJugar;
  gui.style = boton;
  if (gui.Button(BotonJuega(l), "Play")) Juega();
  boton.background = ColorSalir;
  gui.style = boton;
  if (gui.Button(BotonSal(l), "Exit")) Sal();
}
