/*
 * Runs the main room's interface: leaving for other rooms, the games and shop panels, purchases,
 * the background and prop on show, and short notices. Other objects reach it mostly through the
 * messages in `Tabla`; it reaches the creature and the ad presenter by name in turn. What the
 * player owns or has chosen lives in the store, so a handler writes there first and then repaints
 * labels and objects from it. `Start` paints the room once that way, and `Update` drives what
 * depends on time: notices, the banner, the darkening overlay, and also the back key.
 */
#include "hub/interfacejuegoprin.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "core/Salas.h"
#include "core/SumaTope.h"
#include "core/bixoprincipal.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

// The ad presenter and the creature, reached by name.
constexpr std::string_view kPublicidad = "publicidadadmob";
constexpr std::string_view kCriatura = salas::SalaDe("principal").criatura;
// The room music's object.
constexpr std::string_view kMusica = "Musica";

// The shop has price labels for items 1 to 4.
constexpr int kArticulosTienda = 4;

// The scene may leave any of the wired objects empty, so this helper and the next two accept null
// and callers need no check of their own.
void Muestra(engine::GameObject* o, bool visible) {
  if (o) o->SetActive(visible);
}

bool Activo(const engine::GameObject* o) { return o && o->ActiveSelf(); }

void Escribe(engine::Text* t, const std::string& texto) {
  if (t) t->text = texto;
}

// Items are numbered 1..31: item n is bit n - 1 of an int set.
constexpr int kUltimoArticulo = 31;

bool ArticuloValido(int n) { return n >= 1 && n <= kUltimoArticulo; }

// Bit n - 1 of a stored set of owned items, for item n.
bool TieneArticulo(int conjunto, int n) {
  // The range test has to come first: item 0 would otherwise shift by a huge unsigned count, which
  // is undefined. A set of 5 (binary 101) holds items 1 and 3.
  return ArticuloValido(n) && ((static_cast<unsigned>(conjunto) >> static_cast<unsigned>(n - 1)) & 1u);
}

// Does no range check, so callers test the number with `ArticuloValido` first. Item 3 gives 4.
int Bit(int n) { return static_cast<int>(1u << static_cast<unsigned>(n - 1)); }

// Item i has its label in slot i - 1. Labels of items not owned keep the text they had, so the
// price written in the scene stays until the purchase.
void MarcaPoseidos(const std::vector<engine::Text*>& etiquetas, int conjunto) {
  const int n = std::min<int>(kArticulosTienda, static_cast<int>(etiquetas.size()));
  for (int i = 1; i <= n; ++i) {
    if (TieneArticulo(conjunto, i)) Escribe(etiquetas[static_cast<std::size_t>(i - 1)], "Ok");
  }
}

// Null entries are dropped, so a position in the resulting text need not match the slot in the
// list.
std::string Nombres(const std::vector<engine::GameObject*>& objetos, bool soloActivos) {
  std::string out;
  for (const engine::GameObject* o : objetos) {
    if (!o || (soloActivos && !o->ActiveSelf())) continue;
    if (!out.empty()) out += ", ";
    out += o->Name();
  }
  return out;
}

// A null label reads as empty text. The separator waits until something has been written, so an
// empty first label followed by "Ok" gives just "Ok", while the reverse order gives "Ok, ".
std::string Textos(const std::vector<engine::Text*>& textos) {
  std::string out;
  for (const engine::Text* t : textos) {
    if (!out.empty()) out += ", ";
    out += t ? t->text : std::string();
  }
  return out;
}

}  // namespace

// Names the receiver and message of each send made by the methods below; a new `SendMessageTo` or
// `Publicidad` call needs its row here to keep the list true.
std::span<const engine::SentMessage> interfacejuegoprin::SentMessages() const {
  static constexpr engine::SentMessage kSent[] = {{kPublicidad, "OcultaTodos"},
                                                  {kPublicidad, "MuestraCompleto"},
                                                  {kPublicidad, "MuestraBanner"},
                                                  {kCriatura, "GrabaEnNube"},
                                                  {kCriatura, "SubN"},
                                                  {kCriatura, "RecibeMedicina"},
                                                  {kCriatura, "RecibeMagia"}};
  return kSent;
}

