#include "engine/Gui.h"

#include "engine/Input.h"

namespace engine {

void Gui::BeginFrame(const Input& input) {
  commands_.clear();
  style = Style{};
  const glm::vec2 p = input.PointerPosition();
  pointerTopLeft_ = {p.x, static_cast<float>(input.ScreenHeight()) - p.y};
  pointerUp_ = input.PointerUp();
}

void Gui::Label(const GuiRect& rect, std::string text) {
  commands_.push_back({Command::Kind::Label, rect, std::move(text), style, nullptr});
}

void Gui::Box(const GuiRect& rect, std::string text) {
  commands_.push_back({Command::Kind::Box, rect, std::move(text), style, nullptr});
}

bool Gui::Button(const GuiRect& rect, std::string text) {
  commands_.push_back({Command::Kind::Button, rect, std::move(text), style, nullptr});
  return pointerUp_ && rect.Contains(pointerTopLeft_);
}

void Gui::DrawTexture(const GuiRect& rect, std::shared_ptr<Texture> texture) {
  commands_.push_back({Command::Kind::Texture, rect, {}, style, std::move(texture)});
}

}  // namespace engine
