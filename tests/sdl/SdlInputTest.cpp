// SDL events as the player makes them, turned into the engine's input for a frame.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/sdl/SdlInput.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Key;

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A high-DPI window: 360x640 points over 720x1280 pixels.
struct InputFixture : testing_support::EngineFixture {
  platform::SdlInput sdl;
  InputFixture() { sdl.SetMetrics({{720, 1280}, {360, 640}, 320.0f}, engine.input()); }
  // One frame of events, then the frame runs.
  void Feed(const std::vector<SDL_Event>& events) {
    sdl.BeginEvents();
    for (const SDL_Event& e : events) sdl.Handle(e, engine);
    sdl.EndEvents(engine.input());
  }
  const engine::Input& in() { return engine.input(); }
};

TEST(SdlInput, TheMouseIsThePrimaryPointerInPixelsFromTheBottomLeft) {
  InputFixture fx;
  fx.Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 40)});
  EXPECT_TRUE(fx.in().PointerDown());
  EXPECT_EQ(fx.in().PointerPosition(), glm::vec2(200.0f, 1280.0f - 80.0f));
  ASSERT_EQ(fx.in().Touches().size(), 1u);
  EXPECT_EQ(fx.in().Touches()[0].phase, engine::Touch::Phase::Began);
  fx.Step();
  fx.Feed({MouseButton(SDL_MOUSEBUTTONUP, 110, 40)});
  EXPECT_TRUE(fx.in().PointerUp());
  EXPECT_EQ(fx.in().PointerPosition(), glm::vec2(220.0f, 1200.0f));
  EXPECT_EQ(fx.in().ScreenWidth(), 720);
  EXPECT_EQ(fx.in().Dpi(), 320.0f);
}

TEST(SdlInput, FingersAreTouchesAndTheFirstOneIsThePointer) {
  InputFixture fx;
  fx.Feed({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f),
           // SDL's mouse echo of the finger must not press a second time.
           MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(fx.in().PointerDown());
  EXPECT_EQ(fx.in().PointerPosition(), glm::vec2(180.0f, 320.0f));
  ASSERT_EQ(fx.in().Touches().size(), 2u);
  EXPECT_EQ(fx.in().Touches()[1].id, 1);
  EXPECT_EQ(fx.in().Touches()[1].position, glm::vec2(360.0f, 640.0f));
  fx.Step();

  fx.Feed({Finger(SDL_FINGERUP, 8, 0.5f, 0.5f)});
  ASSERT_EQ(fx.in().Touches().size(), 2u);
  EXPECT_EQ(fx.in().Touches()[0].phase, engine::Touch::Phase::Stationary);
  EXPECT_EQ(fx.in().Touches()[1].phase, engine::Touch::Phase::Ended);
  EXPECT_TRUE(fx.in().PointerHeld()) << "the second finger leaving does not lift the pointer";
  fx.Step();

  fx.Feed({Finger(SDL_FINGERUP, 7, 0.3f, 0.75f)});
  EXPECT_TRUE(fx.in().PointerUp());
  ASSERT_EQ(fx.in().Touches().size(), 1u);
  EXPECT_EQ(fx.in().Touches()[0].phase, engine::Touch::Phase::Ended);
  fx.Step();
  fx.Feed({});
  EXPECT_TRUE(fx.in().Touches().empty());
}

TEST(SdlInput, KeysMapToTheGameKeys) {
  const std::vector<std::pair<SDL_Keycode, std::optional<Key>>> cases = {
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return}, {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_a, Key::A},           {SDLK_z, Key::Z},            {SDLK_0, Key::Num0},
      {SDLK_9, Key::Num9},        {SDLK_KP_7, Key::Num7},      {SDLK_KP_0, Key::Num0},
      {SDLK_LEFT, Key::Left},     {SDLK_DOWN, Key::Down},      {SDLK_F1, std::nullopt},
  };
  for (const auto& [sdlKey, key] : cases) {
    EXPECT_EQ(platform::SdlInput::KeyFor(sdlKey), key) << SDL_GetKeyName(sdlKey);
  }
}