namespace {

// The registry rows the main room leaves for: those that name a message of its own.
constexpr std::size_t kCuantasConBoton =
    std::count_if(salas::kSalas.begin(), salas::kSalas.end(), [](const salas::Sala& s) { return !s.boton.empty(); });
// Worked out while compiling, since the row numbers become template arguments of `VaASala`. With
// four rows of which the second and fourth name a button, this holds {1, 3}.
constexpr std::array<std::size_t, kCuantasConBoton> kSalasConBoton = [] {
  std::array<std::size_t, kCuantasConBoton> filas{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < salas::kSalas.size(); ++i) {
    if (!salas::kSalas[i].boton.empty()) filas[n++] = i;
  }
  return filas;
}();

}  // namespace

// Each `I` expands to one table row whose message name and `VaASala` instance come from the same
// registry index, so the two cannot drift apart. A registry row that gains a button gets its
// message here with no edit.
template <std::size_t... I>
const engine::MessageTableBase* interfacejuegoprin::Tabla(std::index_sequence<I...>) {
  using T = interfacejuegoprin;
  static const engine::MessageTable<T> table{
      {"soloBeep", &T::soloBeep},
      {"GestionaMusica", &T::GestionaMusica},
      {salas::kSalas[kSalasConBoton[I]].boton, &T::VaASala<kSalasConBoton[I]>}...,
      {"BotonJuegos", &T::BotonJuegos},
      {"CierraOpciones", &T::CierraOpciones},
      {"Salir", &T::Salir},
      {"ActualizaMonedas", &T::ActualizaMonedas},
      {"ActualizaBtnMedicina", &T::ActualizaBtnMedicina},
      {"AjustaFondosInicio", &T::AjustaFondosInicio},
      {"SetPropsIni", &T::SetPropsIni},
      {"AbreTienda", &T::AbreTienda},
      {"CierraTienda", &T::CierraTienda},
      {"ActualizaTextosTienda", &T::ActualizaTextosTienda},
      {"OcultaPanelesTienda", &T::OcultaPanelesTienda},
      {"AbrePestanaTienda", &T::AbrePestanaTienda},
      {"AbreTiendaInicial", &T::AbreTiendaInicial},
      {"CompraFondo", &T::CompraFondo},
      {"CompraProp", &T::CompraProp},
      {"SetFondo", &T::SetFondo},
      {"SetProp", &T::SetProp},
      {"BotonCompraMedicina", &T::BotonCompraMedicina},
      {"AplicaMedicina", &T::AplicaMedicina},
      {"BotonCompraPocion", &T::BotonCompraPocion},
      {"BotonCambiaPumblet", &T::BotonCambiaPumblet},
      {"RechazayRetorna", &T::RechazayRetorna},
      {"RuidoCompra", &T::RuidoCompra},
      {"RuidoCancela", &T::RuidoCancela}};
  return &table;
}

const engine::MessageTableBase* interfacejuegoprin::Messages() const {
  return Tabla(std::make_index_sequence<kCuantasConBoton>());
}

