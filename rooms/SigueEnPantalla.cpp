#include "rooms/SigueEnPantalla.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"

void SigueEnPantalla::Update() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  const engine::Transform* parent = transform().Parent();
  const engine::Camera* camera = engine().MainCamera();
  if (!rect || !parent || !camera) return;
  const glm::vec3 p = camera->WorldToScreenPoint(parent->Position() + desplaza);
  const glm::vec2 screen{static_cast<float>(input().ScreenWidth()), static_cast<float>(input().ScreenHeight())};
  // The rect hangs from the screen's bottom-left corner in layout pixels.
  const float scale = std::max(engine::RectTransform::ScreenScale(screen), 1e-3f);
  rect->anchor = {0.0f, 0.0f};
  transform().SetLocalPosition({p.x / scale, p.y / scale, 0.0f});
}
