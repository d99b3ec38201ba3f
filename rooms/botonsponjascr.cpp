#include "rooms/botonsponjascr.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Salas.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "rooms/AvisoBreve.h"
#include "rooms/TexturaPantalla.h"
#include "rooms/animagrifo.h"
#include "rooms/botonesponjalimp.h"

namespace {

constexpr std::string_view kNivelAgua = "NivelAgua";
constexpr std::string_view kCriatura = salas::SalaDe("bathroom").criatura;
constexpr float kDistanciaRayo = 50.0f;
constexpr float kRitmo = 15.0f;       // bar points per second of contact
constexpr float kDesague = 0.003f;    // water height lost per second of drying
constexpr double kVacio = -0.009;     // the empty tub's water height
constexpr double kSentado = 0.006;    // above this the creature sits in the water
constexpr float kSinInclinar = 0.01f; // below this the water does not tilt

std::string Numero(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

const engine::MessageTableBase* botonsponjascr::Messages() const {
  static const engine::MessageTable<botonsponjascr> table{{"Salir", &botonsponjascr::Salir},
                                                          {"NivelaAgua", &botonsponjascr::NivelaAgua}};
  return &table;
}

const engine::FieldTableBase* botonsponjascr::Fields() const {
  using T = botonsponjascr;
  static const engine::FieldTable<T> table{
      {"scrfactor", &T::scrfactor},
      {"Pillada", &T::Pillada},
      {"PilladaT", &T::PilladaT},
      {"PosOrig", [](const T& t) { return engine::FieldText(glm::vec3(t.PosOrig, 0.0f)); }},
      {"PosOrigT", [](const T& t) { return engine::FieldText(glm::vec3(t.PosOrigT, 0.0f)); }},
      {"Limpio", &T::Limpio},
      {"Secado", &T::Secado},
      {"SonidoFinal", &T::SonidoFinal},
      {"Lavado", &T::Lavado},
      {"Toalla.enabled", [](const T& t) { return engine::FieldText(t.Toalla != nullptr && t.Toalla->Enabled()); }},
      {"Esponja.enabled", [](const T& t) {
         const TexturaPantalla* e = t.Esponja();
         return engine::FieldText(e != nullptr && e->Enabled());
       }},
      {"Espuma", [](const T& t) { return engine::FieldText(t.Particulas != nullptr && t.Particulas->Emitting()); }},
      {"Agua.rotation", [](const T& t) {
         return t.Agua ? engine::FieldText(t.Agua->transform().Rotation()) : std::string("null");
       }},
      {"Altura", [](const T& t) { return engine::FieldText(t.Altura()); }},
      {"Llenado", [](const T& t) { return std::to_string(static_cast<int>(std::floor(t.Llenado()))); }}};
  return &table;
}

TexturaPantalla* botonsponjascr::Esponja() const { return gameObject().GetComponent<TexturaPantalla>(); }

engine::Transform* botonsponjascr::Nivel() const {
  engine::GameObject* o = Find(kNivelAgua);
  return o ? &o->transform() : nullptr;
}

float botonsponjascr::Altura() const {
  const engine::Transform* nivel = Nivel();
  return nivel ? nivel->Position().y : static_cast<float>(kVacio);
}

void botonsponjascr::Pon(std::string_view parametro, bool valor) const {
  if (animator) animator->SetBool(parametro, valor);
}

bool botonsponjascr::Tiene(std::string_view parametro) const { return animator && animator->GetBool(parametro); }

bool botonsponjascr::TinaLlena() const { return !Grifo || Altura() >= Grifo->nivelAgua; }

float botonsponjascr::Llenado() const {
  if (!Grifo || Grifo->nivelAgua <= static_cast<float>(kVacio)) return 100.0f;
  const float f = (Altura() - static_cast<float>(kVacio)) / (Grifo->nivelAgua - static_cast<float>(kVacio));
  return std::clamp(f * 100.0f, 0.0f, 100.0f);
}

void botonsponjascr::Explica(const std::string& texto) const {
  if (Aviso) Aviso->Di(texto);
}

std::string botonsponjascr::QueSigue() const {
  if (Grifo && Grifo->abierto) return "Espera a que se llene la bañera";
  const TexturaPantalla* esponja = Esponja();
  if (!esponja || !esponja->Enabled() || (Limpio < 100.0f && !TinaLlena())) return "Primero llena la bañera: toca el grifo";
  if (Limpio < 100.0f) return "Frota a tu mascota con la esponja";
  if (!Lavado) return "Ahora sécala con la toalla";
  return "¡Ya está limpia!";
}

void botonsponjascr::Espuma(bool emitir) const {
  if (Particulas) Particulas->SetEmission(emitir);
}

void botonsponjascr::Suena() const {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(LLeno);
}

// ---------------------------------------------------------------------------------------
// Start: the sponge and the towel at the left edge, scaled for the screen's density.

void botonsponjascr::Start() {
  const float d = input().Dpi();
  log().Trace("Res: " + Numero(d));
  if (d != 0.0f) scrfactor = (d + d) / 288.0f;
  if (d < 144.0f || !std::isfinite(scrfactor)) scrfactor = 1.0f;
  scrfactor = std::floor(scrfactor);
  ColocaEnCasa();
  if (engine::GameObject* musica = Find("Musica")) {
    if (auto* source = musica->GetComponent<engine::AudioSource>()) source->mute = prefs().GetInt(claves::Musica, 1) == 0;
  }
}

// ---------------------------------------------------------------------------------------
// Every frame

void botonsponjascr::NivelaAgua() {
  if (!Agua) return;
  const glm::vec3 a = input().Acceleration();
  const glm::vec3 v{-a.y, a.x, a.z};
  glm::quat q = glm::length(v) > 0.0f ? engine::LookRotation(v, {0.0f, 1.0f, 0.0f}) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  float qy = std::clamp(q.y, -0.2f, 0.2f);
  if (Altura() < kSinInclinar) qy = 0.0f;
  glm::quat giro(q.w, 0.0f, qy, 0.0f);
  // Low water with the phone lying flat leaves nothing of the turn: the surface stays level.
  if (glm::length(giro) < 1e-6f) giro = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // Its own rotation: the scene may hang the surface from a turned parent.
  Agua->transform().SetLocalRotation(giro);
}

void botonsponjascr::ColocaEnCasa() {
  const int ancho = input().ScreenWidth();
  const int alto = input().ScreenHeight();
  // From the layout area's top-left corner: below a notch and the banner, so the room's own
  // buttons there never sit on the sponge. With neither, the area is the whole screen.
  const engine::RectTransform::ScreenRect area = engine().uiLayout().area;
  areaCasa_ = {area.min, area.max};
  const float x = static_cast<float>(-(ancho / 2)) + area.min.x;
  const float arriba = static_cast<float>(alto / 2) - (static_cast<float>(alto) - area.max.y);
  TexturaPantalla::Inset esponja{x, 0.0f, 128.0f * scrfactor, 58.0f * scrfactor};
  esponja.y = arriba - esponja.height - 120.0f * scrfactor;
  TexturaPantalla::Inset toalla{x, 0.0f, 128.0f * scrfactor, 80.0f * scrfactor};
  toalla.y = arriba - toalla.height - 170.0f * scrfactor;
  // The density sets their size, the UI scale sets "Volver"'s: where a low density leaves the
  // sponge over the button (a large window that reads as a desktop screen), both come down
  // together to just under it, so a press on the sponge is never one on the way out.
  if (const engine::GameObject* volver = Find("BotonVolver")) {
    if (const auto* rt = volver->GetComponent<engine::RectTransform>()) {
      const float debajo = rt->Rect().min.y - static_cast<float>(alto / 2);
      const float baja = std::max(0.0f, esponja.y + esponja.height - debajo);
      esponja.y -= baja;
      toalla.y -= baja;
    }
  }
  if (TexturaPantalla* e = Esponja()) e->SetPixelInset(esponja);
  if (Toalla) Toalla->SetPixelInset(toalla);
  PosOrig = {esponja.x, esponja.y};
  PosOrigT = {toalla.x, toalla.y};
}

void botonsponjascr::Update() {
  if (input().KeyUp(engine::Key::Escape)) {
    Salir();
    return;
  }
  // A banner that came or went (or a turned screen) moves the homes with the layout, but never
  // from under a finger.
  if (!Pillada && !PilladaT) {
    const engine::RectTransform::ScreenRect area = engine().uiLayout().area;
    if (glm::vec4(area.min, area.max) != areaCasa_) ColocaEnCasa();
  }
  NivelaAgua();

  // The creature's pose follows the water: braced while it rises from empty, seated once it
  // is in the water, unless it is begging to be dried.
  if (std::floor(Altura()) == 0.0f && !Tiene("Punch") && !Tiene("Suplica")) {
    Pon("SeLame", false);
    Pon("DePie", false);
    Pon("Sentado", false);
    Pon("Punch", true);
  }
  if (static_cast<double>(Altura()) > kSentado && Tiene("Punch")) {
    Pon("Sentado", true);
    Pon("Punch", false);
  }

  // The soap is a toy: let go, it says what the bath needs next.
  if (Jabon) {
    if (jabonPillado_ && !Jabon->Pillada) Explica("El jabón es para jugar. " + QueSigue());
    jabonPillado_ = Jabon->Pillada;
  }

  TexturaPantalla* esponja = Esponja();
  if (!esponja || !esponja->Enabled()) return;

  const engine::Input& in = input();
  const glm::vec2 p = in.PointerPosition();
  // The sponge and the towel are held by the press itself: they are widgets the player
  // drags, so a press that went down on them is exactly the one to follow.
  if (in.PointerDown() && esponja->HitTest(p)) {
    Pillada = true;
    tocada_ = false;
    // Without a full tub the sponge only plays: the scrub done so far stays as it was.
    sinAgua_ = !TinaLlena();
    if (sinAgua_) {
      Explica("Primero llena la bañera: toca el grifo");
    } else {
      Limpio = 0.0f;
      Lavado = false;  // a new scrub: the bath it starts may be counted
    }
    if (animator) animator->CrossFade("RWide_Hurt", 0.1f);
  }
  if (in.PointerDown() && Toalla && Toalla->HitTest(p)) {
    PilladaT = true;
    tocada_ = false;
    // Drying counts only after a whole scrub.
    antesDeTiempo_ = Limpio < 100.0f;
    if (antesDeTiempo_) {
      Explica("Primero frota con la esponja hasta llenar la barra");
    } else {
      Secado = 0.0f;
    }
  }
  if (in.PointerUp()) {
    if (Pillada) {
      Pillada = false;
      Espuma(false);
      Pon("SeLame", false);
      Pon("DePie", true);
      Pon("Sentado", false);
      // Said again as it is let go: a long stroke that counted nothing outlasts the first word.
      if (sinAgua_) {
        Explica("Primero llena la bañera: toca el grifo");
      } else if (Limpio < 100.0f) {
        Limpio = 0.0f;
        Explica(tocada_ ? "Frota sin soltar hasta que la barra llegue a 100"
                        : "Pasa la esponja por encima de tu mascota");
      }
      sinAgua_ = false;
      SonidoFinal = false;
      log().Trace("Suelto esponja");
      Devuelve(*esponja, PosOrig);
    }
    if (PilladaT) {
      if (Toalla) Devuelve(*Toalla, PosOrigT);
      PilladaT = false;
      if (antesDeTiempo_) {
        Explica("Primero frota con la esponja hasta llenar la barra");
      } else if (Secado < 100.0f) {
        Secado = 0.0f;
        Explica(tocada_ ? "Seca sin soltar hasta que la barra llegue a 100"
                        : "Pasa la toalla por encima de tu mascota");
      }
      antesDeTiempo_ = false;
      SonidoFinal = false;
      Pon("SeLame", false);
      Pon("DePie", true);
      Pon("Sentado", false);
    }
  }
  if (Pillada) Centra(*esponja, p);
  if (PilladaT && Toalla) Centra(*Toalla, p);
  if (!Pillada && !PilladaT) return;

  log().Trace("Mouse is down");
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const auto hit = engine().physics().Raycast(camera->ScreenPointToRay(p), kDistanciaRayo);
  if (!hit) return;
  const std::string& nombre = hit->gameObject().Name();
  log().Trace(nombre);
  if (nombre != kCriatura) {
    Espuma(false);
    return;
  }

  const float dt = time().DeltaTime();
  tocada_ = true;
  if (!Tiene("Suplica")) {
    Pon("SeLame", true);
    Pon("Sentado", true);
    Pon("DePie", false);
  }
  if (Pillada && !sinAgua_) {
    if (Particulas) {
      Particulas->gameObject().SetActive(true);
      // The foam gathers where the sponge touches, just in front of the skin.
      Particulas->transform().SetPosition(hit->point - camera->transform().Forward() * 0.3f);
    }
    Espuma(true);
    Limpio += kRitmo * dt;
    if (Limpio > 100.0f) {
      Limpio = 100.0f;
      if (!SonidoFinal) {
        SonidoFinal = true;
        Suena();
        Pon("SeLame", false);
        Pon("DePie", true);
        if (Toalla) Toalla->SetEnabled(true);
      }
    }
  }
  if (PilladaT && !antesDeTiempo_) {
    Secado += kRitmo * dt;
    if (engine::Transform* nivel = Nivel(); nivel && static_cast<double>(nivel->Position().y) > kVacio) {
      glm::vec3 n = nivel->Position();
      n.y -= kDesague * dt;
      nivel->SetPosition(n);
    }
    if (Secado > 20.0f && !Tiene("Suplica")) {
      Pon("Suplica", true);
      Pon("SeLame", false);
      Pon("DePie", false);
      Pon("Sentado", false);
      Pon("Punch", false);
      log().Trace("Suplica ...");
    }
    if (Secado > 90.0f && Tiene("Suplica")) {
      Pon("Suplica", false);
      Pon("SeLame", false);
      Pon("DePie", false);
      Pon("Sentado", false);
    }
    if (Secado > 100.0f) {
      Secado = 100.0f;
      if (!SonidoFinal) {
        SonidoFinal = true;
        Suena();
      }
      Pon("SeLame", false);
      Pon("DePie", true);
      // One bath, one full wash, however long the towel stays on the creature after it.
      if (!Lavado) {
        Lavado = true;
        engine().SendMessage(kCriatura, "BanioTotal", {}, true);
      }
    }
  }
}

void botonsponjascr::Centra(TexturaPantalla& widget, glm::vec2 p) const {
  TexturaPantalla::Inset i = widget.pixelInset();
  i.x = p.x - static_cast<float>(input().ScreenWidth() / 2) - i.width / 2.0f;
  i.y = p.y - static_cast<float>(input().ScreenHeight() / 2) - i.height / 2.0f;
  widget.SetPixelInset(i);
}

void botonsponjascr::Devuelve(TexturaPantalla& widget, glm::vec2 home) const {
  TexturaPantalla::Inset i = widget.pixelInset();
  i.x = home.x;
  i.y = home.y;
  widget.SetPixelInset(i);
}

// ---------------------------------------------------------------------------------------
// The progress bar

void botonsponjascr::OnGUI() {
  engine::Gui& gui = engine().gui();
  gui.style = BoxSkin;
  gui.style.fontSize = static_cast<int>(34.0f * scrfactor);
  const float w = 250.0f * scrfactor;
  // Over the layout area's top, clear of the banner and the notch, centred in its column.
  const engine::GuiRect area = engine().uiLayout().AreaGui();
  const engine::GuiRect barra{std::floor(area.x + area.width / 2.0f) - w / 2.0f, area.y + 70.0f * scrfactor, w,
                              40.0f * scrfactor};
  const auto dibuja = [&](float valor) {
    gui.DrawTexture({barra.x, barra.y, w * valor / 100.0f, barra.height}, progressBarFull);
    gui.Box(barra, std::to_string(static_cast<int>(std::floor(valor))));
  };
  // The tub filling shows on the same bar: it takes a while, and the sponge waits for it.
  if (Grifo && Grifo->abierto && !Pillada && !PilladaT) {
    dibuja(Llenado());
    return;
  }
  if (Pillada || (Limpio == 100.0f && !PilladaT)) dibuja(Limpio);
  if (PilladaT) dibuja(Secado);
}

void botonsponjascr::Salir() {
  if (Loading) Loading->SetActive(true);
  Suena();
  LoadScene(salas::Escena("principal"));
}
