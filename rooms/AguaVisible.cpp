#include "rooms/AguaVisible.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderModel.h"

void AguaVisible::Update() {
  const engine::GameObject* marca = Find("NivelAgua");
  if (!marca || lleno <= vacio || hondo <= 0.0f) return;
  const float t = std::clamp((marca->transform().Position().y - vacio) / (lleno - vacio), 0.0f, 1.0f);
  glm::vec3 p = transform().Position();
  p.y = fondo + (borde - fondo) * t;
  transform().SetPosition(p);
  const float bajo = std::clamp((aro - p.y) / hondo, 0.0f, 1.0f);
  const float r = radio * std::sqrt(1.0f - bajo * bajo);
  const glm::vec3 s = transform().LocalScale();
  transform().SetLocalScale({2.0f * r, s.y, 2.0f * r});
  for (engine::Transform* child : transform().Children()) {
    for (engine::MeshRenderer* renderer : child->gameObject().GetComponents<engine::MeshRenderer>()) {
      renderer->SetEnabled(t > 0.0f);
    }
  }
  if (Burbujas) Burbujas->SetEmission(t > 0.4f);
}
