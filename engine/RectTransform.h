#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct UiLayout;

// Where a retained-UI element sits on the screen, in pixels from the bottom-left corner.
// The element's anchor is a point of its parent's rectangle (of the screen, for a root
// element) given in fractions; its pivot is the point of its own rectangle placed at
// anchor + the object's local position (x, y). Local scale scales about the pivot.
class RectTransform : public Component {
 public:
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 size{100.0f, 100.0f};
  bool stretch = false;  // fills the parent's rectangle (size and position ignored)
  // Fills the whole screen whatever its parent (backgrounds and dimmers reach under the
  // banner, the notch and past a portrait column); its children scale as its parent's do.
  bool coversScreen = false;

  // Layouts are drawn for a 720x1280 portrait screen: root elements are laid out in the
  // engine's layout area (see UiLayout) at its scale, so the UI keeps its proportions on any
  // window and stays clear of the banner and the notch.
  static constexpr glm::vec2 kReferenceSize{720.0f, 1280.0f};

  // Where the element goes instead while the layout is landscape (a turned phone, a wide
  // window): its anchor, pivot and size there, and a shift added to its local position, so
  // code that moves the element about its place (a sliding panel, a parked one) keeps
  // working in both.
  struct Landscape {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 shift{0.0f};
  };
  std::optional<Landscape> landscape;

  struct ScreenRect {
    glm::vec2 min{0.0f};  // bottom-left, pixels
    glm::vec2 max{0.0f};  // top-right, pixels
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  };

  // The element's rectangle on the screen now, with parents' placement and scale applied.
  ScreenRect Rect() const;
  // The size the element is declared at in the layout in use: its landscape size while the
  // layout is landscape and it has one.
  glm::vec2 SizeNow() const;

  struct Placement {
    ScreenRect rect;
    glm::vec2 scale{1.0f};  // what this element's children are scaled by
  };
  Placement Layout() const;

 private:
  Placement LayoutIn(const UiLayout& layout) const;
};

}  // namespace engine
