#pragma once

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine {

// Where the UI goes on this screen: the layout area root elements are laid out in (the screen
// less the safe-area insets and the advert banner's strip) and the one scale everything drawn
// over the game uses, retained UI, GUI boxes, advert cards and the banner alike.
//
// Layouts are drawn for a 720x1280 portrait screen. A screen wider than tall (a turned phone,
// a desktop window) is laid out in landscape instead, for a 1280x640 screen: a turned phone
// is under 6 cm tall, and a portrait column there would leave every button too small for a
// finger. Elements placed differently there say so (RectTransform::landscape).
struct UiLayout {
  static constexpr glm::vec2 kReferenceSize{720.0f, 1280.0f};
  static constexpr glm::vec2 kLandscapeReferenceSize{1280.0f, 640.0f};
  // A banner's height in reference pixels: it takes this from the column, so the column is
  // fitted to 720 x (1280 + this) while a banner shows.
  static constexpr float kBannerHeight = 100.0f;
  // The widest the portrait column grows, as width over height: a 3:4 tablet is laid out
  // whole; a square window gets a 3:4 column in the middle.
  static constexpr float kWidestColumn = 0.75f;
  // The widest a landscape layout grows: a turned 19.5:9 phone is laid out whole; a wider
  // window gets a column of this shape in the middle, so the corners stay within reach.
  static constexpr float kWidestLandscape = 2.2f;

  RectTransform::ScreenRect screen;  // the whole screen, pixels from the bottom-left
  RectTransform::ScreenRect safe;    // the screen less the safe-area insets
  RectTransform::ScreenRect column;  // the column laid out in, banner included
  RectTransform::ScreenRect area;    // the column less the banner: where root elements go
  RectTransform::ScreenRect banner;  // the banner's strip along the column's top; empty without one
  float scale = 1.0f;                // screen pixels per reference pixel
  bool landscape = false;            // laid out for a screen wider than tall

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
  // The reference screen this layout is drawn for.
  glm::vec2 Reference() const { return landscape ? kLandscapeReferenceSize : kReferenceSize; }
};

}  // namespace engine
