// Recorded play: input fed to the offscreen window as SDL events is written as a play
// script, and the script replayed by the game binary headless comes to the same store.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/RecordPlay.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "platform/services/SqlitePrefsBackend.h"
#include "scenes/SceneOrder.h"
#include "tests/platform/TempFolder.h"
#include "tests/sdl/GlTestWindow.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

SDL_Event Mouse(Uint32 type, glm::vec2 pixel) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(pixel.x);
  const int y = kHeight - static_cast<int>(pixel.y);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
  return e;
}

glm::vec2 ScreenPoint(engine::Engine& e, std::string_view name) {
  engine::GameObject* o = e.Find(name);
  EXPECT_NE(o, nullptr) << name;
  if (!o) return {0.0f, 0.0f};
  if (const auto* rect = o->GetComponent<engine::RectTransform>()) return rect->Rect().Center();
  const glm::vec3 p = e.MainCamera()->WorldToScreenPoint(o->transform().Position());
  return {p.x, p.y};
}

engine::PrefMap StoreIn(const std::filesystem::path& folder) {
  engine::Log log;
  platform::SqlitePrefsBackend backend(folder / "prefs.sqlite3", log);
  return backend.Load();
}

TEST(RecordPlay, APlayInTheWindowReplaysHeadlessToTheSameStore) {
  sdl_test::UseHeadlessDrivers();
  TempFolder played;
  TempFolder replayed;
  app::GameOptions options;
  options.screenWidth = kWidth;
  options.screenHeight = kHeight;
  app::GameSession session(scenes::BuildSceneOrder(), options, app::SqliteStoreIn(played.path));
  engine::Engine& engine = session.engine();
  platform::DesktopOptions desktop;
  desktop.width = kWidth;
  desktop.height = kHeight;
  desktop.vsync = false;
  desktop.hidden = true;
  platform::DesktopRunner window(engine, desktop);
  if (!window.Open()) GTEST_SKIP() << "no window here";

  const std::string flags = "--scene seleccionaCriatura --seed 1 --start-utc 1800000000 --size 720x1280";
  std::ostringstream script;
  {
    platform::HeadlessRunner runner(engine, {1.0f / 60.0f, 1.8e9, [&window](float s) { window.DrawFrame(s); }, {}});
    session.Start("seleccionaCriatura");
    // What the player does, by frame: adopt a creature named with a space in it, then pet
    // it with a moving finger and tilt the phone.
    std::map<long long, std::function<void()>> plan;
    const auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    const auto at = [&](std::string_view name) { return ScreenPoint(engine, name); };
    plan[5] = [&] { push(Mouse(SDL_MOUSEBUTTONDOWN, at("BtnAdoptar"))); };
    plan[7] = [&] { push(Mouse(SDL_MOUSEBUTTONUP, at("BtnAdoptar"))); };
    plan[60] = [&] {
      push(Mouse(SDL_MOUSEMOTION, at("Nombre")));
      push(Mouse(SDL_MOUSEBUTTONDOWN, at("Nombre")));
      push(Mouse(SDL_MOUSEBUTTONUP, at("Nombre")));
    };
    plan[64] = [&] { push(Text("Rex")); };
    plan[66] = [&] { push(Text(" ")); };
    plan[67] = [&] { push(Text("T")); push(Text("om")); };
    plan[80] = [&] {
      push(Mouse(SDL_MOUSEBUTTONDOWN, at("BtnConfirmar")));
      push(Mouse(SDL_MOUSEBUTTONUP, at("BtnConfirmar")));
    };
    plan[200] = [&] { push(Mouse(SDL_MOUSEBUTTONDOWN, at("criatura"))); };
    for (long long f = 201; f < 300; f += 7) {
      plan[f] = [&, f] { push(Mouse(SDL_MOUSEMOTION, at("criatura") + glm::vec2(static_cast<float>(f % 20), 3.0f))); };
    }
    plan[300] = [&] { push(Mouse(SDL_MOUSEBUTTONUP, at("criatura"))); };
    plan[310] = [&] { push(Key(SDL_KEYDOWN, SDLK_w)); push(Key(SDL_KEYDOWN, SDLK_a)); };
    plan[330] = [&] { push(Key(SDL_KEYUP, SDLK_w)); push(Key(SDL_KEYUP, SDLK_a)); };
    app::RecordSettings settings;
    settings.flags = flags;
    settings.paced = false;
    settings.beforeFrame = [&](long long frames) {
      if (auto it = plan.find(frames); it != plan.end()) it->second();
      return frames < 420;
    };
    app::RecordPlay(engine, window, runner, script, settings);
  }
  ASSERT_TRUE(session.Finish());
  const engine::PrefMap live = StoreIn(played.path);
  ASSERT_EQ(engine.CurrentScene(), "principal") << script.str();
  ASSERT_TRUE(live.contains("Nacimiento"));
  EXPECT_EQ(std::get<std::string>(live.at("Nombre")), "Rex Tom");
  EXPECT_GT(std::get<std::int32_t>(live.at("Estado")), 60) << "the petting reached the store";
  const std::string text = script.str();
  EXPECT_NE(text.find("type-quoted \" \""), std::string::npos) << text;
  EXPECT_NE(text.find("tilt -0.5 0.5 -1"), std::string::npos) << text;

  // Left in place to be looked at.
  const std::filesystem::path file = sdl_test::OutputFolder() / "recorded_play.zs";
  std::ofstream(file) << text;
  const std::filesystem::path log = replayed.path / "replay.log";
  const std::string command = std::string(ZUDUVO_BINARY) + " --headless --data-dir " +
                              (replayed.path / "data").string() + " --script " + file.string() + " " + flags + " > " +
                              log.string() + " 2>&1";
  // The script ends with the store's values as checks, so the replay says it too.
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(log) << "\n" << text;
  EXPECT_EQ(StoreIn(replayed.path / "data"), live) << text;
}

}  // namespace
