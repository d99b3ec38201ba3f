#include "rooms/AguaVisible.h"

#include <algorithm>

#include "engine/Engine.h"

void AguaVisible::Update() {
  const engine::GameObject* marca = Find("NivelAgua");
  if (!marca || lleno <= vacio) return;
  const float t = std::clamp((marca->transform().Position().y - vacio) / (lleno - vacio), 0.0f, 1.0f);
  glm::vec3 p = transform().Position();
  p.y = fondo + (borde - fondo) * t;
  transform().SetPosition(p);
}
