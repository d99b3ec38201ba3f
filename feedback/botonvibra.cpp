#include "feedback/botonvibra.h"

#include "engine/Engine.h"

const engine::FieldTableBase* botonvibra::Fields() const {
  static const engine::FieldTable<botonvibra> table{
      {"hincha", &botonvibra::hincha},
      {"Cantidad", &botonvibra::Cantidad},
      {"Escala", std::function<std::string(const botonvibra&)>(
                     [](const botonvibra& b) { return engine::FieldText(b.transform().LocalScale()); })}};
  return &table;
}

void botonvibra::Start() { Btn = &transform(); }

void botonvibra::Update() {
  if (!Btn) return;
  const float step = time().DeltaTime() * 3.6f / (Cantidad * 20.0f);
  glm::vec3 scale = Btn->LocalScale();
  if (!hincha) {
    scale *= 1.0f - step;
    if (scale.x < 1.0f) hincha = true;
  }
  if (hincha) {
    scale *= 1.0f + step;
    if (scale.x > Cantidad) hincha = false;
  }
  Btn->SetLocalScale(scale);
}
