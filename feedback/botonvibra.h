#pragma once

#include "engine/Behaviour.h"
#include "engine/Transform.h"

// Makes its object breathe: the scale grows to `Cantidad` and shrinks back to about 1, on
// all three axes at once, more slowly the larger `Cantidad` is. Disabling it freezes the
// object at the scale it has.
class botonvibra : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "botonvibra"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  engine::Transform* Btn = nullptr;  // the object's own transform, taken at start
  bool hincha = false;               // growing (true) or shrinking (false)
  float Cantidad = 1.1f;             // the largest scale reached; wired per object
};
