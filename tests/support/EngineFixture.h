#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "engine/PrefStore.h"
#include "engine/SceneRegistry.h"

namespace testing_support {

// A headless engine for one test: a store in memory, a fixed wall clock, a seeded random
// generator and a 720x1280 screen. Scenes are added before the first LoadScene.
class EngineFixture {
 public:
  static constexpr double kStartUtc = 1'800'000'000.0;  // 2027-01-15, a fixed "now"
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit EngineFixture(std::uint64_t seed = 1) {
    engine.random().Seed(seed);
    engine.SetClockSource([this] { return utcNow; });
    engine.input().SetScreen(720, 1280, 320.0f);
  }

  // Adds a scene to the order; the first added is index 0.
  void AddScene(std::string name, engine::SceneBuilder builder) { scenes.Add(std::move(name), std::move(builder)); }
  void Load(std::string_view name) { engine.LoadSceneNow(name); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame(kFrame);
      utcNow += kFrame;
    }
  }
  // Runs whole frames until `seconds` of game time have passed.
  void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

  engine::SceneRegistry scenes;
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs{&backend};
  double utcNow = kStartUtc;
  engine::Engine engine{scenes, prefs};
};

}  // namespace testing_support