const engine::FieldTableBase* interfacejuegoprin::Fields() const {
  using T = interfacejuegoprin;
  using Reader = std::function<std::string(const T&)>;
  // These helpers turn a member pointer into a reader. The pointer is captured by value because
  // the readers stay in a static table long after this call has returned.
  const auto clip = [](std::shared_ptr<const engine::AudioClip> T::*field) {
    return Reader([field](const T& c) { return c.*field ? (c.*field)->name : std::string(); });
  };
  const auto objeto = [](engine::GameObject* T::*field) {
    return Reader([field](const T& c) { return c.*field ? (c.*field)->Name() : std::string(); });
  };
  const auto activo = [](engine::GameObject* T::*field) {
    return Reader([field](const T& c) { return engine::FieldText(Activo(c.*field)); });
  };
  const auto texto = [](engine::Text* T::*field) {
    return Reader([field](const T& c) { return c.*field ? (c.*field)->text : std::string(); });
  };
  static const engine::FieldTable<T> table{
      {"Beep", clip(&T::Beep)},
      {"BeepRuidoCompra", clip(&T::BeepRuidoCompra)},
      {"BeepRuidoCancel", clip(&T::BeepRuidoCancel)},
      {"BeepRuidoMagico", clip(&T::BeepRuidoMagico)},
      {"PanelJuegos", objeto(&T::PanelJuegos)},
      {"PanelJuegos.active", activo(&T::PanelJuegos)},
      {"PanelOscuro", objeto(&T::PanelOscuro)},
      {"PanelOscuro.active", activo(&T::PanelOscuro)},
      {"PanelOscuro.color", Reader([](const T& c) {
         const auto* image = c.PanelOscuro ? c.PanelOscuro->GetComponent<engine::Image>() : nullptr;
         return image ? engine::FieldText(image->color) : std::string();
       })},
      {"PanelTienda", objeto(&T::PanelTienda)},
      {"PanelTienda.active", activo(&T::PanelTienda)},
      {"cpanelOscuro", &T::cpanelOscuro},
      {"colorfinal", &T::colorfinal},
      {"Nombre", &T::Nombre},
      {"TPubli", &T::TPubli},
      {"InfoMed", texto(&T::InfoMed)},
      {"AvisoTienda", Reader([](const T& c) { return c.TAvisoTienda > 0.0f && c.AvisoTienda ? c.AvisoTienda->text : std::string(); })},
      {"InfoMonedas", texto(&T::InfoMonedas)},
      {"Casco", objeto(&T::Casco)},
      {"Casco.active", activo(&T::Casco)},
      // Lists read as the names (or texts) of their elements, separated by ", ".
      {"Fondos", Reader([](const T& c) { return Nombres(c.Fondos, false); })},
      {"Fondos.active", Reader([](const T& c) { return Nombres(c.Fondos, true); })},
      {"TextosTiendaFondos", Reader([](const T& c) { return Textos(c.TextosTiendaFondos); })},
      {"TextoMonedasPrin", texto(&T::TextoMonedasPrin)},
      {"Props", Reader([](const T& c) { return Nombres(c.Props, false); })},
      {"Props.active", Reader([](const T& c) { return Nombres(c.Props, true); })},
      {"PropsTiendaText", Reader([](const T& c) { return Textos(c.PropsTiendaText); })}};
  return &table;
}

// The one clock behind `TPubli` and both notice timers, so their differences can be compared
// directly.
float interfacejuegoprin::Ahora() const { return static_cast<float>(time().GameTime()); }

void interfacejuegoprin::Publicidad(std::string_view mensaje) const {
  // The ad presenter may not be in this run at all: an absent object is simply skipped.
  SendMessageTo(kPublicidad, mensaje);
}

// While the overlay is active `Update` keeps darkening its colour. Putting the first colour back
// on closing lets the next opening fade in again instead of starting dark.
void interfacejuegoprin::RestauraOscuro() {
  if (auto* image = PanelOscuro ? PanelOscuro->GetComponent<engine::Image>() : nullptr) image->color = cpanelOscuro;
}

// ---------------------------------------------------------------------------------------
// Hooks

void interfacejuegoprin::Start() {
  Muestra(PanelJuegos, false);
  Muestra(PanelOscuro, false);
  // Read before the first `Update` can blend it; this is the colour `RestauraOscuro` goes back to.
  if (auto* image = PanelOscuro ? PanelOscuro->GetComponent<engine::Image>() : nullptr) cpanelOscuro = image->color;
  colorfinal = {0.0f, 0.0f, 0.0f, 0.75f};
  Nombre = prefs().GetString(claves::Nombre);
  // Set one second ahead, and `Update` waits for more than two seconds past it: a room opened at
  // 10.0 shows its banner just after 13.0. Closing the games panel or the shop starts the same
  // wait again.
  TPubli = Ahora() + 1.0f;
  ActualizaBtnMedicina();
  AjustaFondosInicio();
  GestionaMusica();
  ActualizaMonedas();
  SetPropsIni();
  // A minigame or a pause may have left the clock slowed or stopped.
  time().SetTimeScale(1.0f);
  Publicidad("OcultaTodos");
}

