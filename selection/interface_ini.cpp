#include "selection/interface_ini.h"

#include <algorithm>
#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/NameText.h"
#include "engine/RectTransform.h"
#include "engine/UiWidgets.h"

namespace {

constexpr float kFactorPanel = 10.0f;  // per second, for both slides

std::string NombreDe(const engine::Component* c) { return c ? c->gameObject().Name() : std::string("null"); }

template <class T>
std::string NombreDe(const std::shared_ptr<T>& p) {
  return p ? p->name : std::string("null");
}

}  // namespace

std::span<const engine::SentMessage> interface_ini::SentMessages() const {
  static constexpr engine::SentMessage kSent[] = {{"Gatito", "Despegar"}, {"Gatito", "GrabaYSale"}};
  return kSent;
}

const engine::MessageTableBase* interface_ini::Messages() const {
  static const engine::MessageTable<interface_ini> table{
      {"SoloBeep", &interface_ini::SoloBeep},
      {"MuestraPanel", &interface_ini::MuestraPanel},
      {"CancelaPanel", &interface_ini::CancelaPanel},
      {"OcultaPanel", &interface_ini::OcultaPanel},
  };
  return &table;
}

const engine::FieldTableBase* interface_ini::Fields() const {
  using I = interface_ini;
  static const engine::FieldTable<I> table{
      {"PanelNombre", [](const I& i) { return NombreDe(i.PanelNombre); }},
      {"Beep", [](const I& i) { return NombreDe(i.Beep); }},
      {"CancelBeep", [](const I& i) { return NombreDe(i.CancelBeep); }},
      {"AdoptaBeep", [](const I& i) { return NombreDe(i.AdoptaBeep); }},
      {"Abre", &I::Abre},
      {"Cierra", &I::Cierra},
      {"PosIni", &I::PosIni},
      {"PosFin", &I::PosFin},
      {"Oks", &I::Oks},
      {"Nombre", [](const I& i) { return i.Nombre ? i.Nombre->text : std::string("null"); }},
      {"AvisoNombre.active", [](const I& i) { return engine::FieldText(i.AvisoNombre && i.AvisoNombre->ActiveSelf()); }},
      // Where the panel is now.
      {"PanelNombre.position",
       [](const I& i) {
         return i.PanelNombre ? engine::FieldText(i.PanelNombre->transform().LocalPosition()) : std::string("null");
       }},
  };
  return &table;
}

float interface_ini::Aparcado() const {
  if (!PanelNombre || PanelNombre->SizeNow().x <= 0.0f) return kFuera;
  const engine::RectTransform::ScreenRect r = PanelNombre->Rect();
  const float porUnidad = r.Size().x / PanelNombre->SizeNow().x;  // screen pixels per panel unit
  if (porUnidad <= 0.0f) return kFuera;
  const float centroEnCero = r.Center().x - PanelNombre->transform().LocalPosition().x * porUnidad;
  const float ancho = static_cast<float>(input().ScreenWidth());
  return std::max(kFuera, (ancho - centroEnCero) / porUnidad + PanelNombre->SizeNow().x * 0.5f + 10.0f);
}

void interface_ini::Start() {
  if (PanelNombre) {
    const glm::vec3 p = PanelNombre->transform().LocalPosition();
    fuera_ = Aparcado();
    PanelNombre->transform().SetLocalPosition({fuera_, p.y, p.z});
    PosIni = {fuera_, p.y, p.z};
    PosFin = {0.0f, p.y, p.z};
  }
  if (engine::GameObject* musica = Find("Musica")) {
    if (auto* source = musica->GetComponent<engine::AudioSource>()) {
      source->mute = prefs().HasKey(claves::Musica) && prefs().GetInt(claves::Musica) == 0;
    }
  }
}

