#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

float RectTransform::ScreenScale(glm::vec2 screen) {
  return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

RectTransform::ScreenRect RectTransform::Rect() const {
  ScreenRect parentRect;
  glm::vec2 parentScale(1.0f);
  const Transform* parent = transform().Parent();
  const RectTransform* parentUi = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentUi) {
    parentRect = parentUi->Rect();
    const glm::vec3 s = parent->LossyScale();
    parentScale = {s.x, s.y};
  } else {
    const Input& in = engine().input();
    parentRect.max = {static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
    parentScale = glm::vec2(ScreenScale(parentRect.max));
  }
  if (stretch) return parentRect;
  const glm::vec3 local = transform().LocalPosition();
  const glm::vec3 ownScale = transform().LocalScale();
  const glm::vec2 scale = parentScale * glm::vec2(ownScale.x, ownScale.y);
  const glm::vec2 anchorPoint = parentRect.min + parentRect.Size() * anchor;
  const glm::vec2 pivotPoint = anchorPoint + glm::vec2(local.x, local.y) * parentScale;
  const glm::vec2 scaledSize = size * scale;
  ScreenRect r;
  r.min = pivotPoint - scaledSize * pivot;
  r.max = r.min + scaledSize;
  return r;
}

}  // namespace engine
