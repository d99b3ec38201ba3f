#pragma once

#include <optional>
#include <vector>

namespace platform {

// Keeps the desktop loop from running flat out. At the start it times the first frames:
// when vsync makes them wait for the screen, the screen sets the pace; when it does not
// (no vsync, or a virtual display that never blocks) the pacer waits out each frame to
// 60 Hz itself. While the room is calm (no input for a while, see SetCalm) and nothing on
// the screen moves faster than breathing (see SetMotion), it draws only one frame in three,
// 20 a second; the game still steps every frame with its own time, so nothing it computes
// changes, only how often it is shown. Anything faster brings every frame back at once.
//
//   FramePacer pacer;
//   for (;;) {
//     const bool draw = pacer.ShouldDraw();
//     ... one frame, drawn or not ...
//     pacer.FrameEnded(now(), draw);
//     if (auto until = pacer.WaitUntil()) sleep until *until;
//   }
class FramePacer {
 public:
  struct Settings {
    double hz = 60.0;            // the pace kept when the screen does not keep one
    int calmDrawEvery = 3;       // while calm, one frame in this many is drawn
    // Calm only while nothing moves this fast or faster, in screen heights a second: a
    // breathing creature's outline moves about 0.05, a blink or a hop 0.5 and more.
    double calmMotionBelow = 0.15;
    int probeFrames = 30;        // drawn frames timed at the start
    double throttledBelowHz = 75.0;  // drawn frames coming faster than this: no vsync at work
  };
  FramePacer() = default;
  explicit FramePacer(Settings settings) : settings_(settings) {}

  // Whether this frame is drawn: always, except the skipped ones while calm.
  bool ShouldDraw() const;
  // A frame ended at `now` (seconds on a steady clock), drawn or not, and if drawn, swapped
  // (vsync may have held it back) or shown without a swap (nothing held it back).
  void FrameEnded(double now, bool drew, bool swapped);
  void FrameEnded(double now, bool drew) { FrameEnded(now, drew, drew); }
  // When the next frame should start, or nothing to start it at once.
  std::optional<double> WaitUntil() const;
  // Calm: nothing but small idle motions; only a share of the frames is drawn.
  void SetCalm(bool calm) { calm_ = calm; }
  // How fast the thing that moves most on the screen moved up to the frame just drawn, in
  // screen heights a second (see Speed).
  void SetMotion(double screenHeightsPerSecond) { motion_ = screenHeightsPerSecond; }
  // `pixels` moved in `seconds` on a screen `screenHeight` pixels high, in screen heights a
  // second (a move in no time at all is as fast as can be).
  static double Speed(int pixels, int screenHeight, double seconds);
  // Whether frames are left out now (calm, slow, and done timing the first frames).
  bool Slowed() const;
  // The screen was found not to hold frames back, so the pacer does.
  bool Pacing() const { return pacing_; }
  // Told by the window: vsync could not be had, or was switched off on purpose.
  void AssumeNoVsync() {
    probing_ = false;
    pacing_ = true;
  }

  long long Frames() const { return frames_; }
  long long Drawn() const { return drawn_; }

 private:
  Settings settings_;
  bool calm_ = false;
  double motion_ = 0.0;
  bool probing_ = true;
  bool pacing_ = false;
  long long frames_ = 0;
  long long drawn_ = 0;
  std::optional<double> lastEnd_;
  std::optional<double> lastSwappedEnd_;
  std::vector<double> intervals_;  // between swapped frames, while probing
  double nextStart_ = 0.0;
  bool waitNext_ = false;
};

}  // namespace platform