void interfacejuegoprin::Update() {
  CaducaAviso(AvisoCura, TAvisoCura);
  CaducaAviso(AvisoTienda, TAvisoTienda);
  // Zero means no banner is due, so clearing it below makes the message go out once per wait.
  if (TPubli > 0.0f && Ahora() - TPubli > 2.0f) {
    Publicidad("MuestraBanner");
    TPubli = 0.0f;
  }
  if (Activo(PanelOscuro)) {
    if (auto* image = PanelOscuro->GetComponent<engine::Image>()) {
      // Covers a share of what is still left each frame, so the fade is quick at first and then
      // eases. A frame of 0.02 s moves a tenth of the way: an alpha of 0 goes to 0.075, then to
      // about 0.14, towards 0.75.
      image->color = engine::Color::Lerp(image->color, colorfinal, time().DeltaTime() * 5.0f);
    }
  }
  // The phone's back key: close the open panel, else leave.
  if (input().KeyUp(engine::Key::Escape)) {
    // The games panel is tested before the shop, so if both are open one press closes the games
    // panel and leaves the shop's own panel up.
    if (Activo(PanelJuegos)) {
      Muestra(PanelJuegos, false);
      CierraOpciones();
    } else if (Activo(PanelTienda)) {
      Muestra(PanelTienda, false);
      CierraTienda();
    } else {
      Salir();
    }
  }
}

// ---------------------------------------------------------------------------------------
// Sounds and music

void interfacejuegoprin::soloBeep() {
  // A disabled source stays silent here, unlike in `Salir` and `Suena`, which ask it to play
  // regardless.
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && source->Enabled()) {
    source->PlayOneShot(Beep);
  }
}

void interfacejuegoprin::GestionaMusica() {
  // Looked up at each call; a scene without that object simply has no music to set. The setting
  // acts on the mute flag alone.
  engine::GameObject* musica = Find(kMusica);
  auto* source = musica ? musica->GetComponent<engine::AudioSource>() : nullptr;
  if (!source) return;
  // Absent, or stored as anything but 0: music on.
  source->mute = prefs().GetInt(claves::Musica, 1) == 0;
}

// ---------------------------------------------------------------------------------------
// Navigation

void interfacejuegoprin::CambiaSala(const salas::Sala& sala) {
  if (sala.ocultaBanner) Publicidad("OcultaTodos");
  soloBeep();
  if (sala.muestraCompleto) Publicidad("MuestraCompleto");
  Muestra(PanelOscuro, true);
  // Every room after this one reads the needs from the store: they must be what the pet feels
  // now, not what it felt when the main room was last left by its exit.
  SendMessageTo(kCriatura, "GrabaEnNube");
  // Must follow the message above: saved any earlier, the needs it writes would still be pending
  // when the scene changes.
  prefs().Save();
  LoadScene(sala.escena);
}

// A table entry carries no argument for the room, so the registry row is fixed in the type and
// each button gets its own instance.
template <std::size_t I>
void interfacejuegoprin::VaASala() {
  CambiaSala(salas::kSalas[I]);
}

// Each goes where the registry's row that names its message goes.
void interfacejuegoprin::BotonCocina() { CambiaSala(salas::SalaDelBoton("BotonCocina")); }
// The text must match the `boton` of a registry row, so renaming a button there means changing it
// here as well.
void interfacejuegoprin::BotonBanyo() { CambiaSala(salas::SalaDelBoton("BotonBanyo")); }
void interfacejuegoprin::BotonHabita() { CambiaSala(salas::SalaDelBoton("BotonHabita")); }
void interfacejuegoprin::BotonParejas() { CambiaSala(salas::SalaDelBoton("BotonParejas")); }
void interfacejuegoprin::BotonJuegoJump() { CambiaSala(salas::SalaDelBoton("BotonJuegoJump")); }
void interfacejuegoprin::BotonRealidad() { CambiaSala(salas::SalaDelBoton("BotonRealidad")); }

