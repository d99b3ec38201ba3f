// One headless frame of every room the game registers, the start menu, the creature
// selection and the camera room included: its rules, the creature, animators, particles and
// the engine's bookkeeping, with no renderer. Each room is opened with a creature adopted and
// run 120 frames (its opening animations) before it is timed; "Room/NAME" in the output.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "scenes/SceneOrder.h"

namespace {

constexpr double kStartUtc = 1'800'000'000.0;

void RoomFrame(benchmark::State& state, const std::string& scene) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs(&backend);
  prefs.SetString(claves::Nombre, "Banco");
  prefs.SetInt(claves::Aspecto, 100);
  prefs.SetInt(claves::TamOjos, 100);
  prefs.SetFloat(claves::ColorPielr, 0.95f);
  prefs.SetFloat(claves::ColorPielg, 0.65f);
  prefs.SetFloat(claves::ColorPielb, 0.35f);
  prefs.SetFloat(claves::ColorPiela, 1.0f);
  prefs.SetInt(claves::Nacimiento, static_cast<std::int32_t>(kStartUtc));
  double utc = kStartUtc;
  auto game = std::make_unique<engine::Engine>(order, prefs);
  game->SetClockSource([&utc] { return utc; });
  game->random().Seed(7);
  game->input().SetScreen(720, 1280, 320.0f);
  game->LoadSceneNow(scene);
  for (int i = 0; i < 120; ++i) {
    game->Frame(1.0f / 60.0f);
    utc += 1.0 / 60.0;
  }
  for (auto _ : state) {
    game->Frame(1.0f / 60.0f);
    utc += 1.0 / 60.0;
  }
  // A room may move on by itself (the splash to the start menu): say where it ended.
  state.SetLabel(game->CurrentScene());
}

}  // namespace

int main(int argc, char** argv) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  for (std::size_t i = 0; i < order.Count(); ++i) {
    const std::string name = order.NameAt(i);
    benchmark::RegisterBenchmark(("Room/" + name).c_str(), [name](benchmark::State& state) { RoomFrame(state, name); })
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
