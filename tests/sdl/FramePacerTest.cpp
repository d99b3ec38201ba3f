// The desktop loop's pacing: frames held back by vsync set their own pace, frames that come
// too fast are paced to 60 Hz, and a calm room where nothing moves faster than breathing is
// drawn one frame in three.
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace {

using platform::FramePacer;

constexpr double kPeriod = 1.0 / 60.0;

// Runs `frames` frames that each take `work` seconds to make, then sleep as told.
double Frames(FramePacer& pacer, int frames, double work, double start = 0.0) {
  double now = start;
  for (int i = 0; i < frames; ++i) {
    const bool draw = pacer.ShouldDraw();
    now += draw ? work : work / 10.0;
    pacer.FrameEnded(now, draw);
    if (auto until = pacer.WaitUntil(); until && *until > now) now = *until;
  }
  return now;
}

TEST(FramePacer, DecidesFromTheFirstFramesWhetherToPace) {
  struct Case {
    double frameSeconds;  // what a drawn frame takes, swap included
    bool paced;
  };
  // 75 Hz is the line: frames coming faster are not being held back by a screen.
  for (const Case c : {Case{1.0 / 200.0, true}, Case{1.0 / 76.0, true}, Case{1.0 / 74.0, false},
                       Case{1.0 / 60.0, false}}) {
    SCOPED_TRACE(c.frameSeconds);
    FramePacer pacer;
    Frames(pacer, 31, c.frameSeconds);
    EXPECT_EQ(pacer.Pacing(), c.paced);
  }
}

TEST(FramePacer, AFewSlowFirstFramesDoNotHideAnUnthrottledScreen) {
  FramePacer pacer;
  double now = 0.0;
  for (int i = 0; i < 31; ++i) {
    now += i < 5 ? 0.2 : 0.002;  // a scene being built, then frames as fast as they come
    pacer.FrameEnded(now, true);
  }
  EXPECT_TRUE(pacer.Pacing());
}

TEST(FramePacer, PacedFramesComeSixtyASecondAndACalmRoomIsDrawnAThirdAsOften) {
  FramePacer pacer;
  Frames(pacer, 31, 0.002);
  ASSERT_TRUE(pacer.Pacing());
  const long long frames = pacer.Frames();
  double start = Frames(pacer, 0, 0.0, 10.0);
  const double end = Frames(pacer, 600, 0.002, start);
  EXPECT_NEAR(end - start, 600 * kPeriod, 2 * kPeriod);
  EXPECT_EQ(pacer.Drawn() - frames, 600);

  pacer.SetCalm(true);
  const long long drawn = pacer.Drawn();
  const double calmStart = end;
  const double calmEnd = Frames(pacer, 600, 0.002, calmStart);
  EXPECT_NEAR(calmEnd - calmStart, 600 * kPeriod, 2 * kPeriod) << "the game still steps 60 times a second";
  EXPECT_EQ(pacer.Drawn() - drawn, 200);
}

TEST(FramePacer, AnythingMovingFasterThanBreathingBringsEveryFrameBack) {
  struct Case {
    double screenHeightsPerSecond;
    int drawnOf600;
  };
  // 0.15 screen heights a second is the line: a breathing outline moves a third of that.
  for (const Case c : {Case{0.0, 200}, Case{0.149, 200}, Case{0.15, 600}, Case{0.151, 600}, Case{2.0, 600}}) {
    SCOPED_TRACE(c.screenHeightsPerSecond);
    FramePacer pacer;
    Frames(pacer, 31, 0.002);
    pacer.SetCalm(true);
    pacer.SetMotion(c.screenHeightsPerSecond);
    EXPECT_EQ(pacer.Slowed(), c.drawnOf600 < 600);
    const long long drawn = pacer.Drawn();
    Frames(pacer, 600, 0.002, 100.0);
    EXPECT_EQ(pacer.Drawn() - drawn, c.drawnOf600);
  }
  // Not calm (input, a scene just opened, particles): every frame, however still.
  FramePacer pacer;
  Frames(pacer, 31, 0.002);
  pacer.SetMotion(0.0);
  EXPECT_FALSE(pacer.Slowed());
}

TEST(FramePacer, SpeedIsScreenHeightsASecond) {
  EXPECT_DOUBLE_EQ(FramePacer::Speed(64, 1280, 0.05), 1.0);   // 64 pixels in a twentieth of a second
  EXPECT_DOUBLE_EQ(FramePacer::Speed(2, 1280, 0.05), 0.03125);  // breathing, drawn 20 a second
  EXPECT_DOUBLE_EQ(FramePacer::Speed(0, 1280, 0.05), 0.0);
  EXPECT_DOUBLE_EQ(FramePacer::Speed(0, 1280, 0.0), 0.0);
  EXPECT_GT(FramePacer::Speed(1, 1280, 0.0), 1e9) << "a move in no time at all";
  EXPECT_DOUBLE_EQ(FramePacer::Speed(10, 0, 0.05), 0.0) << "no screen yet";
}

TEST(FramePacer, WithVsyncAtWorkOnlyTheFramesNotDrawnArePaced) {
  FramePacer pacer;
  Frames(pacer, 31, kPeriod);  // each swap waits for the screen
  ASSERT_FALSE(pacer.Pacing());
  pacer.SetCalm(true);
  const double start = 100.0;
  const double end = Frames(pacer, 600, kPeriod, start);
  // A skipped frame waits out its own period instead of running at once.
  EXPECT_NEAR(end - start, 600 * kPeriod, 2 * kPeriod);
}

TEST(FramePacer, WithVsyncAtWorkEveryFrameNotSwappedIsPaced) {
  struct Case {
    const char* what;
    bool drew;
    bool swapped;
    double work;  // what the frame takes; a swap waits for the screen
  };
  // A frame shown without a swap (a part of the back buffer put on the screen) is not held
  // back by vsync: left alone it would come again at once.
  for (const Case c : {Case{"swapped", true, true, kPeriod}, Case{"shown without a swap", true, false, 0.002},
                       Case{"not drawn", false, false, 0.0002}}) {
    SCOPED_TRACE(c.what);
    FramePacer pacer;
    Frames(pacer, 31, kPeriod);
    ASSERT_FALSE(pacer.Pacing());
    const double start = 100.0;
    double now = start;
    for (int i = 0; i < 600; ++i) {
      now += c.work;
      pacer.FrameEnded(now, c.drew, c.swapped);
      if (auto until = pacer.WaitUntil(); until && *until > now) now = *until;
    }
    EXPECT_NEAR(now - start, 600 * kPeriod, 2 * kPeriod);
    EXPECT_EQ(pacer.WaitUntil().has_value(), !c.swapped) << "a swapped frame has waited already";
    EXPECT_EQ(pacer.Drawn(), 31 + (c.drew ? 600 : 0));
    EXPECT_FALSE(pacer.Pacing()) << "frames shown without a swap do not change what the screen was found to do";
  }
}

TEST(FramePacer, AStallIsNotMadeUpWithABurst) {
  FramePacer pacer;
  pacer.AssumeNoVsync();
  double now = Frames(pacer, 10, 0.001);
  now += 1.0;  // the machine was busy for a second
  pacer.FrameEnded(now, true);
  ASSERT_TRUE(pacer.WaitUntil());
  EXPECT_LE(*pacer.WaitUntil(), now) << "the next frame goes at once";
  // and the ones after it come a period apart again, not 60 at once to catch up.
  const double end = Frames(pacer, 60, 0.001, now);
  EXPECT_NEAR(end - now, 60 * kPeriod, 2 * kPeriod);
}

}  // namespace
