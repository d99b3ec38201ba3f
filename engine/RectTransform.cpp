#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

float RectTransform::ScreenScale(glm::vec2 screen) {
  return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

RectTransform::ScreenRect RectTransform::Rect() const { return Layout().rect; }

RectTransform::Placement RectTransform::Layout() const {
  // The parent's rectangle, and the scale its children are drawn at: the screen's fit for
  // root elements, times every UI parent's own local scale down the chain.
  Placement parent;
  const Transform* parentTransform = transform().Parent();
  const RectTransform* parentUi =
      parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentUi) {
    parent = parentUi->Layout();
  } else {
    const Input& in = engine().input();
    parent.rect.max = {static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
    parent.scale = glm::vec2(ScreenScale(parent.rect.max));
  }
  const glm::vec3 ownScale = transform().LocalScale();
  Placement own;
  own.scale = parent.scale * glm::vec2(ownScale.x, ownScale.y);
  if (stretch) {
    own.rect = parent.rect;
    return own;
  }
  const glm::vec3 local = transform().LocalPosition();
  const glm::vec2 anchorPoint = parent.rect.min + parent.rect.Size() * anchor;
  const glm::vec2 pivotPoint = anchorPoint + glm::vec2(local.x, local.y) * parent.scale;
  const glm::vec2 scaledSize = size * own.scale;
  own.rect.min = pivotPoint - scaledSize * pivot;
  own.rect.max = own.rect.min + scaledSize;
  return own;
}

}  // namespace engine
