#include "feedback/PointerListener.h"

#include "engine/Engine.h"

const engine::FieldTableBase* PointerListener::Fields() const {
  static const engine::FieldTable<PointerListener> table{{"Tamini", &PointerListener::Tamini},
                                                         {"Pisado", &PointerListener::Pisado},
                                                         {"Soltado", &PointerListener::Soltado},
                                                         {"_pressed", &PointerListener::_pressed}};
  return &table;
}

void PointerListener::Start() { Tamini = transform().LocalScale(); }

bool PointerListener::OnPointerDown(const engine::PointerEvent&) {
  _pressed = true;
  transform().SetLocalScale(transform().LocalScale() * 0.9f);
  Pisado = true;
  // The press still belongs to the button itself.
  return false;
}

bool PointerListener::OnPointerUp(const engine::PointerEvent&) {
  Soltado = true;
  _pressed = false;
  return false;
}

void PointerListener::Update() {
  if (!_pressed && !Soltado) return;
  glm::vec3 scale = transform().LocalScale();
  if (scale.x < Tamini.x && Soltado) {
    scale *= 1.0f + 2.0f * time().DeltaTime();
    transform().SetLocalScale(scale);
    // The fixed 1, not the start scale: a button that starts below 1 keeps its flags.
    if (scale.x > 1.0f) {
      transform().SetLocalScale(Tamini);
      Pisado = false;
      Soltado = false;
    }
  }
}
