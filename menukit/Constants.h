#pragma once

namespace engine {
class GameObject;
class PrefStore;
}  // namespace engine

// The menu kit's class-wide operations: the stored volume and highest open level, and the
// slides that swap one panel for another.
class Constants {
 public:
  // "AudioVolume", 1 when absent (0 = sound off, 1 = on).
  static float getAudioVolume(const engine::PrefStore& prefs);
  static void setAudioVolume(engine::PrefStore& prefs, float vol);
  // "MAX_LEVEL", 1 when absent.
  static int getMaxLevel(const engine::PrefStore& prefs);
  // Stores `val` only when it opens a level beyond the highest one open now.
  static void setMaxLevel(engine::PrefStore& prefs, int val);
  // Sets the "SlideOut" bool of the panel's animation state machine, when it has one.
  static void slideOut(engine::GameObject* go, bool slideOut);
  // Activates both panels, then slides `go1` in and `go2` out.
  static void fadeInFadeOut(engine::GameObject* go1, engine::GameObject* go2);
};
