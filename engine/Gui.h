#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

struct Texture;
class Input;

// A rectangle in pixels from the top-left corner of the screen.
struct GuiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool Contains(glm::vec2 topLeftPoint) const {
    return topLeftPoint.x >= x && topLeftPoint.x < x + width && topLeftPoint.y >= y &&
           topLeftPoint.y < y + height;
  }
};

// Immediate-mode GUI: behaviours call it from OnGUI; it records what to draw this frame.
class Gui {
 public:
  struct Style {
    int fontSize = 28;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color background{0.0f, 0.0f, 0.0f, 0.5f};
  };
  struct Command {
    enum class Kind { Label, Box, Button, Texture };
    Kind kind = Kind::Label;
    GuiRect rect;
    std::string text;
    Style style;
    std::shared_ptr<Texture> texture;
  };

  Style style;  // applies to calls made after it is set

  void Label(const GuiRect& rect, std::string text);
  void Box(const GuiRect& rect, std::string text = {});
  // True on the frame the pointer is released inside the button, when the press went down on
  // it as it was drawn then: a press made before the button showed (the tap that ended a
  // game, under the end screen's button) is not a click on it.
  bool Button(const GuiRect& rect, std::string text);
  void DrawTexture(const GuiRect& rect, std::shared_ptr<Texture> texture);

  // Engine side.
  void BeginFrame(const Input& input);
  const std::vector<Command>& Commands() const { return commands_; }
  // The recorded texts, rewritten in the player's language before they are drawn.
  std::vector<Command>& Commands() { return commands_; }

 private:
  std::vector<Command> commands_;
  glm::vec2 pointerTopLeft_{0.0f};
  bool pointerUp_ = false;
  std::vector<GuiRect> pressedButtons_;  // the buttons drawn under the press when it went down
};

}  // namespace engine
