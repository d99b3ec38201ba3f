#pragma once

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine {

// Where the UI goes on this screen: the layout area root elements are laid out in (the screen
// less the safe-area insets and the advert banner's strip, narrowed to a portrait column on a
// wide screen) and the one scale everything drawn over the game uses, retained UI, GUI boxes,
// advert cards and the banner alike. Layouts are drawn for a 720x1280 portrait screen.
struct UiLayout {
  static constexpr glm::vec2 kReferenceSize{720.0f, 1280.0f};
  // A banner's height in reference pixels: it takes this from the column, so the column is
  // fitted to 720 x (1280 + this) while a banner shows.
  static constexpr float kBannerHeight = 100.0f;
  // The widest the column grows, as width over height: a 3:4 tablet is laid out whole; a
  // turned phone or a landscape window gets a portrait column in the middle.
  static constexpr float kWidestColumn = 0.75f;

  RectTransform::ScreenRect screen;  // the whole screen, pixels from the bottom-left
  RectTransform::ScreenRect safe;    // the screen less the safe-area insets
  RectTransform::ScreenRect column;  // the portrait column, banner included
  RectTransform::ScreenRect area;    // the column less the banner: where root elements go
  RectTransform::ScreenRect banner;  // the banner's strip along the column's top; empty without one
  float scale = 1.0f;                // screen pixels per reference pixel

  // `bannerHeight` in reference pixels (0: no banner shown).
  static UiLayout For(glm::vec2 screenSize, const SafeInsets& insets, float bannerHeight);

  // A rectangle of the immediate-mode GUI (from the top-left) for a bottom-left one.
  GuiRect ToGui(const RectTransform::ScreenRect& r) const;
  // The area as a GUI rectangle.
  GuiRect AreaGui() const { return ToGui(area); }
  // A GUI rectangle in reference pixels from the area's top-left corner, scaled.
  GuiRect Gui(float x, float y, float width, float height) const;
  // A GUI rectangle of `width` x `height` reference pixels centred on the area at `dy` below its centre.
  GuiRect GuiCentred(float width, float height, float dy = 0.0f) const;
  // A font size in reference pixels, scaled.
  int Font(float size) const;
};

}  // namespace engine
