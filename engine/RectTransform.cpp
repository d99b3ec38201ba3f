#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"

namespace engine {

RectTransform::ScreenRect RectTransform::Rect() const { return Layout().rect; }

glm::vec2 RectTransform::SizeNow() const {
  return landscape && engine().uiLayout().landscape ? landscape->size : size;
}

RectTransform::Placement RectTransform::Layout() const { return LayoutIn(engine().uiLayout()); }

RectTransform::Placement RectTransform::LayoutIn(const UiLayout& layout) const {
  // The parent's rectangle, and the scale its children are drawn at: the layout area and its
  // scale for root elements, times every UI parent's own local scale down the chain.
  Placement parent;
  const Transform* parentTransform = transform().Parent();
  const RectTransform* parentUi =
      parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentUi) {
    parent = parentUi->LayoutIn(layout);
  } else {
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
  // Landscape, an element with a place of its own there takes it.
  const glm::vec3 local = transform().LocalPosition();
  const bool turned = layout.landscape && landscape.has_value();
  const glm::vec2 at = turned ? glm::vec2(local.x, local.y) + landscape->shift : glm::vec2(local.x, local.y);
  const glm::vec2 anchorPoint = parent.rect.min + parent.rect.Size() * (turned ? landscape->anchor : anchor);
  const glm::vec2 pivotPoint = anchorPoint + at * parent.scale;
  const glm::vec2 scaledSize = (turned ? landscape->size : size) * own.scale;
  own.rect.min = pivotPoint - scaledSize * (turned ? landscape->pivot : pivot);
  own.rect.max = own.rect.min + scaledSize;
  return own;
}

}  // namespace engine
