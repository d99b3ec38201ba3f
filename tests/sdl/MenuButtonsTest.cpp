// The menus' named buttons in the window: from keys, and from a game controller through
// SDL's game controller API (a virtual pad stands in for a real one).
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/MenuButtons.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Key;

TEST(MenuButtons, KeysDriveTheNamedButtonsHeldTappedAndReleased) {
  sdl_test::UseHeadlessDrivers();
  testing_support::EngineFixture fx;
  platform::MenuButtons buttons;
  engine::Input& in = fx.engine.input();
  in.PressKey(Key::Tab);
  buttons.Update(fx.engine);
  EXPECT_TRUE(in.ButtonDown("NextButton"));
  in.ClearFrameEdges();
  buttons.Update(fx.engine);
  EXPECT_TRUE(in.ButtonHeld("NextButton"));
  EXPECT_FALSE(in.ButtonDown("NextButton"));
  in.ReleaseKey(Key::Tab);
  buttons.Update(fx.engine);
  EXPECT_TRUE(in.ButtonUp("NextButton"));
  in.ClearFrameEdges();
  // A key pressed and let go within one frame still gives one press.
  in.PressKey(Key::Return);
  in.ReleaseKey(Key::Return);
  buttons.Update(fx.engine);
  EXPECT_TRUE(in.ButtonDown("SelectButton"));
  EXPECT_TRUE(in.ButtonUp("SelectButton"));
  in.ClearFrameEdges();
  for (const auto& [key, name] : {std::pair{Key::Up, "PrevButton"}, std::pair{Key::Down, "NextButton"},
                                  std::pair{Key::P, "PauseGame"}}) {
    in.PressKey(key);
    buttons.Update(fx.engine);
    EXPECT_TRUE(in.ButtonDown(name)) << name;
    in.ReleaseKey(key);
    buttons.Update(fx.engine);
    in.ClearFrameEdges();
  }
}

TEST(MenuButtons, AGameControllerMovesTheFocusSelectsPausesAndGoesBack) {
  sdl_test::UseHeadlessDrivers();
  testing_support::EngineFixture fx;
  platform::MenuButtons buttons;
  buttons.Update(fx.engine);  // starts SDL's game controller support
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0) GTEST_SKIP() << "no virtual game controller: " << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr);
  buttons.Update(fx.engine);
  ASSERT_TRUE(buttons.HasController());
  engine::Input& in = fx.engine.input();
  const auto press = [&](SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(stick, b, down ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    buttons.Update(fx.engine);
  };
  for (const auto& [pad, name] :
       {std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "NextButton"}, std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PrevButton"},
        std::pair{SDL_CONTROLLER_BUTTON_A, "SelectButton"}, std::pair{SDL_CONTROLLER_BUTTON_START, "PauseGame"}}) {
    press(pad, true);
    EXPECT_TRUE(in.ButtonDown(name)) << name;
    in.ClearFrameEdges();
    press(pad, false);
    EXPECT_TRUE(in.ButtonUp(name)) << name;
    in.ClearFrameEdges();
  }
  press(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_TRUE(in.KeyDown(Key::Escape));
  press(SDL_CONTROLLER_BUTTON_B, false);
  EXPECT_TRUE(in.KeyUp(Key::Escape));
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  buttons.Update(fx.engine);
  EXPECT_FALSE(buttons.HasController());
  EXPECT_TRUE(fx.engine.log().Contains("gamepad: disconnected"));
}

}  // namespace