void interfacejuegoprin::BotonJuegos() {
  Publicidad("OcultaTodos");
  soloBeep();
  Muestra(PanelJuegos, true);
  prefs().Save();
  // Activating the overlay is what starts the fade, since `Update` blends it only while it is
  // active.
  Muestra(PanelOscuro, true);
}

// Also runs right after `Update` has hidden the panel for the back key; hiding it a second time
// changes nothing.
void interfacejuegoprin::CierraOpciones() {
  TPubli = Ahora() + 1.0f;
  soloBeep();
  Muestra(PanelJuegos, false);
  Muestra(PanelOscuro, false);
  RestauraOscuro();
}

void interfacejuegoprin::Salir() {
  Publicidad("MuestraCompleto");
  Publicidad("OcultaTodos");
  Muestra(PanelOscuro, true);
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(Beep);
  prefs().Save();
  SendMessageTo(kCriatura, "GrabaEnNube");
  SendMessageTo(kCriatura, "SubN");  // the web backup, when its endpoint is set
  // The needs the creature has just written would otherwise wait for some later save, and
  // be lost if the game were closed from the start menu.
  if (prefs().HasPendingChanges()) prefs().Save();
  // The scene change is left to a sequence, so this returns with the room still running and the
  // overlay still darkening.
  StartSequence(Salida());
}

engine::Sequence interfacejuegoprin::Salida() {
  co_await engine::WaitSeconds(1.5);  // game time: a paused game waits longer
  LoadScene(salas::Escena("Intro"));
}

// ---------------------------------------------------------------------------------------
// Labels, background and prop

void interfacejuegoprin::ActualizaMonedas() {
  const int monedas = Monedero(prefs(), log()).Saldo();
  // An empty purse leaves this label blank with a space, while the main counter below shows "0".
  Escribe(InfoMonedas, monedas >= 1 ? std::to_string(monedas) : " ");
  Escribe(TextoMonedasPrin, std::to_string(monedas));
}

void interfacejuegoprin::ActualizaBtnMedicina() {
  const int medicina = prefs().GetInt(claves::Medicina);
  // Zero doses, or a negative stock, show as a blank instead of a number.
  Escribe(InfoMed, medicina >= 1 ? std::to_string(medicina) : " ");
}

void interfacejuegoprin::AjustaFondosInicio() {
  // Everything is hidden first, so one background at most is left showing whatever the scene had
  // switched on.
  for (engine::GameObject* fondo : Fondos) Muestra(fondo, false);
  ActualizaTextosTienda();
  Muestra(Casco, false);
  // The labels and the helmet-like `Casco` are already set by now; an empty list stops here
  // because `FondoInicial` would return 0, which is no valid slot in it.
  if (Fondos.empty()) return;
  engine::GameObject* fondo = Fondos[FondoInicial(prefs(), Fondos.size())];
  Muestra(fondo, true);
  if (fondo && fondo->Name() == "FondoSpace") Muestra(Casco, true);
}

std::size_t interfacejuegoprin::FondoInicial(const engine::PrefStore& store, std::size_t count) {
  if (count == 0) return 0;
  // Slot 0 is the background that needs no purchase. It is used when nothing is owned or no choice
  // was ever stored.
  if (!store.HasKey(claves::Fondo) || store.GetInt(claves::Fondo) == 0 || !store.HasKey(claves::FondoActual)) return 0;
  const int ultimo = static_cast<int>(count) - 1;
  // A stored choice outside the list is pulled to its nearest end: with five backgrounds, 9 gives
  // slot 4 and -2 gives slot 0.
  return static_cast<std::size_t>(std::clamp(store.GetInt(claves::FondoActual), 0, ultimo));
}

