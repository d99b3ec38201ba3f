#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/UiBinding.h"

// Small helpers that build retained-UI objects the same way in every scene: a panel, a
// label, a button that looks pressable, a full-screen dimmer. Positions are pixels of the
// 720x1280 layout, relative to an anchor of the parent (fractions: (0,0) bottom-left,
// (0.5,0.5) centre, (1,1) top-right).
namespace scenes::ui {

struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f, 100.0f};
};

// The screen-sized root every scene's UI hangs from.
engine::GameObject& Canvas(engine::Engine& e, std::string name = "Canvas");
// A tinted rectangle (rounded unless told otherwise).
engine::GameObject& Panel(engine::Engine& e, engine::GameObject& parent, std::string name, const Place& place,
                          engine::Color color, bool rounded = true);
// A full-screen rectangle in `color`, for backgrounds and the dimming panel.
engine::GameObject& FullScreen(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Color color);
engine::GameObject& Label(engine::Engine& e, engine::GameObject& parent, std::string name, const Place& place,
                          std::string text, int fontSize, engine::Color color = {1, 1, 1, 1},
                          engine::Text::Align align = engine::Text::Align::Center);
// A rounded button with a centred label and press feedback; clicking fires `onClick`.
engine::GameObject& Button(engine::Engine& e, engine::GameObject& parent, std::string name, const Place& place,
                           std::string label, engine::Color color, engine::UiBinding onClick, int fontSize = 34);

// Where `o` goes instead while the layout is landscape (a turned phone, a wide window), in
// pixels of the 1280x640 landscape layout; its portrait place stays as built.
engine::GameObject& InLandscape(engine::GameObject& o, const Place& place, glm::vec2 pivot = {0.5f, 0.5f});

// The game's palette, so every room's buttons read as one set.
namespace palette {
inline constexpr engine::Color kPlay{0.30f, 0.75f, 0.35f, 1.0f};
inline constexpr engine::Color kAction{0.22f, 0.55f, 0.90f, 1.0f};
inline constexpr engine::Color kWarm{0.98f, 0.62f, 0.20f, 1.0f};
inline constexpr engine::Color kCancel{0.85f, 0.30f, 0.30f, 1.0f};
inline constexpr engine::Color kPanel{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr engine::Color kInk{0.20f, 0.16f, 0.25f, 1.0f};
inline constexpr engine::Color kHint{0.56f, 0.55f, 0.60f, 1.0f};  // a text field's placeholder
inline constexpr engine::Color kDimmer{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace palette

}  // namespace scenes::ui
