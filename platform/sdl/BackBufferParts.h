#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gles/DamageTracker.h"

namespace platform {

// Shows rectangles of the window's back buffer on the screen without swapping, so the back
// buffer keeps its pixels from one frame to the next and a frame that changed a little is
// drawn and shown a little. Only where the driver says it can: a GLX window whose GLX offers
// GLX_MESA_copy_sub_buffer (Mesa's, under X and Xvfb); elsewhere Find gives nothing and
// frames are swapped whole.
//
// Needs the window's GL context current, from Find on.
class BackBufferParts {
 public:
  // For the current context, or nullptr where the driver does not offer it.
  static std::unique_ptr<BackBufferParts> Find();
  // Whether a space-separated extension list names GLX_MESA_copy_sub_buffer (a whole name:
  // a longer one that starts the same is another extension).
  static bool Offered(std::string_view extensions);
  // Puts `rects` (frame-buffer pixels, from the bottom-left corner) of the back buffer on the
  // screen; the back buffer stays as it is.
  void Show(const std::vector<PixelRect>& rects) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using CurrentDrawable = unsigned long (*)();
  BackBufferParts() = default;

  void* display_ = nullptr;
  CurrentDrawable currentDrawable_ = nullptr;
  CopySubBuffer copySubBuffer_ = nullptr;
};

}  // namespace platform
