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
  // Whether Shown() already reads `text` under the language choice `generation`.
  bool ShownFor(unsigned generation) const { return shownGeneration_ == generation && shownFrom_ == text; }
  void SetShown(std::string shown, unsigned generation) {
    shownFrom_ = text;
    shown_ = std::move(shown);
    shownGeneration_ = generation;
  }

 private:
  std::string shownFrom_;
  std::string shown_;
  unsigned shownGeneration_ = 0;
};

}  // namespace engine
