#include "platform/web/WebCanvas.h"

#include <GLES2/gl2.h>
#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The page's env(safe-area-inset-*) (the notch, the home bar; zero where the browser has
// none) over the canvas, in CSS pixels: top, right, bottom, left. A fixed, empty probe with
// the insets as its padding reads them, as CSS exposes them nowhere else.
EM_JS(void, zuduvo_safe_insets, (const char* selector, float* out), {
  var probe = document.getElementById("zuduvo-safe-probe");
  if (!probe) {
    probe = document.createElement("div");
    probe.id = "zuduvo-safe-probe";
    probe.style.cssText = "position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;" +
        "padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) " +
        "env(safe-area-inset-left,0px)";
    document.body.appendChild(probe);
  }
  var style = getComputedStyle(probe);
  var canvas = document.querySelector(UTF8ToString(selector));
  var r = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
  var px = function(v) { var n = parseFloat(v); return isFinite(n) ? n : 0; };
  HEAPF32[out >> 2] = Math.max(0, px(style.paddingTop) - r.top);
  HEAPF32[(out >> 2) + 1] = Math.max(0, px(style.paddingRight) - (innerWidth - r.right));
  HEAPF32[(out >> 2) + 2] = Math.max(0, px(style.paddingBottom) - (innerHeight - r.bottom));
  HEAPF32[(out >> 2) + 3] = Math.max(0, px(style.paddingLeft) - r.left);
});
// A CSS pixel on a phone is about 1/160 inch, whatever the device pixel ratio.
constexpr float kCssPixelsPerInch = 160.0f;
}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  // Screenshots read the frame right after it is drawn; nothing needs it kept past that.
  attributes.preserveDrawingBuffer = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (context <= 0) {
    error = "this browser gives no WebGL context (error " + std::to_string(context) + ")";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  canvas->selector_ = selector;
  canvas->context_ = static_cast<int>(context);
  canvas->FollowPageSize();
  return canvas;
}

WebCanvas::~WebCanvas() {
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::FollowPageSize() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.25);
  CanvasMetrics now;
  now.css = {static_cast<float>(std::max(cssWidth, 1.0)), static_cast<float>(std::max(cssHeight, 1.0))};
  now.drawable = {std::max(1, static_cast<int>(std::lround(now.css.x * ratio))),
                  std::max(1, static_cast<int>(std::lround(now.css.y * ratio)))};
  now.dpi = kCssPixelsPerInch * static_cast<float>(ratio);
  float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  zuduvo_safe_insets(selector_.c_str(), insets);
  const float r = static_cast<float>(ratio);
  now.safe = {insets[3] * r, insets[0] * r, insets[1] * r, insets[2] * r};
  const auto same = [](const engine::SafeInsets& a, const engine::SafeInsets& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  const bool changed = now.drawable != metrics_.drawable || now.css != metrics_.css || now.dpi != metrics_.dpi ||
                       !same(now.safe, metrics_.safe);
  if (changed) emscripten_set_canvas_element_size(selector_.c_str(), now.drawable.x, now.drawable.y);
  metrics_ = now;
  return changed;
}

std::string WebCanvas::Description() const {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string(version ? version : "WebGL") + " on " + (renderer ? renderer : "an unknown renderer");
}

}  // namespace platform
