#pragma once

#include "engine/Behaviour.h"

namespace engine {
class ParticleSystem;
}

// Shows the tub's water at the level of the "NivelAgua" marker: the marker moves a few
// hundredths of a unit between empty and full, and this maps that onto the tub's depth,
// widening the surface to fill the round tub at its height. An empty tub shows no water.
class AguaVisible : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "AguaVisible"; }

  void Update() override;

  float vacio = -0.009f;  // marker height of the empty tub
  float lleno = 0.016f;   // marker height of the full tub
  float fondo = 0.0f;     // world height of the surface when (nearly) empty
  float borde = 1.0f;     // world height of the surface when full
  float aro = 1.1f;       // world height of the tub's rim
  float hondo = 1.1f;     // how deep the round tub goes below its rim
  float radio = 2.0f;     // the tub's inner radius at the rim
  engine::ParticleSystem* Burbujas = nullptr;  // bubbles, once there is water enough for them
};
