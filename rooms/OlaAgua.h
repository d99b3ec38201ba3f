#pragma once

#include "engine/Behaviour.h"

// The visible water under the tilting surface: whenever the surface turns (the phone moved)
// the water sloshes, a tilt that swings and settles back level like a spring, plus a gentle
// ripple while it is calm.
class OlaAgua : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "OlaAgua"; }
  const engine::FieldTableBase* Fields() const override;

  void Update() override;

  float Rigidez = 40.0f;     // how fast it swings back, per second squared
  float Amortigua = 3.0f;    // how fast the swing dies down, per second
  float Empuje = 0.15f;      // degrees of swing speed per degree the surface turned
  float MaxInclina = 12.0f;  // the steepest slosh, degrees

  float inclina = 0.0f;  // the slosh now, degrees about the surface's own x axis
  float velocidad = 0.0f;

 private:
  float anterior_ = 0.0f;  // the surface's turn last frame, degrees
  bool primero_ = true;
  float reloj_ = 0.0f;
};
