// The engine's clocks: scaled and real frame time, fixed steps per frame, time since a load.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// Counts its FixedUpdate calls, which shows how many fixed steps the engine really ran.
class Pasos : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Pasos"; }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

struct ScaleCase {
  float scale;
  float expectedScale;  // what the engine keeps (a negative scale stops time)
};

TEST(Time, FrameTimeIsScaledAndRealTimeIsNot) {
  const std::vector<ScaleCase> cases = {{1.0f, 1.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
  for (const ScaleCase& c : cases) {
    testing_support::EngineFixture fx;
    engine::Time& time = fx.engine.time();
    time.SetTimeScale(c.scale);
    // Sixty frames of 1/60 s make one real second, so the game time reached equals the effective
    // scale. The negative scale is kept as 0 and gives no game time at all.
    fx.Step(60);
    SCOPED_TRACE(c.scale);
    EXPECT_FLOAT_EQ(time.TimeScale(), c.expectedScale);
    EXPECT_FLOAT_EQ(time.DeltaTime(), fx.kFrame * c.expectedScale);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), fx.kFrame);
    EXPECT_NEAR(time.GameTime(), c.expectedScale, 1e-5);
    EXPECT_NEAR(time.RealTime(), 1.0, 1e-5);
    EXPECT_EQ(time.FrameCount(), 60);
  }
}

struct StepCase {
  float fixedStep;
  float scale;
  int frames;
  int steps;
};

TEST(Time, FixedStepsComeAtTheirOwnRateWhateverTheFrameRate) {
  // The expected count is frames / 60 * scale / step. For the last row, 90 frames are 1.5 s,
  // doubled to 3 s of game time, which holds 60 steps of 0.05 s.
  const std::vector<StepCase> cases = {
      // 1/60 s frames and 0.02 s steps: 3 steps every 3.6 frames.
      {0.02f, 1.0f, 36, 30}, {0.02f, 1.0f, 360, 300}, {0.02f, 0.5f, 360, 150},
      {0.02f, 0.0f, 120, 0}, {0.01f, 1.0f, 60, 100},  {0.05f, 2.0f, 90, 60},
  };
  for (const StepCase& c : cases) {
    testing_support::EngineFixture fx;
    fx.engine.time().SetFixedDeltaTime(c.fixedStep);
    fx.engine.time().SetTimeScale(c.scale);
    Pasos& pasos = fx.engine.CreateObject("reloj").AddComponent<Pasos>();
    fx.Step(c.frames);
    SCOPED_TRACE(std::to_string(c.frames) + " frames, step " + std::to_string(c.fixedStep) + ", scale " +
                 std::to_string(c.scale));
    // One step of slack, because summing frame times in floating point can put a step that falls
    // exactly on a frame's edge on either side of it.
    EXPECT_NEAR(pasos.steps, c.steps, 1);
  }
}

TEST(Time, ALongFrameRunsAtMostTheCappedNumberOfStepsAndDropsTheBacklog) {
  testing_support::EngineFixture fx;
  Pasos& pasos = fx.engine.CreateObject("reloj").AddComponent<Pasos>();
  fx.engine.Frame(1.0f);  // fifty steps due
  EXPECT_EQ(pasos.steps, engine::Time::kMaxFixedStepsPerFrame);
  fx.Step();
  // An ordinary frame of 1/60 s is shorter than the 0.02 s step, so it can add one step at most.
  // More would mean that the steps over the cap had been carried along instead of dropped.
  EXPECT_LE(pasos.steps, engine::Time::kMaxFixedStepsPerFrame + 1);
  fx.Step(60);
  // One more second at normal speed brings its usual 50 steps, so the long frame leaves no lasting
  // effect on the rate.
  EXPECT_NEAR(pasos.steps, engine::Time::kMaxFixedStepsPerFrame + 50, 2);
}

// Negative input is treated as zero for both clocks, so neither can run backwards.
TEST(Time, ANegativeFrameTimeCountsAsNone) {
  engine::Time time;
  EXPECT_EQ(time.BeginFrame(-5.0f), 0);
  EXPECT_EQ(time.DeltaTime(), 0.0f);
  EXPECT_EQ(time.RealTime(), 0.0);
}

TEST(Time, TimeSinceSceneLoadRestartsWithEachLoadAndFollowsGameTime) {
  testing_support::EngineFixture fx;
  fx.AddScene("Casa", {});
  fx.Load("Casa");
  fx.Step(30);
  EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), 0.5, 1e-5);
  fx.Load("Casa");
  EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), 0.0, 1e-9);
  fx.engine.time().SetTimeScale(0.5f);
  fx.Step(60);
  EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), 0.5, 1e-5);
  // The second load happened at game time 0.5, and 60 frames at half speed added another 0.5. Only
  // the time since the load restarts; the game time runs on across loads.
  EXPECT_NEAR(fx.engine.time().GameTime(), 1.0, 1e-5);
}

}  // namespace
