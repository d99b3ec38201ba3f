// A status button as the player sees it: the percentage, its pop, the warning ring and the buzz.
#include <gtest/gtest.h>

#include "core/controlboton.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "feedback/botonvibra.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Builds a scene with one status button and holds pointers to the parts the tests look at. They
// are null until the scene callback has run, and the engine's objects own what they point to.
// Tests send the button values by message, as the game does, and advance time only through the
// fixture's steps.
struct ButtonFixture : testing_support::EngineFixture {
  controlboton* button = nullptr;
  engine::Text* text = nullptr;
  engine::Image* ring = nullptr;
  botonvibra* pulse = nullptr;

  ButtonFixture() {
    AddScene("t", [this](Engine& e) {
      GameObject& o = e.CreateObject("BtnEstado");
      o.AddComponent<engine::RectTransform>();
      o.AddComponent<engine::Image>();
      o.AddComponent<engine::Button>();
      o.AddComponent<engine::AudioSource>();
      pulse = &o.AddComponent<botonvibra>();
      // Starts switched off, so finding it on later means the button itself started the buzz.
      pulse->SetEnabled(false);
      GameObject& label = e.CreateObject("Texto", &o);
      text = &label.AddComponent<engine::Text>();
      GameObject& aro = e.CreateObject("Aro", &o);
      ring = &aro.AddComponent<engine::Image>();
      button = &o.AddComponent<controlboton>();
      button->Aro = ring;
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = "vibra";
      // The clip has a name and no samples, because the tests only count how often that name was
      // played.
      button->SonidoVibra = clip;
    });
    Load("t");
    // One frame runs before a test body starts, so each test meets a button that has already
    // begun.
    Step();
  }
  std::size_t Buzzes() { return engine.audio().CountPlayed("vibra"); }
};

TEST(controlboton, StartsShowingSixtyAndClampsWhatItIsSent) {
  ButtonFixture fx;
  EXPECT_EQ(fx.text->text, "60%");
  EXPECT_FALSE(fx.ring->Enabled());
  struct Case {
    int sent;
    const char* shown;
  };
  for (const Case& c : {Case{150, "100%"}, Case{-5, "0%"}, Case{45, "45%"}}) {
    fx.engine.SendMessage("BtnEstado", "SetInfo", c.sent);
    // No frame runs between the message and this check: the text must change within SetInfo
    // itself.
    EXPECT_EQ(fx.text->text, c.shown) << c.sent;
  }
}

// The value at, just below and just above each bound: the 0..100 clamp, the warning ring at
// 9 and below, and the buzz at exactly 90.
TEST(controlboton, EachBoundOfTheShownValue) {
  struct Case {
    int sent;
    const char* shown;
    bool ring;  // on from the next frame
    bool buzz;
  };
  const std::vector<Case> cases = {
      {-1, "0%", true, false},    {0, "0%", true, false},     {1, "1%", true, false},
      {8, "8%", true, false},     {9, "9%", true, false},     {10, "10%", false, false},
      {89, "89%", false, false},  {90, "90%", false, true},   {91, "91%", false, false},
      {99, "99%", false, false},  {100, "100%", false, false}, {101, "100%", false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sent);
    // A new button for each row, since the ring outlasts the value that lit it. With a shared one,
    // the 10 after the 9 would still find the ring on.
    ButtonFixture fx;
    fx.engine.SendMessage("BtnEstado", "SetInfo", k.sent);
    fx.Step();
    EXPECT_EQ(fx.text->text, k.shown);
    EXPECT_EQ(fx.ring->Enabled(), k.ring);
    EXPECT_EQ(fx.pulse->Enabled(), k.buzz);
  }
}

// The percentage hides once more than 4 s have passed since it was last shown.
TEST(controlboton, ThePercentageHidesJustAfterFourSeconds) {
  struct Case {
    double shownAt;  // seconds after the scene opened
    double after;    // seconds later
    bool visible;
  };
  const std::vector<Case> cases = {
      {3.0, 3.95, true}, {3.0, 4.05, false},
      {0.0, 3.95, true}, {0.0, 4.05, false},  // shown as the scene opens
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.shownAt << " + " << k.after);
    ButtonFixture fx;
    // The constructor has already run a frame, so a wait of 0.0 means just after opening. The 3.95
    // and 4.05 rows leave 0.05 s either side of the limit.
    fx.StepSeconds(k.shownAt);
    // 30 is the lowest value that still hides; at 29 the text would stay and the 4.05 rows would
    // fail.
    fx.engine.SendMessage("BtnEstado", "SetInfo", 30);
    fx.StepSeconds(k.after);
    EXPECT_EQ(fx.text->Enabled(), k.visible);
  }
}

