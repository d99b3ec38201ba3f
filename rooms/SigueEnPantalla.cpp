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
  // The rect hangs from the layout area's bottom-left corner in layout pixels.
  const engine::UiLayout layout = engine().uiLayout();
  rect->anchor = {0.0f, 0.0f};
  transform().SetLocalPosition({(p.x - layout.area.min.x) / layout.scale, (p.y - layout.area.min.y) / layout.scale, 0.0f});
}
