#include "platform/web/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/UiWidgets.h"

namespace platform {

namespace {

// The page's input.js (window.zuduvoInput) keeps the text element, the history entry the
// back gesture pops, and the motion permission; these reach it.
EM_JS(void, zuduvo_text_focus, (), {
  if (window.zuduvoInput) window.zuduvoInput.focusText();
});
EM_JS(void, zuduvo_text_blur, (), {
  if (window.zuduvoInput) window.zuduvoInput.blurText();
});
EM_JS(int, zuduvo_text_focused, (), {
  return window.zuduvoInput && window.zuduvoInput.textFocused() ? 1 : 0;
});
EM_JS(int, zuduvo_text_pending_bytes, (), {
  return window.zuduvoInput ? lengthBytesUTF8(window.zuduvoInput.peekText()) : 0;
});
EM_JS(void, zuduvo_text_take, (char* out, int size), {
  stringToUTF8(window.zuduvoInput ? window.zuduvoInput.takeText() : "", out, size);
});
EM_JS(int, zuduvo_take_backs, (), {
  return window.zuduvoInput ? window.zuduvoInput.takeBacks() : 0;
});
EM_JS(int, zuduvo_screen_angle, (), {
  var o = screen.orientation;
  if (o && typeof o.angle === "number") return o.angle;
  return typeof window.orientation === "number" ? window.orientation : 0;
});
EM_JS(void, zuduvo_canvas_origin, (const char* selector, float* out), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var rect = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0 };
  HEAPF32[out >> 2] = rect.left;
  HEAPF32[(out >> 2) + 1] = rect.top;
});

std::string Decimal(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

WebInput& Of(void* self) { return *static_cast<WebInput*>(self); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  WebInput& input = Of(self);
  const glm::vec2 css = input.CanvasCss(e->clientX, e->clientY);
  const double now = emscripten_get_now();
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0) return EM_FALSE;
      input.pressOnField = !input.page().FingerDown() && input.FieldAt(css);
      input.Queue({.type = PageEvent::Type::MouseDown, .css = css, .timeMs = now});
      // Kept from the canvas: the focus stays where it is (on the text element, say).
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button != 0) return EM_FALSE;
      if (input.pressOnField) input.FocusTextForTap();
      input.pressOnField = false;
      input.Queue({.type = PageEvent::Type::MouseUp, .css = css, .timeMs = now});
      return EM_FALSE;
    default: {
      // Moves outside the canvas matter only to a press held from inside it.
      const glm::vec2 size = input.page().Metrics().css;
      const bool inside = css.x >= 0.0f && css.y >= 0.0f && css.x < size.x && css.y < size.y;
      if (inside || input.page().MouseHeld() || (e->buttons & 1)) {
        input.Queue({.type = PageEvent::Type::MouseMove, .css = css, .timeMs = now});
      }
      return EM_FALSE;
    }
  }
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  WebInput& input = Of(self);
  const double now = emscripten_get_now();
  PageEvent::Type kind = PageEvent::Type::TouchMove;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) kind = PageEvent::Type::TouchStart;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) kind = PageEvent::Type::TouchEnd;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) kind = PageEvent::Type::TouchCancel;
  int staying = 0;  // fingers still on the screen after this event
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    const bool lifted = t.isChanged && (kind == PageEvent::Type::TouchEnd || kind == PageEvent::Type::TouchCancel);
    if (!lifted) ++staying;
    if (!t.isChanged) continue;
    const glm::vec2 css{static_cast<float>(t.targetX), static_cast<float>(t.targetY)};
    if (kind == PageEvent::Type::TouchStart && e->numTouches == 1 && !input.page().MouseHeld()) {
      input.pressOnField = input.FieldAt(css);
    }
    input.Queue({.type = kind, .css = css, .finger = t.identifier, .timeMs = now});
  }
  if (kind == PageEvent::Type::TouchEnd && staying == 0 && input.pressOnField) input.FocusTextForTap();
  if (staying == 0) input.pressOnField = false;
  // Taken from the page: no scrolling, no zoom, no mouse events copied from the touch.
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  WebInput& input = Of(self);
  const std::optional<engine::Key> key = PageInput::KeyFor(e->key, e->code);
  if (!key) return EM_FALSE;
  if (!e->repeat || type == EMSCRIPTEN_EVENT_KEYUP) {
    input.Queue({.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? PageEvent::Type::KeyDown : PageEvent::Type::KeyUp,
                 .key = *key,
                 .timeMs = emscripten_get_now()});
  }
  if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;  // the browser's shortcuts
  // Keys the page would act on itself (scroll, move the focus, go back), unless the text
  // element has them: there a space is a space.
  using engine::Key;
  if (*key == Key::Tab) return EM_TRUE;
  const bool pageKey = *key == Key::Space || *key == Key::Backspace || *key == Key::Left || *key == Key::Right ||
                       *key == Key::Up || *key == Key::Down;
  return pageKey && !zuduvo_text_focused() ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
  Of(self).Queue({.type = PageEvent::Type::Blur, .timeMs = emscripten_get_now()});
  return EM_FALSE;
}

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
  // This emscripten never fills supportedFields; a missing reading comes as NaN, which
  // PageInput passes over.
  Of(self).Queue({.type = PageEvent::Type::Motion,
                  .motion = {e->accelerationIncludingGravityX, e->accelerationIncludingGravityY,
                             e->accelerationIncludingGravityZ},
                  .screenAngle = zuduvo_screen_angle(),
                  .timeMs = emscripten_get_now()});
  return EM_FALSE;
}

