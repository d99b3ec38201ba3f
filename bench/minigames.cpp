// The cost of one headless frame of each minigame, with no renderer: the pairs table with its
// twenty rocking tiles and the avatar, and the jumper high up with sliding platforms, stars
// and birds in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "minigames/GameControl.h"
#include "scenes/SceneOrder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Game {
  engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs{&backend};
  engine::Engine engine{order, prefs};
  explicit Game(const char* scene) {
    engine.random().Seed(7);
    engine.input().SetScreen(720, 1280, 320.0f);
    engine.LoadSceneNow(scene);
  }
};

void BM_JuegoparejasFrame(benchmark::State& state) {
  Game g("juegoparejas");
  for (int i = 0; i < 120; ++i) g.engine.Frame(kFrame);
  for (auto _ : state) g.engine.Frame(kFrame);
}
BENCHMARK(BM_JuegoparejasFrame);

// A tap on a tile every other frame: the ray through the table and the pair logic.
void BM_JuegoparejasFrameTapping(benchmark::State& state) {
  Game g("juegoparejas");
  g.engine.Frame(kFrame);
  bool down = false;
  for (auto _ : state) {
    if (down) {
      g.engine.input().ReleasePointer();
    } else {
      g.engine.input().PressPointer({270.0f, 1000.0f});
    }
    down = !down;
    g.engine.Frame(kFrame);
  }
}
BENCHMARK(BM_JuegoparejasFrameTapping);

// Starts a game whose board above 50 is already laid, where platforms slide and birds fly.
GameControl& PlayHigh(Game& g) {
  g.engine.LoadSceneNow("Jumpgame");
  g.engine.Frame(kFrame);
  auto* game = static_cast<GameControl*>(g.engine.FindBehaviour("GameControl"));
  game->BotonPlay();
  game->platformsSpawnedUpTo = 52.0f;
  game->SpawnPlatforms(90.0f);
  return *game;
}

// Frames in play: a fallen jumper's game is started again outside the measured time.
void BM_JumpgameFrame(benchmark::State& state) {
  Game g("Jumpgame");
  GameControl* game = &PlayHigh(g);
  int frame = 0;
  std::size_t platforms = 0;
  for (auto _ : state) {
    g.engine.input().SetAcceleration({std::sin(static_cast<float>(++frame) * 0.05f), 0.0f, -1.0f});
    g.engine.Frame(kFrame);
    platforms += game->platforms.size();
    if (GameControl::gameState != GameState::playing) {
      state.PauseTiming();
      game = &PlayHigh(g);
      state.ResumeTiming();
    }
  }
  state.counters["platforms"] = static_cast<double>(platforms) / static_cast<double>(std::max(frame, 1));
}
BENCHMARK(BM_JumpgameFrame);

}  // namespace

BENCHMARK_MAIN();
