#include "engine/Input.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "Escape", "Return", "Space", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  if (name == "Back") return Key::Escape;
  if (name == "Enter") return Key::Return;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) { return kKeyNames.at(static_cast<std::size_t>(key)); }

void Input::SyncPrimaryTouch(Touch::Phase phase) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.id == 0; });
  if (it == touches_.end()) {
    touches_.push_back({0, pointerPosition_, phase});
  } else {
    it->position = pointerPosition_;
    it->phase = phase;
  }
}

void Input::PressPointer(glm::vec2 position) {
  pointerPosition_ = position;
  if (!pointerHeld_) pointerDown_ = true;
  pointerHeld_ = true;
  SyncPrimaryTouch(Touch::Phase::Began);
}

void Input::MovePointer(glm::vec2 position) {
  pointerPosition_ = position;
  if (pointerHeld_) SyncPrimaryTouch(Touch::Phase::Moved);
}

void Input::ReleasePointer() {
  if (!pointerHeld_ && !pointerDown_) return;
  pointerHeld_ = false;
  pointerUp_ = true;
  SyncPrimaryTouch(Touch::Phase::Ended);
}

void Input::PressKey(Key key) {
  KeyState& k = keys_[Index(key)];
  if (!k.held) k.down = true;
  k.held = true;
}

void Input::ReleaseKey(Key key) {
  KeyState& k = keys_[Index(key)];
  // A key that was never pressed (held down before the window had the focus) has no up edge.
  if (!k.held && !k.down) return;
  k.held = false;
  k.up = true;
}

void Input::PressButton(std::string_view name) {
  if (!buttonsHeld_.contains(name)) buttonsDown_.emplace(name);
  buttonsHeld_.emplace(name);
}

void Input::ReleaseButton(std::string_view name) {
  auto it = buttonsHeld_.find(name);
  if (it == buttonsHeld_.end() && !buttonsDown_.contains(name)) return;  // never pressed: no up edge
  if (it != buttonsHeld_.end()) buttonsHeld_.erase(it);
  buttonsUp_.emplace(name);
}

void Input::SetScreen(int width, int height, float dpi) {
  screenWidth_ = std::max(width, 1);
  screenHeight_ = std::max(height, 1);
  dpi_ = dpi;
}

void Input::ClearFrameEdges() {
  if (pointerUp_) pointerOverUi_ = false;
  pointerDown_ = false;
  pointerUp_ = false;
  for (KeyState& k : keys_) {
    k.down = false;
    k.up = false;
  }
  buttonsDown_.clear();
  buttonsUp_.clear();
  typed_.clear();
  // Ended touches are gone; the others are still there, not moving until told.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& t : touches_) t.phase = Touch::Phase::Stationary;
}

glm::vec3 Input::Acceleration() const {
  glm::vec3 a = acceleration_;
  if (holdTilt_ > 0.0f && pointerHeld_ && !pointerOverUi_) {
    a.x += pointerPosition_.x < static_cast<float>(screenWidth_) * 0.5f ? -holdTilt_ : holdTilt_;
  }
  return a;
}

}  // namespace engine