void interface_ini::Update() {
  if (AvisoNombre && AvisoNombre->ActiveSelf() && Nombre && !engine::CleanName(Nombre->text).empty()) {
    AvisoNombre->SetActive(false);
  }
  if (!PanelNombre) return;
  engine::Transform& panel = PanelNombre->transform();
  // A long frame must not carry the panel past where it is going.
  const float t = std::clamp(kFactorPanel * time().DeltaTime(), 0.0f, 1.0f);
  const bool aparcado = !Abre && !Cierra && panel.LocalPosition().x >= fuera_;
  // A screen that turned or grew moves the parking place, also for a slide-out under way.
  fuera_ = Aparcado();
  PosIni.x = fuera_;
  if (aparcado) panel.SetLocalPosition({fuera_, panel.LocalPosition().y, panel.LocalPosition().z});
  if (Abre) {
    panel.SetLocalPosition(glm::mix(panel.LocalPosition(), PosFin, t));
    if (panel.LocalPosition().x < kDentroBajo) {
      Termina();
      panel.SetLocalPosition({0.0f, PosFin.y, PosFin.z});
    }
  }
  if (Cierra) {
    panel.SetLocalPosition(glm::mix(panel.LocalPosition(), PosIni, t));
    if (panel.LocalPosition().x > fuera_ - (kFuera - kFueraSobre)) {
      Termina();
      panel.SetLocalPosition({fuera_, PosIni.y, PosIni.z});
      if (Velo) Velo->gameObject().SetActive(false);
      if (Oks) engine().SendMessage("Gatito", "GrabaYSale", Nombre ? Nombre->text : std::string(), true);
    }
  }
  if (Velo) {
    const float dentro = std::clamp(1.0f - panel.LocalPosition().x / fuera_, 0.0f, 1.0f);
    Velo->color.a = kVeloOpaco * dentro;
  }
}

void interface_ini::SueltaCampo() {
  // A closing panel takes the typing focus (and its caret) with it.
  if (Nombre && engine().eventSystem().Focused() == &Nombre->gameObject()) engine().eventSystem().Focus(nullptr);
}

void interface_ini::Termina() {
  PosFin.x = 0.0f;
  Abre = false;
  Cierra = false;
  PosIni.x = fuera_;
}

void interface_ini::SoloBeep() { Suena(Beep); }

void interface_ini::CancelaVuelo() {
  // Only a confirm's slide-out has the candidate in the air.
  if (Cierra && Oks) engine().SendMessage("Gatito", "Aterriza", {}, true);
}

void interface_ini::MuestraPanel() {
  // The last command wins whole: a confirm on its way out loses its hand-over and its flight.
  CancelaVuelo();
  if (PanelNombre) PanelNombre->transform().SetLocalPosition(PosIni);
  if (Velo) Velo->gameObject().SetActive(true);
  // The last command wins: with both slides running the panel would stop half-way for good.
  Cierra = false;
  Abre = true;
  SoloBeep();
}

void interface_ini::CancelaPanel() {
  CancelaVuelo();
  // A close pressed during the slide-in ends it, or the slide-in would cancel the close.
  Abre = false;
  Cierra = true;
  if (PanelNombre) PanelNombre->transform().SetLocalPosition(PosFin);
  Oks = false;
  SueltaCampo();
  Suena(CancelBeep);
}

void interface_ini::OcultaPanel() {
  // A pet is adopted with a name: a blank one (spaces, control characters) says so and waits.
  if (Nombre && engine::CleanName(Nombre->text).empty()) {
    Suena(CancelBeep);
    if (AvisoNombre) AvisoNombre->SetActive(true);
    engine().eventSystem().Focus(&Nombre->gameObject());
    return;
  }
  if (AvisoNombre) AvisoNombre->SetActive(false);
  Suena(AdoptaBeep);
  Abre = false;  // as in CancelaPanel: the slide-out must run, or the name is never handed over
  Cierra = true;
  if (PanelNombre) PanelNombre->transform().SetLocalPosition(PosFin);
  Oks = true;
  SueltaCampo();
  engine().SendMessage("Gatito", "Despegar", {}, true);
}

void interface_ini::Suena(const std::shared_ptr<const engine::AudioClip>& clip) const {
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (source && source->Enabled()) source->PlayOneShot(clip);
}
