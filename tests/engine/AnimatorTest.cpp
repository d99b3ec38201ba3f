// The animation state machine as the engine drives it each frame: bools, cross-fades and
// one-shot states that hand back to the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorState;

// Puts an Animator through the engine's frame loop and checks its state, blend weight, normalized
// time and log lines. Pet builds one object with four states and two bools; the first state added,
// Idle, is already current before anything plays. The tests call the animator directly, then let
// time pass with Step at sixty frames a second, so a length in seconds turns into a frame count. A
// fresh Pet is made for each test or table case, so no state or log line carries over.
struct Pet : testing_support::EngineFixture {
  Animator* animator = nullptr;
  Pet() {
    engine::GameObject& o = engine.CreateObject("Bixo");
    animator = &o.AddComponent<Animator>();
    // In order: name, length in seconds, whether it loops, tag, and the state that follows. Only
    // the one-shot Saludo names a follower here.
    animator->AddState({"Idle", 1.0f, true, "idle", ""});
    animator->AddState({"Comer", 2.0f, true, "eat", ""});
    animator->AddState({"Saludo", 0.5f, false, "wave", "Idle"});
    animator->AddState({"Dormir", 4.0f, true, "sleep", ""});
    // Without a second argument a bool starts false; feliz starts true so both starting values get
    // tested.
    animator->AddBool("hambre");
    animator->AddBool("feliz", true);
  }
  engine::Log& log() { return engine.log(); }
};

TEST(Animator, BoolsReadBackWhatWasSet) {
  Pet fx;
  EXPECT_FALSE(fx.animator->GetBool("hambre"));
  EXPECT_TRUE(fx.animator->GetBool("feliz"));
  fx.animator->SetBool("hambre", true);
  fx.animator->SetBool("feliz", false);
  EXPECT_TRUE(fx.animator->GetBool("hambre"));
  EXPECT_FALSE(fx.animator->GetBool("feliz"));
  EXPECT_TRUE(fx.log().Lines().empty());
}

TEST(Animator, AnUnknownBoolOrStateIsOneErrorLineAndChangesNothing) {
  using Misuse = std::function<void(Animator&)>;
  const std::vector<std::pair<std::string, Misuse>> cases = {
      {"set unknown bool", [](Animator& a) { a.SetBool("sed", true); }},
      {"get unknown bool", [](Animator& a) { EXPECT_FALSE(a.GetBool("sed")); }},
      {"cross-fade to unknown state", [](Animator& a) { a.CrossFade("Volar", 0.1f); }},
      {"play unknown state", [](Animator& a) { a.Play("Volar"); }},
  };
  for (const auto& [what, misuse] : cases) {
    Pet fx;
    misuse(*fx.animator);
    SCOPED_TRACE(what);
    // Stops here when the count is wrong, because the next check indexes the first line.
    ASSERT_EQ(fx.log().Lines().size(), 1u);
    EXPECT_EQ(fx.log().Lines()[0].level, engine::Log::Level::Error);
    EXPECT_TRUE(fx.log().Contains("Bixo"));
    fx.ExpectError("Animator on \"Bixo\"");
    EXPECT_EQ(fx.animator->CurrentState(), "Idle");
    // Neither setting nor reading an unknown bool may create it as a side effect.
    EXPECT_FALSE(fx.animator->HasBool("sed"));
    EXPECT_FALSE(fx.animator->InTransition());
  }
}

struct FadeCase {
  std::string state;
  float fraction;
  float seconds;  // the fraction of the target state's length
};