TEST(SdlInput, KeysPressTheirNamedButtonsUntilNoKeyOfTheButtonIsHeld) {
  InputFixture fx;
  fx.Feed({KeyEvent(SDL_KEYDOWN, SDLK_SPACE)});
  EXPECT_TRUE(fx.in().KeyDown(Key::Space));
  EXPECT_TRUE(fx.in().ButtonDown("Fire1"));
  EXPECT_TRUE(fx.in().ButtonDown("Jump"));
  fx.Step();
  fx.Feed({KeyEvent(SDL_KEYDOWN, SDLK_RETURN), KeyEvent(SDL_KEYUP, SDLK_SPACE)});
  EXPECT_TRUE(fx.in().ButtonHeld("Fire1")) << "Return still holds it";
  EXPECT_FALSE(fx.in().ButtonUp("Fire1"));
  EXPECT_TRUE(fx.in().ButtonUp("Jump"));
  fx.Step();
  fx.Feed({KeyEvent(SDL_KEYUP, SDLK_RETURN), KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK)});
  EXPECT_TRUE(fx.in().ButtonUp("Fire1"));
  EXPECT_TRUE(fx.in().KeyDown(Key::Escape)) << "the phone's back key";
  EXPECT_TRUE(fx.in().ButtonDown("Cancel"));
}

TEST(SdlInput, ArrowsAndWasdTiltTheDevice) {
  const std::vector<std::pair<std::vector<SDL_Keycode>, glm::vec3>> cases = {
      {{}, {0.0f, 0.0f, -1.0f}},
      {{SDLK_LEFT}, {-0.5f, 0.0f, -1.0f}},
      {{SDLK_d}, {0.5f, 0.0f, -1.0f}},
      {{SDLK_w, SDLK_RIGHT}, {0.5f, 0.5f, -1.0f}},
      {{SDLK_s}, {0.0f, -0.5f, -1.0f}},
      {{SDLK_a, SDLK_RIGHT}, {0.0f, 0.0f, -1.0f}},
  };
  for (const auto& [keys, tilt] : cases) {
    InputFixture fx;
    std::vector<SDL_Event> events;
    for (SDL_Keycode k : keys) events.push_back(KeyEvent(SDL_KEYDOWN, k));
    fx.Feed(events);
    EXPECT_EQ(fx.in().Acceleration(), tilt) << keys.size() << " keys";
    fx.Step();
    std::vector<SDL_Event> releases;
    for (SDL_Keycode k : keys) releases.push_back(KeyEvent(SDL_KEYUP, k));
    fx.Feed(releases);
    EXPECT_EQ(fx.in().Acceleration(), glm::vec3(0.0f, 0.0f, -1.0f)) << "level again";
  }
}

TEST(SdlInput, ATiltSetByAScriptHoldsUntilATiltKeyMoves) {
  InputFixture fx;
  const glm::vec3 scripted{0.3f, -0.2f, -0.9f};
  fx.engine.input().SetAcceleration(scripted);
  fx.Feed({});
  EXPECT_EQ(fx.in().Acceleration(), scripted) << "no tilt key changed";
  fx.Step();
  fx.Feed({KeyEvent(SDL_KEYDOWN, SDLK_LEFT)});
  EXPECT_EQ(fx.in().Acceleration(), glm::vec3(-0.5f, 0.0f, -1.0f));
  fx.Step();
  fx.Feed({KeyEvent(SDL_KEYUP, SDLK_LEFT)});
  EXPECT_EQ(fx.in().Acceleration(), glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST(SdlInput, TypedTextArrivesAsUtf8AndQuitAsksTheEngineToStop) {
  InputFixture fx;
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::strcpy(typed.text.text, "ñ");
  SDL_Event typedMore = typed;
  std::strcpy(typedMore.text.text, "a");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  fx.Feed({typed, typedMore});
  EXPECT_EQ(fx.in().TypedText(), "ña");
  EXPECT_FALSE(fx.engine.QuitRequested());
  fx.Feed({quit});
  EXPECT_TRUE(fx.engine.QuitRequested());
}

TEST(SdlInput, LosingTheFocusLetsGoOfHeldKeys) {
  InputFixture fx;
  fx.Feed({KeyEvent(SDL_KEYDOWN, SDLK_LEFT)});
  fx.Step();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  fx.Feed({focus});
  EXPECT_FALSE(fx.in().KeyHeld(Key::Left));
  EXPECT_EQ(fx.in().Acceleration(), glm::vec3(0.0f, 0.0f, -1.0f));
}

}  // namespace
