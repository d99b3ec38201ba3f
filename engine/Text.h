#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A text widget: a line of UI text drawn at its object's place on the screen.
class Text : public Component {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  int fontSize = 32;
  Align align = Align::Center;
};

}  // namespace engine
