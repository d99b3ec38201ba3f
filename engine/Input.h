#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Keys the game reads. Escape doubles as the phone's back key.
enum class Key {
  Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Count
};
std::optional<Key> KeyFromName(std::string_view name);  // "Escape", "Return", "A", "0", ...
std::string_view KeyName(Key key);

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  glm::vec2 position{0.0f};  // pixels from the bottom-left corner
  Phase phase = Phase::Began;
};

// The input state of the current frame. The platform writes it before the frame; the
// engine clears this-frame edges after it.
// The screen's edges the platform keeps for itself (a notch, rounded corners, the home
// bar), in pixels from each edge.
struct SafeInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

class Input {
 public:
  // The primary pointer (mouse button or first finger).
  bool PointerDown() const { return !withheld_ && pointerDown_; }  // went down this frame
  bool PointerHeld() const { return !withheld_ && pointerHeld_; }
  bool PointerUp() const { return !withheld_ && pointerUp_; }      // went up this frame
  glm::vec2 PointerPosition() const { return pointerPosition_; }  // pixels from bottom-left
  const std::vector<Touch>& Touches() const { return withheld_ ? noTouches_ : touches_; }
  // True while the current press went down on a UI widget, from its down frame through its
  // up frame. Such a press belongs to the UI: world code (rays from the pointer) ignores it.
  bool PointerOverUi() const { return pointerOverUi_; }

  bool KeyDown(Key key) const { return !withheld_ && keys_[Index(key)].down; }
  bool KeyHeld(Key key) const { return !withheld_ && keys_[Index(key)].held; }
  bool KeyUp(Key key) const { return !withheld_ && keys_[Index(key)].up; }
  bool ButtonDown(std::string_view name) const { return !withheld_ && buttonsDown_.contains(std::string(name)); }
  bool ButtonHeld(std::string_view name) const { return !withheld_ && buttonsHeld_.contains(std::string(name)); }
  bool ButtonUp(std::string_view name) const { return !withheld_ && buttonsUp_.contains(std::string(name)); }
  // Text typed this frame, UTF-8.
  const std::string& TypedText() const { return withheld_ ? noText_ : typed_; }

  // Device acceleration in g, x to the right, y up the screen, z out of it. With hold
  // steering on, a press held on the left or right half of the screen (not on a UI widget)
  // tilts it that way too, so a mouse or a finger steers what the tilt steers.
  glm::vec3 Acceleration() const;
  // The tilt (in g) a press held on one half of the screen adds; 0 (the default) is off.
  void SetHoldTilt(float g) { holdTilt_ = g; }
  float HoldTilt() const { return holdTilt_; }
  int ScreenWidth() const { return screenWidth_; }
  // The screen's edges the platform keeps for itself (a notch, the home bar); none on the desktop.
  // A fake set for tests (the "safe_area" setting) wins over what the platform reports.
  const SafeInsets& Safe() const { return fakeSafe_ ? *fakeSafe_ : safe_; }
  int ScreenHeight() const { return screenHeight_; }
  float Dpi() const { return dpi_; }

  // Platform side.
  void PressPointer(glm::vec2 position);
  void MovePointer(glm::vec2 position);
  void ReleasePointer();
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  // The event system's verdict on the press that went down this frame.
  void SetPointerOverUi(bool overUi) { pointerOverUi_ = overUi; }
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void PressButton(std::string_view name);
  void ReleaseButton(std::string_view name);
  void AddTypedText(std::string_view text) { typed_ += text; }
  void SetAcceleration(glm::vec3 a) { acceleration_ = a; }
  void SetScreen(int width, int height, float dpi);
  void SetSafeInsets(const SafeInsets& insets) { safe_ = insets; }
  void FakeSafeInsets(std::optional<SafeInsets> insets) { fakeSafe_ = insets; }
  // While withheld (an advert covers the screen), the game reads no pointer, key, button or
  // text; the platform keeps writing, so what is held stays known.
  void SetWithheld(bool withheld) { withheld_ = withheld; }
  bool Withheld() const { return withheld_; }
  // Forgets what happened this frame, keeps what is held.
  void ClearFrameEdges();

 private:
  struct KeyState {
    bool down = false;
    bool held = false;
    bool up = false;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void SyncPrimaryTouch(Touch::Phase phase);

  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  bool pointerOverUi_ = false;
  bool withheld_ = false;
  std::vector<Touch> noTouches_;
  std::string noText_;
  glm::vec2 pointerPosition_{0.0f};
  std::vector<Touch> touches_;
  std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
  std::set<std::string, std::less<>> buttonsDown_;
  std::set<std::string, std::less<>> buttonsHeld_;
  std::set<std::string, std::less<>> buttonsUp_;
  std::string typed_;
  glm::vec3 acceleration_{0.0f, 0.0f, -1.0f};
  float holdTilt_ = 0.0f;
  int screenWidth_ = 720;
  int screenHeight_ = 1280;
  float dpi_ = 320.0f;
  SafeInsets safe_{};
  std::optional<SafeInsets> fakeSafe_;
};

}  // namespace engine
