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
  // Off for what the player wrote (a name): it is shown as typed in every language.
  bool translated = true;

  // What the player reads: `text` in the player's language, as the engine last looked it up
  // (the text itself until then, or once it has changed since).
  const std::string& Shown() const { return shownFrom_ == text ? shown_ : text; }
  void SetShown(std::string shown) {
    shownFrom_ = text;
    shown_ = std::move(shown);
  }

 private:
  std::string shownFrom_;
  std::string shown_;
};

}  // namespace engine
