// The cost of one headless frame of each care room: the rooms' rules, the creature, its
// animator, the particles and the engine's bookkeeping, with no renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "engine/RectTransform.h"
#include "scenes/SceneOrder.h"

namespace {

struct Room {
  engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs{&backend};
  std::unique_ptr<engine::Engine> game;

  explicit Room(std::string_view scene) {
    game = std::make_unique<engine::Engine>(order, prefs);
    game->random().Seed(7);
    game->input().SetScreen(720, 1280, 320.0f);
    game->LoadSceneNow(scene);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame(1.0f / 60.0f);
  }
  glm::vec2 OnScreen(std::string_view name) const {
    engine::GameObject* o = game->FindIncludingInactive(name);
    if (!o) return {360.0f, 640.0f};
    if (const auto* rect = o->GetComponent<engine::RectTransform>()) return rect->Rect().Center();
    const glm::vec3 p = game->MainCamera()->WorldToScreenPoint(o->transform().Position());
    return {p.x, p.y};
  }
};

// The kitchen at rest: the food in the middle throbbing, every food's stock label placed.
void BM_CocinaFrame(benchmark::State& state) {
  Room room("cocina");
  room.Frames(120);
  for (auto _ : state) room.game->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_CocinaFrame);

// The kitchen while the finger drags the tray.
void BM_CocinaFrameDragging(benchmark::State& state) {
  Room room("cocina");
  room.Frames(2);
  room.game->input().PressPointer({100.0f, 40.0f});
  room.Frames(1);
  float x = 100.0f;
  for (auto _ : state) {
    x = x > 600.0f ? 100.0f : x + 3.0f;
    room.game->input().MovePointer({x, 40.0f});
    room.game->Frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_CocinaFrameDragging);

// The bathroom while the sponge scrubs the creature: a ray and the foam every frame.
void BM_BathroomFrameScrubbing(benchmark::State& state) {
  Room room("bathroom");
  room.Frames(60);
  room.game->input().PressPointer(room.OnScreen("grifo"));
  room.Frames(1);
  room.game->input().ReleasePointer();
  room.Frames(60 * 14);
  room.game->input().PressPointer(room.OnScreen("Esponja"));
  room.Frames(1);
  const glm::vec2 creature = room.OnScreen("criaturabanio") + glm::vec2(0.0f, 40.0f);
  for (auto _ : state) {
    room.game->input().MovePointer(creature);
    room.game->Frame(1.0f / 60.0f);
  }
  state.SetLabel(room.game->log().Contains("Suelto esponja") ? "released" : "scrubbing");
}
BENCHMARK(BM_BathroomFrameScrubbing);

// The bedroom: the creature asleep, its rest label following it.
void BM_HabitacionFrame(benchmark::State& state) {
  Room room("habitacion");
  room.Frames(120);
  for (auto _ : state) room.game->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_HabitacionFrame);

}  // namespace

BENCHMARK_MAIN();
