#include "rooms/botonesponjalimp.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/RectTransform.h"

const engine::MessageTableBase* botonesponjalimp::Messages() const {
  static const engine::MessageTable<botonesponjalimp> table{{"BotonPulsado", &botonesponjalimp::BotonPulsado},
                                                            {"SoltamosBoton", &botonesponjalimp::SoltamosBoton}};
  return &table;
}

const engine::FieldTableBase* botonesponjalimp::Fields() const {
  using T = botonesponjalimp;
  static const engine::FieldTable<T> table{{"Pillada", &T::Pillada},
                                           {"PosOrig", &T::PosOrig},
                                           {"Posicion", [](const T& t) { return engine::FieldText(t.EnPantalla()); }}};
  return &table;
}

// The button's pivot in screen pixels; its rect hangs from the screen's bottom-left corner.
glm::vec3 botonesponjalimp::EnPantalla() const {
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return transform().LocalPosition();
  const glm::vec2 size = rect->Rect().Size();
  const glm::vec2 p = rect->Rect().min + size * rect->pivot;
  return {p, transform().LocalPosition().z};
}

void botonesponjalimp::Coloca(glm::vec3 pixeles) {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) {
    transform().SetLocalPosition(pixeles);
    return;
  }
  // Screen pixels, counted in layout pixels from the layout area's bottom-left corner; on a
  // turned screen the soap hangs from its landscape anchor, and its shift is added back.
  const engine::UiLayout layout = engine().uiLayout();
  glm::vec2 desde{0.0f};
  if (layout.landscape && rect->landscape) {
    desde = rect->landscape->anchor * layout.area.Size() / layout.scale + rect->landscape->shift;
  } else {
    rect->anchor = {0.0f, 0.0f};
  }
  transform().SetLocalPosition({(pixeles.x - layout.area.min.x) / layout.scale - desde.x,
                                (pixeles.y - layout.area.min.y) / layout.scale - desde.y, pixeles.z});
}

void botonesponjalimp::Start() { PosOrig = EnPantalla(); }

void botonesponjalimp::Update() {
  if (!Pillada) return;
  const glm::vec2 p = input().PointerPosition();
  Coloca({p, transform().LocalPosition().z});
}

bool botonesponjalimp::OnPointerDown(const engine::PointerEvent&) {
  BotonPulsado();
  return true;
}

bool botonesponjalimp::OnPointerUp(const engine::PointerEvent&) {
  SoltamosBoton();
  return true;
}

void botonesponjalimp::BotonPulsado() { Pillada = true; }

void botonesponjalimp::SoltamosBoton() {
  if (!Pillada) return;
  Pillada = false;
  Coloca(PosOrig);
}
