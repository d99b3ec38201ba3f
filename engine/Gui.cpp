#include "engine/Gui.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace engine {

namespace {
bool Same(const GuiRect& a, const GuiRect& b) {
  constexpr float kSlack = 1.0f;
  return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack && std::abs(a.width - b.width) <= kSlack &&
         std::abs(a.height - b.height) <= kSlack;
}
}  // namespace

void Gui::BeginFrame(const Input& input) {
  const glm::vec2 p = input.PointerPosition();
  pointerTopLeft_ = {p.x, static_cast<float>(input.ScreenHeight()) - p.y};
  pointerUp_ = input.PointerUp();
  if (input.PointerDown()) {
    // What the player saw under the finger as it went down: last frame's buttons.
    pressedButtons_.clear();
    for (const Command& c : commands_) {
      if (c.kind == Command::Kind::Button && c.rect.Contains(pointerTopLeft_)) pressedButtons_.push_back(c.rect);
    }
  }
  commands_.clear();
  style = Style{};
}

void Gui::Label(const GuiRect& rect, std::string text) {
  commands_.push_back({Command::Kind::Label, rect, std::move(text), style, nullptr});
}

void Gui::Box(const GuiRect& rect, std::string text) {
  commands_.push_back({Command::Kind::Box, rect, std::move(text), style, nullptr});
}

bool Gui::Button(const GuiRect& rect, std::string text) {
  commands_.push_back({Command::Kind::Button, rect, std::move(text), style, nullptr});
  if (!pointerUp_ || !rect.Contains(pointerTopLeft_)) return false;
  return std::any_of(pressedButtons_.begin(), pressedButtons_.end(), [&](const GuiRect& r) { return Same(r, rect); });
}

void Gui::DrawTexture(const GuiRect& rect, std::shared_ptr<Texture> texture) {
  commands_.push_back({Command::Kind::Texture, rect, {}, style, std::move(texture)});
}

}  // namespace engine
