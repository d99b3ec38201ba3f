/*
 * Fits the UI to a screen with one scale and nested rectangles: insets shrink the screen, a
 * centred column is cut from the rest, and a banner strip comes off its top. For fills the struct
 * first, as the other methods only read it. They turn reference pixels into GUI pixels, measured
 * from the top-left.
 */
#include "engine/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiLayout UiLayout::For(glm::vec2 screenSize, const SafeInsets& insets, float bannerHeight) {
  UiLayout l;
  l.screen = {{0.0f, 0.0f}, screenSize};
  const glm::vec2 lo{std::max(insets.left, 0.0f), std::max(insets.bottom, 0.0f)};
  // Insets larger than the screen give an empty rectangle, not an inverted one.
  const glm::vec2 hi = glm::max(screenSize - glm::vec2(std::max(insets.right, 0.0f), std::max(insets.top, 0.0f)), lo);
  l.safe = {lo, hi};
  const glm::vec2 usable = hi - lo;
  const float banner = std::max(bannerHeight, 0.0f);
  l.landscape = usable.x > usable.y;
  const glm::vec2 reference = l.Reference();
  const float columnWidth = std::min(usable.x, usable.y * (l.landscape ? kWidestLandscape : kWidestColumn));
  // The tighter fit wins: 1080x1920 with a banner of 100 gives min(1080/720, 1920/1380) = 1.39, so
  // the strip takes 139 pixels. The floor keeps the scale above zero when no space is usable.
  l.scale = std::max(std::min(columnWidth / reference.x, usable.y / (reference.y + banner)), 1e-3f);
  // Whole pixels, so a column centred on an odd margin does not blur every edge.
  const float left = std::floor(lo.x + (usable.x - columnWidth) * 0.5f);
  l.column = {{left, lo.y}, {left + columnWidth, hi.y}};
  const float strip = std::round(banner * l.scale);
  l.area = {l.column.min, {l.column.max.x, l.column.max.y - strip}};
  l.banner = strip > 0.0f ? RectTransform::ScreenRect{{l.column.min.x, l.area.max.y}, l.column.max}
                          : RectTransform::ScreenRect{{l.column.min.x, l.column.max.y}, l.column.max};
  return l;
}

GuiRect UiLayout::ToGui(const RectTransform::ScreenRect& r) const {
  return {r.min.x, screen.max.y - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
}

GuiRect UiLayout::Gui(float x, float y, float width, float height) const {
  const GuiRect a = AreaGui();
  return {a.x + x * scale, a.y + y * scale, width * scale, height * scale};
}

GuiRect UiLayout::GuiCentred(float width, float height, float dy) const {
  const GuiRect a = AreaGui();
  const float w = width * scale;
  const float h = height * scale;
  return {a.x + (a.width - w) * 0.5f, a.y + (a.height - h) * 0.5f + dy * scale, w, h};
}

int UiLayout::Font(float size) const { return std::max(1, static_cast<int>(std::lround(size * scale))); }

}  // namespace engine
