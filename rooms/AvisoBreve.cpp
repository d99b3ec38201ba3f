#include "rooms/AvisoBreve.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

const engine::FieldTableBase* AvisoBreve::Fields() const {
  using T = AvisoBreve;
  static const engine::FieldTable<T> table{{"Texto", [](const T& t) { return t.Muestra(); }}};
  return &table;
}

void AvisoBreve::Start() {
  if (desde_ < 0.0 && Panel) Panel->SetActive(false);
}

void AvisoBreve::Update() {
  if (desde_ < 0.0 || time().RealTime() - desde_ < Segundos) return;
  desde_ = -1.0;
  if (Panel) Panel->SetActive(false);
}

void AvisoBreve::Di(const std::string& texto) {
  if (Texto) Texto->text = texto;
  if (Panel) Panel->SetActive(true);
  desde_ = time().RealTime();
  log().Trace("Aviso: " + texto);
}

std::string AvisoBreve::Muestra() const {
  if (desde_ < 0.0 || !Texto) return {};
  return Texto->text;
}
