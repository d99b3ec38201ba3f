#include "core/NivelEstado.h"

#include <algorithm>
#include <cmath>

#include "core/controlboton.h"
#include "engine/Image.h"
#include "engine/Time.h"

const engine::FieldTableBase* NivelEstado::Fields() const {
  using N = NivelEstado;
  static const engine::FieldTable<N> table{
      {"Mostrado", &N::Mostrado},
      {"Relleno.fill", [](const N& n) { return n.Relleno ? engine::FieldText(n.Relleno->fillAmount) : std::string("null"); }},
      {"Relleno.color", [](const N& n) { return n.Relleno ? engine::FieldText(n.Relleno->color) : std::string("null"); }},
  };
  return &table;
}

engine::Color NivelEstado::ColorDe(float valor) {
  const engine::Color verde{0.4f, 0.85f, 0.35f, 1.0f};
  const engine::Color ambar{1.0f, 0.72f, 0.18f, 1.0f};
  const engine::Color rojo{0.95f, 0.18f, 0.14f, 1.0f};
  const float v = std::clamp(valor, 0.0f, 100.0f);
  return v >= 50.0f ? engine::Color::Lerp(ambar, verde, (v - 50.0f) / 50.0f) : engine::Color::Lerp(rojo, ambar, v / 50.0f);
}

void NivelEstado::Start() { Pinta(); }

void NivelEstado::Update() {
  if (!Boton) return;
  const auto objetivo = static_cast<float>(Boton->InfoVal);
  // The first value is shown at once; later ones slide there.
  if (Mostrado < 0.0f) {
    Mostrado = objetivo;
  } else {
    const float paso = Velocidad * time().DeltaTime();
    Mostrado = objetivo > Mostrado ? std::min(Mostrado + paso, objetivo) : std::max(Mostrado - paso, objetivo);
  }
  Pinta();
}

void NivelEstado::Pinta() {
  if (!Relleno) return;
  const float v = std::max(Mostrado, 0.0f);
  Relleno->fillAmount = v / 100.0f;
  Relleno->color = ColorDe(v);
}
