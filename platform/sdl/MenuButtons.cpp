#include "platform/sdl/MenuButtons.h"

#include <string>

namespace platform {

using engine::Key;

const std::array<MenuButtons::Binding, 5>& MenuButtons::Bindings() {
  static const std::array<Binding, 5> bindings = {{
      {"NextButton", {Key::Tab, Key::Down}, 2, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, 2},
      {"PrevButton", {Key::Up, Key::Up}, 1, {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, 2},
      {"SelectButton", {Key::Return, Key::Return}, 1, {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_A}, 1},
      {"PauseGame", {Key::P, Key::P}, 1, {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_START}, 1},
      {"", {Key::Escape, Key::Escape}, 0, {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_B}, 1},
  }};
  return bindings;
}

MenuButtons::~MenuButtons() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void MenuButtons::FindController(engine::Log& log) {
  if (pad_ && !SDL_GameControllerGetAttached(pad_)) {
    log.Write("gamepad: disconnected");
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
  }
  if (pad_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    pad_ = SDL_GameControllerOpen(i);
    if (pad_) {
      const char* name = SDL_GameControllerName(pad_);
      log.Write(std::string("gamepad: ") + (name ? name : "unnamed"));
      return;
    }
  }
}

void MenuButtons::Update(engine::Engine& engine) {
  if (!triedSubsystem_) {
    triedSubsystem_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // The keys still work without it; only the pad is missing.
    if (!subsystem_) engine.log().Write(std::string("gamepad: not available (") + SDL_GetError() + ")");
  }
  if (subsystem_) FindController(engine.log());

  engine::Input& input = engine.input();
  const auto& bindings = Bindings();
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const Binding& b = bindings[i];
    bool held = false;
    bool tapped = false;  // down and up within this one frame
    for (int k = 0; k < b.keyCount; ++k) {
      held = held || input.KeyHeld(b.keys[k]);
      tapped = tapped || (input.KeyDown(b.keys[k]) && input.KeyUp(b.keys[k]));
    }
    for (int p = 0; p < b.padCount && pad_; ++p) held = held || SDL_GameControllerGetButton(pad_, b.pad[p]) != 0;
    if (b.button.empty()) {
      // The pad's back: the back key itself (the keyboard's Escape drives it already).
      if (held != held_[i]) {
        held ? input.PressKey(Key::Escape) : input.ReleaseKey(Key::Escape);
      }
    } else if (held && !held_[i]) {
      input.PressButton(b.button);
    } else if (!held && held_[i]) {
      input.ReleaseButton(b.button);
    } else if (tapped) {
      input.PressButton(b.button);
      input.ReleaseButton(b.button);
    }
    held_[i] = held;
  }
}

}  // namespace platform
