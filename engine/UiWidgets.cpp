#include "engine/UiWidgets.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/NameText.h"
#include "engine/Text.h"

namespace engine {

namespace {
// Length of the UTF-8 sequence starting at `i`, or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  std::size_t n = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 2;
  else if ((c & 0xF0) == 0xE0) n = 3;
  else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 4;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  // Overlong three- and four-byte forms and surrogates are not text.
  if (n == 3 && ((c == 0xE0 && byte(i + 1) < 0xA0) || (c == 0xED && byte(i + 1) >= 0xA0))) return 0;
  if (n == 4 && ((c == 0xF0 && byte(i + 1) < 0x90) || (c == 0xF4 && byte(i + 1) >= 0x90))) return 0;
  return n;
}
}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(text, i);
    i += n ? n : 1;
    ++count;
  }
  return count;
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  if (notify) FireBindings(engine(), onValueChanged);
}

std::size_t InputField::Append(std::string_view typed) {
  std::size_t taken = 0;
  std::size_t length = Utf8Length(text);
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = SequenceLength(typed, i);
    if (n == 0) {
      ++i;
      continue;
    }
    char32_t codePoint = 0;
    const bool control = DecodeUtf8(typed, i, codePoint) == n && IsDroppedFromText(codePoint);
    if (!control && (characterLimit == 0 || length < characterLimit)) {
      text.append(typed.substr(i, n));
      ++length;
      ++taken;
    }
    i += n;
  }
  if (taken) RestartCaret();
  Refresh();
  return taken;
}

void InputField::Backspace() {
  if (text.empty()) return;
  std::size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.erase(cut);
  RestartCaret();
  Refresh();
}

void InputField::SetFocused(bool focused) {
  if (focused && !focused_) RestartCaret();
  focused_ = focused;
  caretShown_ = focused;
  Refresh();
}

double InputField::Now() const { return Attached() ? engine().time().RealTime() : 0.0; }

void InputField::RestartCaret() {
  // Typing keeps the caret in sight; it blinks again once the player stops.
  caretSince_ = Now();
  caretShown_ = focused_;
}

void InputField::UpdateCaret() {
  const double phase = std::fmod(Now() - caretSince_, kCaretPeriod);
  const bool shown = focused_ && phase < kCaretPeriod / 2.0;
  if (shown == caretShown_) return;
  caretShown_ = shown;
  Refresh();
}

void InputField::Refresh() {
  if (textView) {
    textView->text = caretShown_ ? text + std::string(kCaret) : text;
    // What the player typed reads the same in every language; the placeholder is the game's.
    textView->translated = text.empty() && !caretShown_ && !placeholderView;
  }
  if (placeholderView) placeholderView->text = text.empty() ? placeholder : std::string();
  // A field without a view of its own for the placeholder shows it in the text view.
  if (!placeholderView && textView && text.empty() && !caretShown_) textView->text = placeholder;
}

}  // namespace engine
