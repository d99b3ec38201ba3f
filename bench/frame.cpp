// The cost of one headless frame of the main room: the creature's rules, its animator,
// the particles and the engine's bookkeeping, with no renderer.
#include <benchmark/benchmark.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "scenes/SceneOrder.h"

namespace {

void BM_PrincipalFrame(benchmark::State& state) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs(&backend);
  engine::Engine game(order, prefs);
  game.random().Seed(7);
  game.input().SetScreen(720, 1280, 320.0f);
  game.LoadSceneNow("principal");
  // Past the first decay window, so the steady state is measured.
  for (int i = 0; i < 700; ++i) game.Frame(1.0f / 60.0f);
  for (auto _ : state) {
    game.Frame(1.0f / 60.0f);
  }
  state.SetLabel(game.CurrentScene());
}
BENCHMARK(BM_PrincipalFrame);

// The same while the player holds a finger on the creature: a ray cast every frame.
void BM_PrincipalFramePetting(benchmark::State& state) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs(&backend);
  engine::Engine game(order, prefs);
  game.random().Seed(7);
  game.input().SetScreen(720, 1280, 320.0f);
  game.LoadSceneNow("principal");
  game.Frame(1.0f / 60.0f);
  glm::vec2 target(360.0f, 640.0f);
  if (engine::GameObject* creature = game.Find("criatura"); creature && game.MainCamera()) {
    const glm::vec3 p = game.MainCamera()->WorldToScreenPoint(creature->transform().Position());
    target = {p.x, p.y};
  }
  game.input().PressPointer(target);
  for (auto _ : state) {
    game.input().MovePointer(target);
    game.Frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_PrincipalFramePetting);

}  // namespace

BENCHMARK_MAIN();
