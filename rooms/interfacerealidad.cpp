#include "rooms/interfacerealidad.h"

#include "core/Salas.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

const engine::MessageTableBase* interfacerealidad::Messages() const {
  static const engine::MessageTable<interfacerealidad> table{
      {"soloBeep", &interfacerealidad::soloBeep},
      {"BotonSalir", &interfacerealidad::BotonSalir},
  };
  return &table;
}

const engine::FieldTableBase* interfacerealidad::Fields() const {
  using T = interfacerealidad;
  static const engine::FieldTable<T> table{
      {"PanelOscuro.active", [](const T& t) { return engine::FieldText(t.PanelOscuro && t.PanelOscuro->ActiveSelf()); }},
  };
  return &table;
}

void interfacerealidad::Update() {
  if (PanelOscuro && PanelOscuro->ActiveInHierarchy()) {
    if (auto* image = PanelOscuro->GetComponent<engine::Image>()) {
      image->color = engine::Color::Lerp(image->color, colorfinal, time().DeltaTime() * 5.0f);
    }
  }
  if (input().KeyUp(engine::Key::Escape)) BotonSalir();
}

void interfacerealidad::soloBeep() {
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (source && source->Enabled() && Beep) source->PlayOneShot(Beep);
}

void interfacerealidad::BotonSalir() {
  SendMessageTo("PlanoFondo", "ApagaCamara");
  soloBeep();
  if (PanelOscuro) PanelOscuro->SetActive(true);
  LoadScene(salas::Escena("principal"));
}