// Shows the stored prop and hides the others, so callers write `PropActual` before calling it.
void interfacejuegoprin::SetPropsIni() {
  for (engine::GameObject* prop : Props) Muestra(prop, false);
  const engine::PrefStore& store = prefs();
  if (!store.HasKey(claves::Props) || !store.HasKey(claves::PropActual)) return;
  const int p = store.GetInt(claves::PropActual);
  // Props have no free default, so item n sits in slot n - 1, whereas background n sits in slot n.
  // A stored 0 or a number past the list shows no prop at all.
  if (p >= 1 && p <= static_cast<int>(Props.size())) Muestra(Props[static_cast<std::size_t>(p - 1)], true);
}

// ---------------------------------------------------------------------------------------
// Shop

void interfacejuegoprin::AbreTienda() {
  soloBeep();
  Publicidad("OcultaTodos");
  Muestra(PanelTienda, true);
  prefs().Save();
  Muestra(PanelOscuro, true);
  ActualizaMonedas();
}

void interfacejuegoprin::CierraTienda() {
  TPubli = Ahora() + 1.0f;
  soloBeep();
  Muestra(PanelTienda, false);
  Muestra(PanelOscuro, false);
  RestauraOscuro();
}

void interfacejuegoprin::ActualizaTextosTienda() {
  // The stored sets hold one bit per item owned; the item in use is kept apart, under
  // `FondoActual` and `PropActual`.
  MarcaPoseidos(TextosTiendaFondos, prefs().GetInt(claves::Fondo));
  MarcaPoseidos(PropsTiendaText, prefs().GetInt(claves::Props));
}

void interfacejuegoprin::OcultaPanelesTienda() {
  soloBeep();
  for (int i = 1; i <= 3; ++i) {
    // Hiding concerns just the tabs that are showing, so an ordinary search is enough here.
    if (engine::GameObject* sub = Find("PanelTienda" + std::to_string(i))) sub->SetActive(false);
  }
}

void interfacejuegoprin::AbrePestanaTienda(int n) {
  soloBeep();
  for (int i = 1; i <= 3; ++i) {
    // The tab to open is normally hidden, so the search must include inactive objects. A number
    // outside 1 to 3 matches none and leaves the three tabs closed.
    if (engine::GameObject* sub = engine().FindIncludingInactive("PanelTienda" + std::to_string(i))) {
      sub->SetActive(i == n);
    }
  }
}

void interfacejuegoprin::AbreTiendaInicial() {
  // Not saved on the spot: `Salir` saves the store before it leaves.
  prefs().SetInt(claves::Tienda, 1);
  Salir();
}

// Plays without asking whether the source is enabled; `SuenaSiActivo` makes that check first.
void interfacejuegoprin::Suena(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void interfacejuegoprin::SuenaSiActivo(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && source->Enabled()) {
    source->PlayOneShot(clip);
  }
}

void interfacejuegoprin::RuidoCompra() { SuenaSiActivo(BeepRuidoCompra); }
void interfacejuegoprin::RuidoCancela() { SuenaSiActivo(BeepRuidoCancel); }

// Sells one item of the set stored under the key `conjunto`. True means it was paid for just now;
// each refusal has already played the cancel sound, so callers simply return.
bool interfacejuegoprin::Compra(std::string_view conjunto, int cual, int precio) {
  if (!ArticuloValido(cual)) {
    log().Write("shop: there is no item " + std::to_string(cual) + " of " + std::string(conjunto));
    RuidoCancela();
    return false;
  }
  const int poseidos = prefs().GetInt(conjunto);
  // Owned for good: a second purchase takes nothing.
  if (TieneArticulo(poseidos, cual)) {
    RuidoCancela();
    return false;
  }
  // Ownership is written as the delivery of the payment, which ties the two together. With items 1
  // and 3 owned (5), buying item 2 stores 7.
  if (!Cobra(precio, [&] { prefs().SetInt(conjunto, poseidos | Bit(cual)); })) return false;
  RuidoCompra();
  return true;
}

// Buying a background only adds it to the owned set and leaves the current one up; `SetFondo` is
// what puts it on show.
void interfacejuegoprin::CompraFondo(int cual) {
  if (!Compra(claves::Fondo, cual, kPrecioFondo)) return;
  ActualizaBtnMedicina();
  ActualizaMonedas();
  ActualizaTextosTienda();
}

