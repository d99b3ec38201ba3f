#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "platform/gles/FingerTracker.h"
#include "platform/gles/KeyControls.h"

namespace platform {

// Where the page's coordinates land: the engine works in the canvas's drawable pixels,
// events come in CSS pixels of the canvas.
struct CanvasMetrics {
  glm::ivec2 drawable{720, 1280};  // the canvas's backing store, in device pixels
  glm::vec2 css{360.0f, 640.0f};   // the canvas's size on the page, in CSS pixels
  float dpi = 160.0f;
  engine::SafeInsets safe{};  // the page's safe-area insets over the canvas, in device pixels
};

// One thing the page saw, as plain data (WebInput turns the browser's events into these).
struct PageEvent {
  enum class Type {
    MouseDown, MouseMove, MouseUp,           // the left button; `css`
    TouchStart, TouchMove, TouchEnd, TouchCancel,  // one finger: `finger`, `css`
    KeyDown, KeyUp,                          // `key` (repeats never come here)
    Blur,                                    // the page lost the keyboard: let go of every key
    Back,                                    // the browser's back (gesture or button)
    Motion,                                  // the device's motion: `motion`, `screenAngle`
  };
  Type type = Type::MouseMove;
  glm::vec2 css{0.0f};        // canvas CSS pixels from the top-left corner
  long finger = 0;            // the browser's identifier of the finger
  engine::Key key = engine::Key::Escape;
  glm::dvec3 motion{0.0};     // accelerationIncludingGravity, m/s^2, device axes
  int screenAngle = 0;        // screen.orientation.angle, degrees
  double timeMs = 0.0;        // when it came, in milliseconds
};

// The browser's events turned into the engine's input, the way the desktop window does it:
// the first finger or the left mouse button is the primary pointer (y from the bottom, in
// drawable pixels), other fingers are touches with small stable ids (1, 2, ...); keys drive
// the named buttons and the menus' buttons; the arrow keys and WASD tilt as on the desktop,
// and the device's motion tilts when there is one; the browser's back presses Escape for one
// frame. Nothing here touches the browser, so it runs in the tests as it runs in the page.
//
// Once a frame, before the engine's frame: BeginEvents, Handle each event, EndEvents.
class PageInput {
 public:
  // The acceleration one held tilt key adds (in g), and the device lying face up.
  static constexpr float kTilt = KeyTilt::kTilt;
  static constexpr glm::vec3 kFlat = KeyTilt::kFlat;
  // Standard gravity, m/s^2.
  static constexpr double kGravity = 9.80665;
  // After a finger lifts, the browser may send the same tap again as mouse events.
  static constexpr double kMouseAfterTouchMs = 1000.0;

  void SetMetrics(const CanvasMetrics& metrics) { metrics_ = metrics; }
  const CanvasMetrics& Metrics() const { return metrics_; }

  // Forgets last frame's ended touches; lets go of a back key pressed last frame.
  void BeginEvents(engine::Input& input);
  void Handle(const PageEvent& event, engine::Input& input);
  // Hands the frame's touches, the tilt and the menus' buttons to the engine.
  void EndEvents(engine::Input& input);

  // A press or release of `key` with the named buttons it drives, as a key event does.
  void PressKey(engine::Key key, engine::Input& input);
  void ReleaseKey(engine::Key key, engine::Input& input);

  bool FingerDown() const { return fingers_.AnyDown(); }
  bool MouseHeld() const { return mouseHeld_; }

  // Canvas CSS pixels (from the top-left) to drawable pixels from the bottom-left.
  static glm::vec2 CanvasPixel(glm::vec2 css, const CanvasMetrics& metrics);
  // A DeviceMotionEvent's accelerationIncludingGravity (m/s^2, device axes; it reads the
  // push that holds the device up, so a phone lying face up reads z = +9.81) as the engine's
  // tilt: in g, the pull of gravity, x to the right of the screen, y up it, z out of it
  // (face up is kFlat). `screenAngle` is how far the screen is turned from the device's
  // natural portrait (screen.orientation.angle), so "right" is the right the player sees.
  static glm::vec3 TiltFromMotion(glm::dvec3 includingGravity, int screenAngle);
  // The key of a KeyboardEvent (`key`, then `code` for layouts whose letters are not Latin).
  static std::optional<engine::Key> KeyFor(std::string_view key, std::string_view code);
  static std::span<const ButtonBinding> Buttons();
  // Hands one frame's share of the text element's typing to the engine and keeps the rest
  // in `typed` ('\b' is one character deleted): the game adds a frame's text before it
  // takes its one Backspace, so a frame gets text and then at most one delete.
  static void DeliverTyped(std::string& typed, engine::Input& input);

 private:
  void HandleFinger(const PageEvent& event, engine::Input& input);
  void HandleMouse(const PageEvent& event, engine::Input& input);

  CanvasMetrics metrics_;
  bool mouseHeld_ = false;
  FingerTracker fingers_;
  double lastTouchMs_ = -1.0e12;
  KeyTilt keyTilt_;
  bool backHeld_ = false;      // the browser's back holds Escape until the next frame
  MenuKeys menuKeys_;
};

}  // namespace platform
