#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"

namespace engine {

RectTransform::ScreenRect RectTransform::Rect() const { return Layout().rect; }

RectTransform::Placement RectTransform::Layout() const {
  // The parent's rectangle, and the scale its children are drawn at: the layout area and its
  // scale for root elements, times every UI parent's own local scale down the chain.
  Placement parent;
  const Transform* parentTransform = transform().Parent();
  const RectTransform* parentUi =
      parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentUi) {
    parent = parentUi->Layout();
  } else {
    const UiLayout layout = engine().uiLayout();
    parent.rect = layout.area;
    parent.scale = glm::vec2(layout.scale);
  }
  const glm::vec3 ownScale = transform().LocalScale();
  Placement own;
  own.scale = parent.scale * glm::vec2(ownScale.x, ownScale.y);
  if (coversScreen) {
    const Input& in = engine().input();
    own.rect = {{0.0f, 0.0f}, {static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())}};
    return own;
  }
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
