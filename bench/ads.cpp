// The main room's frame with an advert network behind it: one that never answers, one that
// fails every load at once, and house adverts with a video playing on top. Set against
// bench_frame's BM_PrincipalFrame, the adverts' share of a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/ScriptedAdService.h"
#include "scenes/SceneOrder.h"

namespace {

void Run(benchmark::State& state, engine::AdService& ads, bool playVideo) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs(&backend);
  engine::Engine game(order, prefs);
  game.SetAdService(&ads);
  game.random().Seed(7);
  game.input().SetScreen(720, 1280, 320.0f);
  game.LoadSceneNow("principal");
  // Past the first decay window and the first banner, so the steady state is measured.
  for (int i = 0; i < 700; ++i) game.Frame(1.0f / 60.0f);
  if (playVideo) ads.ShowVideo("rewardedVideo", [](engine::VideoResult) {});
  for (auto _ : state) {
    game.Frame(1.0f / 60.0f);
  }
  game.SetAdService(nullptr);
}

void BM_PrincipalFrameSilentNetwork(benchmark::State& state) {
  platform::ScriptedAdService ads;
  ads.SetMode(platform::ScriptedAdService::Mode::NotReady);
  Run(state, ads, false);
}
BENCHMARK(BM_PrincipalFrameSilentNetwork);

void BM_PrincipalFrameFailingNetwork(benchmark::State& state) {
  platform::HouseAdService ads({.loadSeconds = 0.0f, .failRate = 1.0f}, {}, 1, nullptr);
  Run(state, ads, false);
}
BENCHMARK(BM_PrincipalFrameFailingNetwork);

void BM_PrincipalFrameHouseVideo(benchmark::State& state) {
  // A video that never ends, so every measured frame draws it.
  platform::HouseAdService ads({.loadSeconds = 0.0f, .videoSeconds = 1e6f}, {}, 1, nullptr);
  Run(state, ads, true);
}
BENCHMARK(BM_PrincipalFrameHouseVideo);

}  // namespace

BENCHMARK_MAIN();
