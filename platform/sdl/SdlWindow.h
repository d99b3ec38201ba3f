#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Window;

namespace platform {

// How the desktop window opens.
struct WindowOptions {
  int width = 720;    // window size in screen points (a phone held upright)
  int height = 1280;
  bool vsync = true;
  bool hidden = false;  // no visible window (tests, screenshots)
  std::string title = "Zuduvo";
};

// An SDL2 window with an OpenGL ES 2.0 context: resizable and high-DPI aware (the drawable
// can have more pixels than the window has points). Works with Mesa's software GL under
// Xvfb and with SDL's offscreen video driver.
class SdlWindow {
 public:
  // Opens the window and makes its context current; nullptr with `error` set if it cannot.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  // The frame buffer's size in pixels.
  glm::ivec2 DrawableSize() const;
  // The window's size in screen points (what mouse events report).
  glm::ivec2 WindowSize() const;
  // The display's dots per inch, 160 when SDL cannot tell.
  float Dpi() const;
  void Swap();
  // "OpenGL ES 2.0 Mesa ... on llvmpipe ..." for the log.
  const std::string& Description() const { return description_; }
  // What did not work out but does not stop the window (no vsync), or "".
  const std::string& Warning() const { return warning_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  std::string description_;
  std::string warning_;
};

}  // namespace platform
