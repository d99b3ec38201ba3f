#pragma once

namespace engine {

// The engine's clocks. Game time is scaled by the time scale; real time is not.
// All values are those of the start of the current frame.
class Time {
 public:
  float DeltaTime() const { return deltaTime_; }            // scaled frame time
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double GameTime() const { return gameTime_; }             // scaled, since start
  double RealTime() const { return realTime_; }             // unscaled running time since start
  double TimeSinceSceneLoad() const { return gameTime_ - sceneLoadTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
  long FrameCount() const { return frameCount_; }

  // Engine side: start a frame of `realSeconds`; returns how many fixed steps are due.
  int BeginFrame(float realSeconds);
  void MarkSceneLoaded() { sceneLoadTime_ = gameTime_; }

  // The most fixed steps one frame may run, so a long stall does not snowball.
  static constexpr int kMaxFixedStepsPerFrame = 8;

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  double sceneLoadTime_ = 0.0;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  double fixedAccumulator_ = 0.0;
  long frameCount_ = 0;
};

}  // namespace engine
