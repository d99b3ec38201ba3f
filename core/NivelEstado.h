#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Color.h"

class controlboton;

namespace engine {
class Image;
}

// The level bar beside a status button: it keeps the need's last value in sight after the
// percentage has faded, filled to the value and coloured from a calm green through warm amber
// to red as the value falls. It only reads the button's value.
class NivelEstado : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "NivelEstado"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // The bar's colour for a value 0..100.
  static engine::Color ColorDe(float valor);

  controlboton* Boton = nullptr;     // whose value is shown, wired
  engine::Image* Relleno = nullptr;  // the bar's fill, wired
  float Velocidad = 60.0f;           // points a second the bar moves towards a new value

  float Mostrado = -1.0f;  // the value the bar shows now (set here; -1 before the first)

 private:
  void Pinta();
};
