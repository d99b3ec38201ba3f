#include "rooms/OlaAgua.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

const engine::FieldTableBase* OlaAgua::Fields() const {
  static const engine::FieldTable<OlaAgua> table{{"inclina", &OlaAgua::inclina}, {"velocidad", &OlaAgua::velocidad}};
  return &table;
}

void OlaAgua::Update() {
  const engine::Transform* superficie = transform().Parent();
  if (!superficie) return;
  const float dt = time().DeltaTime();
  const float giro = engine::QuatToEuler(superficie->LocalRotation()).y;
  if (primero_) {
    anterior_ = giro;
    primero_ = false;
  }
  // The shortest way from last frame's turn to this one's.
  float cambio = std::remainder(giro - anterior_, 360.0f);
  anterior_ = giro;
  velocidad += Empuje * cambio;
  velocidad += (-Rigidez * inclina - Amortigua * velocidad) * dt;
  inclina = std::clamp(inclina + velocidad * dt, -MaxInclina, MaxInclina);
  reloj_ += dt;
  const float onda = 0.8f * std::sin(reloj_ * 2.1f);
  transform().SetLocalEulerAngles({inclina + onda, 0.0f, 0.5f * onda});
}