void interfacejuegoprin::CompraProp(int cual) {
  if (!Compra(claves::Props, cual, kPrecioProp)) return;
  ActualizaMonedas();
  ActualizaTextosTienda();
  // What was just paid for is in the room at once, not only once its picture is tapped.
  prefs().SetInt(claves::PropActual, cual);
  // Comes after the write because it reads the chosen prop back from the store.
  SetPropsIni();
}

void interfacejuegoprin::SetFondo(int cual) {
  // Slot 0 is not for sale, so a list of five accepts items 1 to 4. Passing this test also proves
  // that the list has a slot 0, which the code below uses without checking.
  if (!ArticuloValido(cual) || cual >= static_cast<int>(Fondos.size())) {
    log().Write("shop: there is no background " + std::to_string(cual));
    Suena(BeepRuidoCancel);
    return;
  }
  log().Trace("Potencia de ...." + std::to_string(Bit(cual)));
  const int poseidos = prefs().GetInt(claves::Fondo);
  if (poseidos == 0) {
    Muestra(Fondos[0], true);
    Suena(BeepRuidoCancel);
    return;
  }
  if (!TieneArticulo(poseidos, cual)) {
    Suena(BeepRuidoCancel);
    return;
  }
  RestauraOscuro();
  // What is showing decides whether this tap is a second one, so it must be read before the loop
  // below hides everything. With none active it stays 0, which no valid `cual` equals.
  int actual = 0;
  for (std::size_t i = 0; i < Fondos.size(); ++i) {
    if (Activo(Fondos[i])) actual = static_cast<int>(i);
  }
  for (engine::GameObject* fondo : Fondos) Muestra(fondo, false);
  // Tapping the background already in use takes it down and returns to slot 0, which is stored too
  // so that the next visit agrees.
  if (actual == cual) {
    Muestra(Fondos[0], true);
    Muestra(Casco, false);
    Suena(BeepRuidoCancel);
    prefs().SetInt(claves::FondoActual, 0);
    GestionaMusica();
    return;
  }
  Suena(Beep);
  engine::GameObject* fondo = Fondos[static_cast<std::size_t>(cual)];
  Muestra(fondo, true);
  Muestra(Casco, false);
  GestionaMusica();
  // `Casco` goes with this one background, recognised by its object's name, so renaming that
  // object would leave `Casco` hidden.
  if (fondo && fondo->Name() == "FondoSpace") Muestra(Casco, true);
  prefs().SetInt(claves::FondoActual, cual);
}

void interfacejuegoprin::SetProp(int cual) {
  const int poseidos = prefs().GetInt(claves::Props);
  // `TieneArticulo` also turns away numbers outside 1 to 31, so no separate range test is needed.
  if (poseidos == 0 || !TieneArticulo(poseidos, cual)) {
    Suena(BeepRuidoCancel);
    return;
  }
  // The stored choice decides the toggle here, not what is visible. With prop 2 in use, tapping 2
  // stores 0 and `SetPropsIni` then shows none.
  if (prefs().GetInt(claves::PropActual) == cual) {
    Suena(BeepRuidoCancel);
    cual = 0;
  } else {
    Suena(Beep);
  }
  prefs().SetInt(claves::PropActual, cual);
  SetPropsIni();
}

// The route taken by each purchase in this class. On refusal it plays the cancel sound and, when
// coins are short, shows the shop notice, so callers only have to stop.
bool interfacejuegoprin::Cobra(int precio, const std::function<void()>& entrega) {
  Monedero monedero(prefs(), log());
  if (monedero.Paga(precio, entrega)) return true;
  RuidoCancela();
  // Too few coins: the player is told how many more it takes (a negative price, a wiring
  // fault, lacks nothing the player could earn).
  if (precio >= 0) {
    // Widened before subtracting so that a negative balance cannot overflow an int. A price of 50
    // with 42 coins leaves 8 missing.
    const long long faltan = static_cast<long long>(precio) - monedero.Saldo();
    // A payment refused with enough coins in the purse lacks nothing, so no notice is shown.
    if (faltan > 0) {
      MuestraAviso(AvisoTienda, TAvisoTienda,
                   faltan == 1 ? std::string("Te falta 1 moneda") : "Te faltan " + std::to_string(faltan) + " monedas");
    }
  }
  return false;
}

