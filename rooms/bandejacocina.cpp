#include "rooms/bandejacocina.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace {
constexpr float kLimiteArrastre = 5.0f;  // units, while the finger drags
constexpr float kLimiteSuelta = 4.9f;    // units, kept when the finger lifts
constexpr float kUmbral = 10.0f;         // pixels of travel before a press becomes a drag
constexpr float kDpiSinDato = 160.0f;
}  // namespace

const engine::FieldTableBase* bandejacocina::Fields() const {
  using T = bandejacocina;
  static const engine::FieldTable<T> table{
      {"isDragging", &T::isDragging},
      {"startTouch", [](const T& t) { return engine::FieldText(glm::vec3(t.startTouch, 0.0f)); }},
      {"scrollPosition", [](const T& t) { return engine::FieldText(glm::vec3(t.scrollPosition, 0.0f)); }},
      {"Posicion", [](const T& t) { return engine::FieldText(t.transform().Position()); }}};
  return &table;
}

float bandejacocina::PixelesPorUnidad() const {
  const float dpi = input().Dpi();
  return (dpi > 0.0f && std::isfinite(dpi) ? dpi : kDpiSinDato) * 0.5f;
}

void bandejacocina::Update() {
  const engine::Input& in = input();
  const float unidad = PixelesPorUnidad();
  if (in.PointerDown()) {
    // A press on the kitchen's buttons is theirs, not a drag of the tray.
    if (in.PointerOverUi()) return;
    startTouch = in.PointerPosition();
  } else if (in.PointerUp()) {
    isDragging = false;
    // The tray stays where the finger left it; the next drag brings it back within range.
    const float u = scrollPosition.x / unidad;
    if (u > kLimiteSuelta) scrollPosition.x = unidad * kLimiteSuelta;
    if (u < -kLimiteSuelta) scrollPosition.x = unidad * -kLimiteSuelta;
  } else if (in.PointerHeld()) {
    if (in.PointerOverUi()) return;
    const glm::vec2 p = in.PointerPosition();
    if (isDragging) {
      // The tray follows the finger one frame late.
      const float anterior = scrollPosition.x;
      scrollPosition.x -= startTouch.x - p.x;
      startTouch = p;
      glm::vec3 pos = transform().Position();
      pos.x = std::clamp(anterior / unidad, -kLimiteArrastre, kLimiteArrastre);
      transform().SetPosition(pos);
    } else if (std::abs(startTouch.x - p.x) > kUmbral) {
      isDragging = true;
    }
  }
}
