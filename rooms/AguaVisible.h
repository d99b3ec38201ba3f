#pragma once

#include "engine/Behaviour.h"

// Shows the tub's water at the level of the "NivelAgua" marker: the marker moves a few
// hundredths of a unit between empty and full, and this maps that onto the tub's depth (the
// surface sinks out of sight when the tub is empty).
class AguaVisible : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "AguaVisible"; }

  void Update() override;

  float vacio = -0.009f;   // marker height of the empty tub
  float lleno = 0.016f;    // marker height of the full tub
  float fondo = 0.0f;      // world height of the surface when empty
  float borde = 1.0f;      // world height of the surface when full
};