void interfacejuegoprin::BotonCompraMedicina(int pts) {
  // A negative stock is counted as zero first, so the dose just paid for is not swallowed by it.
  if (!Cobra(pts, [&] { prefs().SetInt(claves::Medicina, SumaTope(std::max(prefs().GetInt(claves::Medicina), 0), 1)); })) {
    return;
  }
  RuidoCompra();
  ActualizaBtnMedicina();
  ActualizaMonedas();
}

void interfacejuegoprin::AplicaMedicina() {
  const int dosis = prefs().GetInt(claves::Medicina);
  // A damaged, negative stock holds no dose: it must not give one for nothing.
  if (dosis <= 0 || bixoprincipal::Enfermo < kEnfermoParaCura) {
    RuidoCancela();
    // An empty stock is reported first, even when the creature is not sick enough for a dose
    // either.
    Avisa(dosis <= 0 ? "No tienes medicina: cómprala en la Tienda" : "Tu mascota no necesita medicina");
    return;
  }
  // The new stock is written before the creature is told, and the label is refreshed from the
  // store after both.
  prefs().SetInt(claves::Medicina, std::max(dosis - 1, 0));
  SendMessageTo(kCriatura, "RecibeMedicina");
  ActualizaBtnMedicina();
}

// Room notices have their own text and timer, so one can appear without cutting short a shop
// notice.
void interfacejuegoprin::Avisa(const std::string& texto) { MuestraAviso(AvisoCura, TAvisoCura, texto); }

// `desde` is the caller's own timer, passed by reference; showing a new text while one is up
// starts its time again.
void interfacejuegoprin::MuestraAviso(engine::Text* aviso, float& desde, const std::string& texto) {
  if (!aviso) return;
  aviso->text = texto;
  // The text's parent is taken as the notice's panel, and `CaducaAviso` hides that same object.
  if (engine::Transform* panel = aviso->transform().Parent()) panel->gameObject().SetActive(true);
  // Never 0, which means "none shown", even on the room's first frame.
  desde = std::max(Ahora(), 1e-3f);
}

void interfacejuegoprin::CaducaAviso(engine::Text* aviso, float& desde) {
  // A notice shown at 10.0 goes just after 13.0. The timer is cleared before hiding, so later
  // frames return here at once.
  if (desde <= 0.0f || Ahora() - desde <= 3.0f) return;
  desde = 0.0f;
  if (aviso && aviso->transform().Parent()) aviso->transform().Parent()->gameObject().SetActive(false);
}

void interfacejuegoprin::BotonCompraPocion(int precio) {
  // The creature gets its message from within the payment, so the potion has no stock in the
  // store.
  if (!Cobra(precio, [&] { SendMessageTo(kCriatura, "RecibeMagia"); })) return;
  SuenaSiActivo(BeepRuidoMagico);
  ActualizaMonedas();
  RestauraOscuro();
}

void interfacejuegoprin::BotonCambiaPumblet(int precio) {
  // Nothing is handed over by the payment itself: what it buys is the change of creature, which
  // `RechazayRetorna` carries out below.
  if (!Cobra(precio)) return;
  SuenaSiActivo(BeepRuidoMagico);
  ActualizaMonedas();
  RechazayRetorna();
  RestauraOscuro();
}

void interfacejuegoprin::RechazayRetorna() {
  Publicidad("OcultaTodos");
  Muestra(PanelOscuro, true);
  Suena(Beep);
  prefs().Save();
  // This is the single key removed here; coins, owned items and the other values in the store stay
  // for the next creature.
  prefs().DeleteKey(claves::Nacimiento);
  // The coins just paid are saved above; the creature given up for them must be gone from
  // the saved game too, or a game closed during the selection brings it back.
  prefs().Save();
  LoadScene(salas::Escena("seleccionaCriatura"));
}
