// Input as behaviours see it frame by frame: edges, held states, touches and typed text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Touch;

struct Seen {
  bool down = false;
  bool held = false;
  bool up = false;
  bool operator==(const Seen&) const = default;
};

// Reads one channel of input in its Update, as a game behaviour would.
class Oido : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Oido"; }
  std::function<Seen(const Input&)> read;
  std::vector<Seen> seen;
  std::vector<std::string> typed;
  std::vector<std::vector<Touch>> touches;
  void Update() override {
    if (read) seen.push_back(read(input()));
    typed.push_back(input().TypedText());
    touches.push_back(input().Touches());
  }
};

enum class Act { None, Press, Release, PressAndRelease };

struct Channel {
  std::string name;
  std::function<void(Input&)> press;
  std::function<void(Input&)> release;
  std::function<Seen(const Input&)> read;
};

TEST(Input, EdgesLastOneFrameAndHeldLastsUntilRelease) {
  const Key escape = *engine::KeyFromName("Escape");
  const std::vector<Channel> channels = {
      {"Escape key", [escape](Input& in) { in.PressKey(escape); }, [escape](Input& in) { in.ReleaseKey(escape); },
       [escape](const Input& in) { return Seen{in.KeyDown(escape), in.KeyHeld(escape), in.KeyUp(escape)}; }},
      {"pointer", [](Input& in) { in.PressPointer({100, 200}); }, [](Input& in) { in.ReleasePointer(); },
       [](const Input& in) { return Seen{in.PointerDown(), in.PointerHeld(), in.PointerUp()}; }},
      {"named button", [](Input& in) { in.PressButton("Jump"); }, [](Input& in) { in.ReleaseButton("Jump"); },
       [](const Input& in) { return Seen{in.ButtonDown("Jump"), in.ButtonHeld("Jump"), in.ButtonUp("Jump")}; }},
  };
  const std::vector<std::pair<Act, Seen>> script = {
      {Act::Press, {true, true, false}},
      {Act::None, {false, true, false}},
      {Act::Press, {false, true, false}},  // pressing what is already held is no new edge
      {Act::Release, {false, false, true}},
      {Act::None, {false, false, false}},
      {Act::PressAndRelease, {true, false, true}},  // a tap inside one frame shows both edges
      {Act::None, {false, false, false}},
      {Act::Release, {false, false, false}},  // letting go of what was not held is nothing
  };
  for (const Channel& channel : channels) {
    testing_support::EngineFixture fx;
    Oido& oido = fx.engine.CreateObject("oido").AddComponent<Oido>();
    oido.read = channel.read;
    Input& in = fx.engine.input();
    for (const auto& [act, expected] : script) {
      if (act == Act::Press || act == Act::PressAndRelease) channel.press(in);
      if (act == Act::Release || act == Act::PressAndRelease) channel.release(in);
      fx.Step();
    }
    ASSERT_EQ(oido.seen.size(), script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
      EXPECT_EQ(oido.seen[i], script[i].second) << channel.name << ", frame " << i + 1;
    }
  }
}

TEST(Input, TheFirstTouchFollowsThePrimaryPointer) {
  testing_support::EngineFixture fx;
  Oido& oido = fx.engine.CreateObject("oido").AddComponent<Oido>();
  Input& in = fx.engine.input();
  in.MovePointer({5, 5});  // hovering is not touching
  fx.Step();
  in.PressPointer({10, 20});
  fx.Step();
  fx.Step();
  in.MovePointer({30, 40});
  fx.Step();
  in.ReleasePointer();
  fx.Step();
  fx.Step();

  using Phase = Touch::Phase;
  const std::vector<std::vector<std::pair<Phase, glm::vec2>>> expected = {
      {}, {{Phase::Began, {10, 20}}}, {{Phase::Stationary, {10, 20}}}, {{Phase::Moved, {30, 40}}},
      {{Phase::Ended, {30, 40}}}, {},
  };
  ASSERT_EQ(oido.touches.size(), expected.size());
  for (std::size_t frame = 0; frame < expected.size(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame + 1));
    ASSERT_EQ(oido.touches[frame].size(), expected[frame].size());
    for (std::size_t i = 0; i < expected[frame].size(); ++i) {
      EXPECT_EQ(oido.touches[frame][i].id, 0);
      EXPECT_EQ(oido.touches[frame][i].phase, expected[frame][i].first);
      EXPECT_EQ(oido.touches[frame][i].position, expected[frame][i].second);
    }
  }
  EXPECT_EQ(in.PointerPosition(), glm::vec2(30, 40));
}

TEST(Input, TypedTextIsThereForOneFrame) {
  testing_support::EngineFixture fx;
  Oido& oido = fx.engine.CreateObject("oido").AddComponent<Oido>();
  Input& in = fx.engine.input();
  in.AddTypedText("Bi");
  in.AddTypedText("xo \xc3\xb1");
  fx.Step();
  fx.Step();
  in.AddTypedText("!");
  fx.Step();
  EXPECT_EQ(oido.typed, (std::vector<std::string>{"Bixo \xc3\xb1", "", "!"}));
}

TEST(Input, KeysAreFoundByTheirNames) {
  const std::vector<std::pair<std::string, std::optional<Key>>> cases = {
      {"Escape", Key::Escape}, {"Back", Key::Escape}, {"Return", Key::Return}, {"Enter", Key::Return},
      {"Space", Key::Space},   {"A", Key::A},         {"z", Key::Z},           {"0", Key::Num0},
      {"9", Key::Num9},        {"escape", std::nullopt}, {"", std::nullopt},    {"F13", std::nullopt},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(engine::KeyFromName(name), key) << '"' << name << '"';
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const Key key = static_cast<Key>(i);
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
  }
}

}  // namespace
