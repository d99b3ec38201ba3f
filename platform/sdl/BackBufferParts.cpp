#include "platform/sdl/BackBufferParts.h"

#include <SDL.h>

#include <cstring>

namespace platform {

namespace {

// The GLX entry points, found at run time: the game links no GLX library of its own, and
// under EGL or another video driver there is none to find.
using CurrentDisplay = void* (*)();
using CurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
constexpr int kGlxScreen = 0x800C;  // GLX_SCREEN

template <class F>
F Lookup(const char* name) {
  return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

bool BackBufferParts::Offered(std::string_view list) {
  constexpr std::string_view name = "GLX_MESA_copy_sub_buffer";
  for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
    const bool starts = at == 0 || list[at - 1] == ' ';
    const std::size_t end = at + name.size();
    if (starts && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

std::unique_ptr<BackBufferParts> BackBufferParts::Find() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
  const auto currentDisplay = Lookup<CurrentDisplay>("glXGetCurrentDisplay");
  const auto currentContext = Lookup<CurrentContext>("glXGetCurrentContext");
  const auto queryContext = Lookup<QueryContext>("glXQueryContext");
  const auto queryExtensions = Lookup<QueryExtensions>("glXQueryExtensionsString");
  const auto currentDrawable = Lookup<CurrentDrawable>("glXGetCurrentDrawable");
  const auto copySubBuffer = Lookup<CopySubBuffer>("glXCopySubBufferMESA");
  if (!currentDisplay || !currentContext || !queryContext || !queryExtensions || !currentDrawable || !copySubBuffer) {
    return nullptr;
  }
  // An EGL context on X has no current GLX display.
  void* display = currentDisplay();
  void* context = currentContext();
  if (!display || !context || !currentDrawable()) return nullptr;
  int screen = 0;
  if (queryContext(display, context, kGlxScreen, &screen) != 0) return nullptr;
  const char* extensions = queryExtensions(display, screen);
  if (!extensions || !Offered(extensions)) return nullptr;
  auto parts = std::unique_ptr<BackBufferParts>(new BackBufferParts());
  parts->display_ = display;
  parts->currentDrawable_ = currentDrawable;
  parts->copySubBuffer_ = copySubBuffer;
  return parts;
}

void BackBufferParts::Show(const std::vector<PixelRect>& rects) const {
  const unsigned long drawable = currentDrawable_();
  for (const PixelRect& r : rects) {
    if (!r.Empty()) copySubBuffer_(display_, drawable, r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y);
  }
}

}  // namespace platform
