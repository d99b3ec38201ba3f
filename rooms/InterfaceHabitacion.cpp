#include "rooms/InterfaceHabitacion.h"

#include "core/ClavesGuardadas.h"
#include "core/Necesidades.h"
#include "core/bixoprincipal.h"
#include "engine/Engine.h"
#include "engine/Image.h"

namespace {
constexpr float kFundido = 5.0f;
constexpr engine::Color kOscuroFinal{0.0f, 0.0f, 0.0f, 0.75f};
}  // namespace

const engine::MessageTableBase* InterfaceHabitacion::Messages() const {
  static const engine::MessageTable<InterfaceHabitacion> table{{"soloBeep", &InterfaceHabitacion::soloBeep},
                                                               {"BotonSalir", &InterfaceHabitacion::BotonSalir}};
  return &table;
}

const engine::FieldTableBase* InterfaceHabitacion::Fields() const {
  using T = InterfaceHabitacion;
  static const engine::FieldTable<T> table{{"PanelOscuro.active", [](const T& t) {
                                              return engine::FieldText(t.PanelOscuro != nullptr &&
                                                                       t.PanelOscuro->ActiveSelf());
                                            }}};
  return &table;
}

void InterfaceHabitacion::Start() {
  if (engine::GameObject* musica = Find("Musica")) {
    if (auto* source = musica->GetComponent<engine::AudioSource>()) source->mute = prefs().GetInt(claves::Musica, 1) == 0;
  }
  if (PanelOscuro) PanelOscuro->SetActive(false);
}

void InterfaceHabitacion::Update() {
  if (PanelOscuro && PanelOscuro->ActiveSelf()) {
    if (auto* image = PanelOscuro->GetComponent<engine::Image>()) {
      image->color = engine::Color::Lerp(image->color, kOscuroFinal, time().DeltaTime() * kFundido);
    }
  }
  if (input().KeyUp(engine::Key::Escape)) BotonSalir();
}

void InterfaceHabitacion::soloBeep() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && source->Enabled()) {
    source->PlayOneShot(Beep);
  }
}

void InterfaceHabitacion::OnSuspend() {
  Necesidades(prefs(), log()).Pon(Necesidad::Suenio, bixoprincipal::Suenio, Guardado::ConLaSala);
}

void InterfaceHabitacion::BotonSalir() {
  Necesidades(prefs(), log()).Pon(Necesidad::Suenio, bixoprincipal::Suenio, Guardado::Ahora);
  soloBeep();
  if (PanelOscuro) PanelOscuro->SetActive(true);
  LoadScene("principal");
}
