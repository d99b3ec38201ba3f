#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "engine/PrefStore.h"
#include "engine/SceneRegistry.h"

namespace testing_support {

// A headless engine for one test: a store in memory, a fixed wall clock, a seeded random
// generator and a 720x1280 screen. Scenes are added before the first LoadScene.
// Every error line the engine logs fails the test, unless the test expects it:
//   fx.ExpectError("has no message \"Nada\"");   // consumes one matching error line
class EngineFixture {
 public:
  static constexpr double kStartUtc = 1'800'000'000.0;  // 2027-01-15, a fixed "now"
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit EngineFixture(std::uint64_t seed = 1) {
    engine.random().Seed(seed);
    engine.SetClockSource([this] { return utcNow; });
    engine.input().SetScreen(720, 1280, 320.0f);
    // Kept apart from the log, so a test that clears the log still answers for its errors.
    engine.log().SetSink([this](const engine::Log::Line& line) {
      if (line.level == engine::Log::Level::Error) unexpectedErrors_.push_back(line.text);
    });
  }

  ~EngineFixture() {
    for (const std::string& line : unexpectedErrors_) ADD_FAILURE() << "unexpected error line: " << line;
  }
  EngineFixture(const EngineFixture&) = delete;
  EngineFixture& operator=(const EngineFixture&) = delete;

  // Takes the first error line not yet expected that contains `text`; a failure when none does.
  bool ExpectError(std::string_view text) {
    for (auto it = unexpectedErrors_.begin(); it != unexpectedErrors_.end(); ++it) {
      if (it->find(text) != std::string::npos) {
        unexpectedErrors_.erase(it);
        return true;
      }
    }
    std::string shown;
    for (const std::string& line : unexpectedErrors_) shown += "\n  " + line;
    ADD_FAILURE() << "expected an error line containing \"" << text << "\", found "
                  << (shown.empty() ? std::string("none") : "only:" + shown);
    return false;
  }
  // The error lines no ExpectError has taken yet.
  const std::vector<std::string>& UnexpectedErrors() const { return unexpectedErrors_; }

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

 private:
  // Before the engine, so lines its teardown logs still have somewhere to go.
  std::vector<std::string> unexpectedErrors_;

 public:
  engine::Engine engine{scenes, prefs};
};

}  // namespace testing_support