TEST(controlboton, ALowValueStaysOnShow) {
  struct Case {
    int value;
    bool visible;  // ten seconds after it was shown
  };
  // The mark lies between 29, which stays, and 30, which hides.
  for (const Case& k : {Case{29, true}, Case{30, false}, Case{31, false}, Case{0, true}}) {
    SCOPED_TRACE(k.value);
    ButtonFixture fx;
    fx.StepSeconds(3.0);
    fx.engine.SendMessage("BtnEstado", "SetInfo", k.value);
    fx.StepSeconds(10.0);
    EXPECT_EQ(fx.text->Enabled(), k.visible);
  }
  // Fed back above the mark, it hides as usual.
  ButtonFixture fx;
  fx.engine.SendMessage("BtnEstado", "SetInfo", 10);
  fx.StepSeconds(10.0);
  fx.engine.SendMessage("BtnEstado", "SetInfo", 50);
  // The 4 s count from the 50, not from the 10 sent ten seconds earlier.
  fx.StepSeconds(4.1);
  EXPECT_FALSE(fx.text->Enabled());
}

TEST(controlboton, ThePercentagePopsThenHidesFourSecondsAfterItWasShown) {
  ButtonFixture fx;
  fx.StepSeconds(3.0);  // the first 2 s of the scene never hide it
  fx.engine.SendMessage("BtnEstado", "SetInfo", 30);
  // The pop is set at once by SetInfo and eases back to 1.0 over the following frames.
  EXPECT_FLOAT_EQ(fx.text->transform().LocalScale().x, 1.3f);
  fx.StepSeconds(1.0);
  EXPECT_NEAR(fx.text->transform().LocalScale().x, 1.0f, 0.01f);
  EXPECT_TRUE(fx.text->Enabled());
  // 1.0 + 3.2 = 4.2 s since the value was shown, just past the limit.
  fx.StepSeconds(3.2);
  EXPECT_FALSE(fx.text->Enabled());
  // Once the text has hidden, the time it was shown reads -1.
  EXPECT_FLOAT_EQ(fx.button->TMuestra, -1.0f);
  // A press brings back the last value sent without a new SetInfo.
  fx.button->BotonPulsado();
  EXPECT_TRUE(fx.text->Enabled());
  EXPECT_EQ(fx.text->text, "30%");
}

TEST(controlboton, NinetyBuzzesForTwoSecondsAndSoundsOnlyWhenTheRingWasOn) {
  ButtonFixture fx;
  fx.engine.SendMessage("BtnEstado", "SetInfo", 90);
  EXPECT_EQ(fx.Buzzes(), 0u) << "no ring, no sound";
  EXPECT_TRUE(fx.pulse->Enabled());
  fx.StepSeconds(2.1);
  EXPECT_FALSE(fx.pulse->Enabled());

  fx.engine.SendMessage("BtnEstado", "SetInfo", 0);
  EXPECT_FALSE(fx.ring->Enabled());
  fx.Step();
  EXPECT_TRUE(fx.ring->Enabled()) << "the ring shows from the next frame";
  fx.engine.SendMessage("BtnEstado", "SetInfo", 89);
  fx.Step();
  EXPECT_TRUE(fx.ring->Enabled()) << "only 90 takes the ring away";
  // The ring is on this time, so the same 90 that was silent above adds the one sound. It also
  // puts the ring out at once, while lighting it took a frame.
  fx.engine.SendMessage("BtnEstado", "SetInfo", 90);
  EXPECT_EQ(fx.Buzzes(), 1u);
  EXPECT_FALSE(fx.ring->Enabled());
  EXPECT_TRUE(fx.pulse->Enabled());
}

}  // namespace