TEST(Animator, ACrossFadeLastsItsFractionOfTheTargetStatesLength) {
  const std::vector<FadeCase> cases = {
      {"Comer", 0.1f, 0.2f}, {"Dormir", 0.25f, 1.0f}, {"Idle", 0.5f, 0.5f}, {"Comer", 0.0f, 0.0f},
  };
  for (const FadeCase& c : cases) {
    Pet fx;
    fx.animator->CrossFade(c.state, c.fraction);
    SCOPED_TRACE(c.state + " at " + std::to_string(c.fraction));
    EXPECT_EQ(fx.animator->CurrentState(), c.state);
    EXPECT_EQ(fx.animator->PreviousState(), "Idle");
    // At sixty frames a second, 0.2 s is 12 frames. Rounding matters because the float division
    // may land just below a whole number, and truncation would then lose a frame.
    const int frames = static_cast<int>(std::lround(c.seconds / fx.kFrame));
    if (frames == 0) {
      // A zero fraction is a plain cut: full weight at once, with no Step in between.
      EXPECT_FALSE(fx.animator->InTransition());
      EXPECT_FLOAT_EQ(fx.animator->BlendWeight(), 1.0f);
      continue;
    }
    EXPECT_TRUE(fx.animator->InTransition());
    fx.Step(frames / 2);
    EXPECT_NEAR(fx.animator->BlendWeight(), 0.5f, 0.05f);
    // For 12 frames this makes 6 + 5 = 11, one short of the end. The two that follow reach 13, one
    // past it, which leaves room for rounding in the summed time.
    fx.Step(frames - frames / 2 - 1);
    EXPECT_TRUE(fx.animator->InTransition());
    fx.Step(2);
    EXPECT_FALSE(fx.animator->InTransition());
    EXPECT_FLOAT_EQ(fx.animator->BlendWeight(), 1.0f);
  }
}

TEST(Animator, AOneShotStateHandsBackToItsNextWhenItEnds) {
  Pet fx;
  fx.animator->Play("Saludo");
  EXPECT_EQ(fx.animator->CurrentTag(), "wave");
  // Half a second is 30 frames: 29 stop before the end and 31 are past it.
  fx.Step(29);  // just short of its half second
  EXPECT_EQ(fx.animator->CurrentState(), "Saludo");
  fx.Step(2);
  EXPECT_EQ(fx.animator->CurrentState(), "Idle");
  EXPECT_EQ(fx.animator->PreviousState(), "Saludo");
  EXPECT_EQ(fx.animator->CurrentTag(), "idle");
  fx.Step(120);
  EXPECT_EQ(fx.animator->CurrentState(), "Idle");  // a looping state stays
}

TEST(Animator, AOneShotStateWhoseNextIsMissingSaysSoOnceAndStays) {
  Pet fx;
  fx.animator->AddState({"Salto", 0.25f, false, "jump", "Aterrizar"});
  fx.animator->Play("Salto");
  // Two seconds, eight times the state's length, so an error repeated per frame would show in the
  // count.
  fx.Step(120);
  EXPECT_EQ(fx.animator->CurrentState(), "Salto");
  EXPECT_EQ(fx.log().CountContaining("Aterrizar"), 1u);
  fx.ExpectError("no state \"Aterrizar\"");
}

TEST(Animator, ASwitchedOffAnimatorStandsStill) {
  Pet fx;
  fx.animator->Play("Saludo");
  fx.animator->SetEnabled(false);
  // Twice Saludo's length: a running clock would already have handed over to Idle.
  fx.Step(60);
  EXPECT_EQ(fx.animator->CurrentState(), "Saludo");
  EXPECT_FLOAT_EQ(fx.animator->NormalizedTime(), 0.0f);
  fx.animator->SetEnabled(true);
  // The animator itself is on again here; now only its object is inactive, and that must hold the
  // state too.
  fx.animator->gameObject().SetActive(false);
  fx.Step(60);
  EXPECT_EQ(fx.animator->CurrentState(), "Saludo");
}

TEST(Animator, ItsClockRunsOnGameTime) {
  Pet fx;
  fx.animator->Play("Comer");
  fx.engine.time().SetTimeScale(0.5f);
  fx.Step(60);  // half a game second of a two-second state
  EXPECT_NEAR(fx.animator->NormalizedTime(), 0.25f, 1e-3f);
}

}  // namespace
