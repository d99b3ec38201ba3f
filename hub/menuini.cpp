/*
 * Runs the start menu: the stored coins and music choice are read once at start, and the buttons
 * then act through the message table. The options and shop panels share one dimmer, which fades in
 * while active and gets its first colour back on closing. Playing writes the coins and the music
 * choice to the store before another scene loads. The outside links are built from settings, with
 * each inserted value either escaped or checked first.
 */
#include "hub/menuini.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "core/GameSettings.h"
#include "core/Salas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "hub/CopiasPartida.h"

namespace {

constexpr int kMonedasIniciales = 5002;  // the first run's purse
// At 0.02 s a frame the weight is 0.1, so a dimmer starting at alpha 0 goes to 0.075, then 0.1425,
// slowing as it nears 0.75.
constexpr float kVelocidadOscuro = 5.0f;  // the dimming fade's weight per second of frame time

bool EsNoReservado(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// A setting placed inside a link as one query value or one path segment: every byte but
// the unreserved ones is percent-escaped, so a value with '&', '#', '/', '+', a space or
// non-ASCII text stays that one value instead of changing the link's shape.
std::string Escapa(std::string_view valor) {
  // For example "a b&c" becomes "a%20b%26c", and each byte of a UTF-8 letter is escaped by itself.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(valor.size());
  for (const char ch : valor) {
    // Where char is signed, a non-ASCII byte is negative; without the cast, the shift below would
    // index before the start of kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (EsNoReservado(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

// Letters, digits, dots and hyphens, with an optional port: nothing that could end the host
// part of a link early (a '/', '@', '?' or '#') and send it somewhere else.
bool EsHostSimple(std::string_view host) {
  if (host.empty()) return false;
  for (const char ch : host) {
    const auto c = static_cast<unsigned char>(ch);
    const bool letraODigito = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letraODigito && c != '.' && c != '-' && c != ':') return false;
  }
  return true;
}

std::string NombreDe(const engine::GameObject* o) { return o ? o->Name() : std::string("null"); }

}  // namespace

const engine::MessageTableBase* menuini::Messages() const {
  static const engine::MessageTable<menuini> table{{"SoloBeep", &menuini::SoloBeep},
                                                    {"MusicaOn", &menuini::MusicaOn},
                                                    {"BtnJugar", &menuini::BtnJugar},
                                                    {"BtnOpciones", &menuini::BtnOpciones},
                                                    {"CierraOpciones", &menuini::CierraOpciones},
                                                    {"BtnTienda", &menuini::BtnTienda},
                                                    {"CierraTienda", &menuini::CierraTienda},
                                                    {"BtnRate", &menuini::BtnRate},
                                                    {"BtnFacebook", &menuini::BtnFacebook},
                                                    {"BtnYoutube", &menuini::BtnYoutube},
                                                    {"BtnMasJuegos", &menuini::BtnMasJuegos}};
  return &table;
}

const engine::FieldTableBase* menuini::Fields() const {
  using M = menuini;
  using Reader = std::function<std::string(const M&)>;
  // Turns a pointer to one of the panel members into a reader of its active state. A panel that is
  // not wired reads as inactive, while its name field reads "null".
  const auto activo = [](engine::GameObject* M::*campo) {
    return Reader([campo](const M& m) { return engine::FieldText((m.*campo) && (m.*campo)->ActiveSelf()); });
  };
  static const engine::FieldTable<M> table{
      {"Loading", Reader([](const M& m) { return NombreDe(m.Loading); })},
      {"Loading.active", activo(&M::Loading)},
      {"PanelOpciones", Reader([](const M& m) { return NombreDe(m.PanelOpciones); })},
      {"PanelOpciones.active", activo(&M::PanelOpciones)},
      {"PanelOscuro", Reader([](const M& m) { return NombreDe(m.PanelOscuro); })},
      {"PanelOscuro.active", activo(&M::PanelOscuro)},
      {"PanelOscuro.color", Reader([](const M& m) {
         const engine::Image* image = m.PanelOscuro ? m.PanelOscuro->GetComponent<engine::Image>() : nullptr;
         return image ? engine::FieldText(image->color) : std::string("null");
       })},
      {"PanelTienda", Reader([](const M& m) { return NombreDe(m.PanelTienda); })},
      {"PanelTienda.active", activo(&M::PanelTienda)},
      {"Music", Reader([](const M& m) { return m.Music ? engine::FieldText(m.Music->IsOn()) : std::string("null"); })},
      {"MisMonedas", Reader([](const M& m) { return m.MisMonedas ? m.MisMonedas->text : std::string("null"); })},
      {"Monedas", &M::Monedas},
      {"Beep", Reader([](const M& m) { return m.Beep ? m.Beep->name : std::string("null"); })},
      {"cpanelOscuro", &M::cpanelOscuro},
      {"colorfinal", &M::colorfinal}};
  return &table;
}

void menuini::Start() {
  // A value stored with another type reads as absent, as everywhere in the store.
  const engine::PrefValue* guardadas = prefs().Find(claves::Monedas);
  // Only the log line depends on this test: an absent value is the normal first run and stays
  // silent, while a wrong type is reported. Both end with the starting amount below.
  if (guardadas && !std::holds_alternative<std::int32_t>(*guardadas)) {
    log().Write("Monedas: the stored value is not a whole number; " + std::to_string(kMonedasIniciales) +
                " is used");
  }
  Monedas = Monedero(prefs(), log()).Saldo(kMonedasIniciales);
  if (MisMonedas) MisMonedas->text = std::to_string(Monedas);

  for (engine::GameObject* o : {Loading, PanelOpciones, PanelOscuro}) {
    if (o) o->SetActive(false);
  }
  // The colour has to be taken before the dimmer is first shown, since Update overwrites the
  // image's colour and CierraPanel needs the original.
  if (const engine::Image* image = PanelOscuro ? PanelOscuro->GetComponent<engine::Image>() : nullptr) {
    cpanelOscuro = image->color;
  }
  colorfinal = {0.0f, 0.0f, 0.0f, 0.75f};

  const bool musica = prefs().GetInt(claves::Musica, 1) != 0;
  if (engine::GameObject* fondo = Find("MusicaFondo")) {
    // The source is muted directly because the switch below tells its listeners only on a change;
    // if it already shows the stored value, MusicaOn is not called.
    if (auto* source = fondo->GetComponent<engine::AudioSource>()) source->mute = !musica;
  }
  // Like a player's flip, setting the switch tells its listeners when it changes: the
  // switch's own look follows, and MusicaOn stores what it now shows.
  if (Music) Music->SetIsOn(musica);

  // A one-time request to arrive with the shop open. It is cleared before use so that the next
  // visit opens the bare menu, and it is handled last because the loop above hides the dimmer that
  // BtnTienda shows.
  if (prefs().GetInt(claves::Tienda, 0) == 1) {
    prefs().SetInt(claves::Tienda, 0);
    BtnTienda();
  }
}

void menuini::Update() {
  if (PanelOscuro && PanelOscuro->ActiveSelf()) {
    if (auto* image = PanelOscuro->GetComponent<engine::Image>()) {
      // The blend starts from the current colour, not from the saved one, so each frame covers a
      // share of what is left.
      image->color = engine::Color::Lerp(image->color, colorfinal, time().DeltaTime() * kVelocidadOscuro);
    }
  }

  // One release of the key does one thing, in this order: close the options, close the shop, step
  // the backups panel back, quit.
  if (input().KeyUp(engine::Key::Escape)) {
    if (PanelOpciones && PanelOpciones->ActiveSelf()) {
      CierraOpciones();
    } else if (PanelTienda && PanelTienda->ActiveSelf()) {
      CierraTienda();
    } else if (auto* copias = static_cast<CopiasPartida*>(engine().FindBehaviour("CopiasPartida"));
               copias && copias->Atras()) {
      // The backups panel steps back; the game quits only from the bare menu.
    } else {
      engine().Quit();
    }
  }
}

void menuini::SoloBeep() {
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (source && source->Enabled()) source->PlayOneShot(Beep);
}

void menuini::MusicaOn() {
  // A switch that is not wired counts as off, so 0 is stored and the music is muted.
  const bool on = Music && Music->IsOn();
  prefs().SetInt(claves::Musica, on ? 1 : 0);
  prefs().Save();
  if (engine::GameObject* fondo = Find("MusicaFondo")) {
    if (auto* source = fondo->GetComponent<engine::AudioSource>()) source->mute = !on;
  }
}

void menuini::BtnJugar() {
  // Stores the amount that Start read, so a first run leaves the menu with 5002 coins really in
  // the store.
  Monedero(prefs(), log()).Pon(Monedas);
  prefs().Save();
  SoloBeep();
  MusicaOn();
  if (Loading) Loading->SetActive(true);
  // Only the presence of the key matters, not its value: with it the main room opens, without it
  // the creature selection.
  LoadScene(prefs().HasKey(claves::Nacimiento) ? salas::Escena("principal") : salas::Escena("seleccionaCriatura"));
}

void menuini::BtnOpciones() {
  SoloBeep();
  if (PanelOpciones) PanelOpciones->SetActive(true);
  if (PanelOscuro) PanelOscuro->SetActive(true);
}

void menuini::CierraOpciones() {
  SoloBeep();
  CierraPanel(PanelOpciones);
}

void menuini::BtnTienda() {
  SoloBeep();
  if (PanelTienda) PanelTienda->SetActive(true);
  if (PanelOscuro) PanelOscuro->SetActive(true);
}

void menuini::CierraTienda() {
  SoloBeep();
  CierraPanel(PanelTienda);
}

// Shared by both panels. Hiding the dimmer also stops its fade, since Update skips it while
// inactive. Without a dimmer, only the panel is closed.
void menuini::CierraPanel(engine::GameObject* panel) {
  if (panel) panel->SetActive(false);
  if (!PanelOscuro) return;
  PanelOscuro->SetActive(false);
  // The next opening fades again from the wired colour.
  if (auto* image = PanelOscuro->GetComponent<engine::Image>()) image->color = cpanelOscuro;
}

void menuini::BtnRate() {
  SoloBeep();
  Abre("market://details?id=" + Escapa(engine().settings().Get(ajustes::kAppPackageId)));
}

void menuini::BtnFacebook() {
  SoloBeep();
  Abre("fb://page/" + Escapa(engine().settings().Get(ajustes::kSocialPageId)));
}

void menuini::BtnYoutube() {
  SoloBeep();
  // The click has already sounded by now, so a refused host still answers the press, with a log
  // line in place of the link.
  const std::optional<std::string> host = Host(ajustes::kVideoHost);
  if (!host) return;
  Abre("https://" + *host + "/user/" + Escapa(engine().settings().Get(ajustes::kVideoChannel)));
}

void menuini::BtnMasJuegos() {
  SoloBeep();
  const std::optional<std::string> host = Host(ajustes::kStoreHost);
  if (!host) return;
  Abre("https://" + *host + "/store/apps/dev?id=" + Escapa(engine().settings().Get(ajustes::kDeveloperId)));
}

void menuini::Abre(const std::string& url) { engine().urlOpener().Open(url); }

// A host cannot go through Escapa, which would turn the ':' before a port into "%3A". It is
// checked instead and returned unchanged; on nullopt the caller opens nothing.
std::optional<std::string> menuini::Host(std::string_view setting) {
  const std::string& host = engine().settings().Get(setting);
  if (EsHostSimple(host)) return host;
  log().Write("menuini: the setting " + std::string(setting) + " (\"" + host +
              "\") is not a plain host name; the link is not opened");
  return std::nullopt;
}