// Hooks the page's events up to `self`, or (with nullptr) takes them off again: one list, so
// what is installed is what is removed.
void Hook(const char* canvas, void* self) {
  const bool on = self != nullptr;
  emscripten_set_mousedown_callback(canvas, self, EM_TRUE, on ? OnMouse : nullptr);
  // Ups and moves from the whole window: a press dragged off the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnMouse : nullptr);
  // A finger's events go to the element it went down on, wherever it moves.
  emscripten_set_touchstart_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchmove_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchend_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnKey : nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnKey : nullptr);
  // Not capturing: the window's own blur, not the text element's.
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, on ? OnBlur : nullptr);
  emscripten_set_devicemotion_callback(self, EM_TRUE, on ? OnMotion : nullptr);
}

}  // namespace

WebInput::~WebInput() {
  if (installed_) Hook(selector_.c_str(), nullptr);
}

void WebInput::Install(const std::string& canvasSelector) {
  if (installed_) return;
  installed_ = true;
  selector_ = canvasSelector;
  Hook(selector_.c_str(), this);
}

void WebInput::SetMetrics(const CanvasMetrics& metrics, engine::Input& input) {
  page_.SetMetrics(metrics);
  input.SetScreen(metrics.drawable.x, metrics.drawable.y, metrics.dpi);
  input.SetSafeInsets(metrics.safe);
}

void WebInput::Queue(const PageEvent& event) {
  using Type = PageEvent::Type;
  const bool replaces = event.type == Type::Motion || event.type == Type::MouseMove || event.type == Type::TouchMove;
  if (replaces && !pending_.empty() && pending_.back().type == event.type && pending_.back().finger == event.finger) {
    pending_.back() = event;
    return;
  }
  pending_.push_back(event);
}

glm::vec2 WebInput::CanvasCss(long clientX, long clientY) const {
  float origin[2] = {0.0f, 0.0f};
  zuduvo_canvas_origin(selector_.c_str(), origin);
  return {static_cast<float>(clientX) - origin[0], static_cast<float>(clientY) - origin[1]};
}

bool WebInput::FieldAt(glm::vec2 css) const {
  if (!engine_) return false;
  const glm::vec2 pixel = PageInput::CanvasPixel(css, page_.Metrics());
  for (engine::GameObject* o = engine_->eventSystem().WidgetAt(pixel.x, pixel.y); o;
       o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    if (const engine::InputField* field = o->GetComponent<engine::InputField>()) {
      return field->interactable && field->Enabled();
    }
  }
  return false;
}

void WebInput::FocusTextForTap() {
  zuduvo_text_focus();
  tapFocusGrace_ = 2;
}

void WebInput::SyncTextFocus(engine::Engine& engine) {
  // The focus as the game left it after its last frame.
  const bool field = engine.eventSystem().Focused() != nullptr;
  if (field && !fieldFocused_) {
    zuduvo_text_focus();
  } else if (!field && fieldFocused_) {
    zuduvo_text_blur();
  } else if (!field && tapFocusGrace_ == 0 && zuduvo_text_focused()) {
    // A tap focused the element but the game gave its field no focus.
    zuduvo_text_blur();
  }
  if (tapFocusGrace_ > 0) --tapFocusGrace_;
  fieldFocused_ = field;
}

void WebInput::DeliverText(engine::Input& input) {
  if (const int bytes = zuduvo_text_pending_bytes(); bytes > 0) {
    std::string more(static_cast<std::size_t>(bytes) + 1, '\0');
    zuduvo_text_take(more.data(), bytes + 1);
    more.resize(static_cast<std::size_t>(bytes));
    typed_ += more;
  }
  PageInput::DeliverTyped(typed_, input);
}

void WebInput::Poll(engine::Engine& engine) {
  engine_ = &engine;
  engine::Input& input = engine.input();
  for (int backs = zuduvo_take_backs(); backs > 0; --backs) {
    pending_.push_back({.type = PageEvent::Type::Back, .timeMs = emscripten_get_now()});
  }
  // The device's motion is no sign of a player: a phone in the hand (or on a table) sends
  // it all the time.
  sawInput_ = !typed_.empty() || zuduvo_text_pending_bytes() > 0 ||
              std::any_of(pending_.begin(), pending_.end(),
                          [](const PageEvent& e) { return e.type != PageEvent::Type::Motion; });
  page_.BeginEvents(input);
  for (const PageEvent& event : pending_) {
    page_.Handle(event, input);
    const glm::dvec3& m = event.motion;
    if (event.type == PageEvent::Type::Motion && !motionSeen_ && std::isfinite(m.x + m.y + m.z) &&
        m != glm::dvec3(0.0)) {
      motionSeen_ = true;
      const glm::vec3 tilt = PageInput::TiltFromMotion(m, event.screenAngle);
      engine.log().Write("input: the device's motion tilts the game, first reading (" + Decimal(tilt.x) + ", " +
                         Decimal(tilt.y) + ", " + Decimal(tilt.z) + ") g");
    }
  }
  pending_.clear();
  DeliverText(input);
  page_.EndEvents(input);
  SyncTextFocus(engine);
}

}  // namespace platform
