#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/UiBinding.h"

namespace engine {

class Text;

// A pressable retained-UI button; needs a RectTransform (and usually an Image) on its object.
class Button : public Component {
 public:
  bool interactable = true;
  std::vector<UiBinding> onClick;
  Color normalTint{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

  bool Pressed() const { return pressed_; }
  // The tint the renderer applies to the button's image now.
  Color CurrentTint() const { return !interactable ? disabledTint : pressed_ ? pressedTint : normalTint; }

 private:
  friend class EventSystem;
  bool pressed_ = false;
};

// An on/off switch; a click flips it and fires onValueChanged.
class Toggle : public Component {
 public:
  bool interactable = true;
  std::vector<UiBinding> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Sets the state; fires onValueChanged when it changed and `notify` is set.
  void SetIsOn(bool on, bool notify = true);

 private:
  bool isOn_ = true;
};

// A one-line text field: typed UTF-8 text lands here while it has the focus. While focused
// its text view ends in a blinking caret; while empty, the placeholder view shows the
// placeholder (in its own colour, so it never reads as typed text).
class InputField : public Component {
 public:
  std::string text;
  std::size_t characterLimit = 0;  // in characters (code points); 0 = no limit
  Text* textView = nullptr;        // shows the text, and the caret while focused
  Text* placeholderView = nullptr;  // shows the placeholder while the text is empty
  std::string placeholder;
  bool interactable = true;

  static constexpr std::string_view kCaret = "|";
  static constexpr double kCaretPeriod = 1.0;  // seconds for one on-and-off of the caret

  bool Focused() const { return focused_; }
  // Focusing shows the caret at once.
  void SetFocused(bool focused);
  bool CaretShown() const { return caretShown_; }
  // Blinks the caret by the running time; the focused field's owner calls it every frame.
  void UpdateCaret();
  // Appends typed text: invalid UTF-8 and control characters are dropped, and the limit
  // is kept. Returns how many characters were taken.
  std::size_t Append(std::string_view typed);
  // Removes the last character (a whole code point).
  void Backspace();
  // Mirrors the text, the caret and the placeholder into their views.
  void Refresh();

 private:
  void RestartCaret();
  double Now() const;
  bool focused_ = false;
  bool caretShown_ = false;
  double caretSince_ = 0.0;
};

// Counts UTF-8 code points (invalid bytes count one each).
std::size_t Utf8Length(std::string_view text);

}  // namespace engine
