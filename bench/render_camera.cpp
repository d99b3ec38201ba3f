// The camera room's frame over a 640x480 camera stream against the main room's, at 720x1280
// in a hidden window under Mesa's software GL (SDL_VIDEODRIVER=offscreen unless told
// otherwise), vsync off, each frame finished with glFinish (the offscreen swap waits for
// nothing). Each benchmark steps the real desktop frame (input, engine frame with its
// renderer, the mirror's read-back, audio, swap); its time is the frame's wall time, and
// "cpu_ms" the CPU time of every thread of the process per frame.
//
//   RoomFrame/principal          the main room
//   RoomFrame/realidad_camera    the camera room, the test camera sending 30 new 640x480
//                                images a second (every other frame: painted, swapped into
//                                the texture, uploaded)
//   RoomFrame/realidad_nocamera  the camera room with no camera: the mirror and the room alone
//
// The test camera paints its image on the frame thread; the desktop camera's capture thread
// converts its frames off it, so the first figure is an upper bound for the real camera.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "platform/sdl/DesktopRunner.h"
#include "platform/services/SyntheticCameras.h"
#include "scenes/SceneOrder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUp = 60;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void RoomFrame(benchmark::State& state, const char* scene, int cameras) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs{&backend};
  engine::Engine game{order, prefs};
  double utc = 1'800'000'000.0;
  game.SetClockSource([&utc] { return utc; });
  game.random().Seed(7);
  game.log().SetSink([](const engine::Log::Line& line) {
    if (line.level == engine::Log::Level::Error) std::fprintf(stderr, "error: %s\n", line.text.c_str());
  });
  ajustes::DeclareGameSettings(game.settings());
  prefs.SetString(claves::Nombre, "Banco");
  prefs.SetInt(claves::Aspecto, 100);
  prefs.SetInt(claves::TamOjos, 100);
  prefs.SetInt(claves::Nacimiento, static_cast<std::int32_t>(utc));
  platform::SyntheticCameras camera(cameras, 640, 480);
  game.SetCameraService(&camera);

  platform::DesktopOptions options;
  options.vsync = false;
  options.hidden = true;
  platform::DesktopRunner runner(game, options);
  if (!runner.Open()) {
    state.SkipWithError("no window");
    return;
  }
  game.LoadSceneNow(scene);
  const auto step = [&] {
    runner.Step(kFrame);
    glFinish();
    utc += kFrame;
  };
  for (int i = 0; i < kWarmUp; ++i) step();

  const double cpuStart = ProcessCpuMs();
  long frames = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    ++frames;
  }
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / static_cast<double>(frames);
  state.counters["camera_frames"] = static_cast<double>(camera.FramesMade());
  game.SetCameraService(nullptr);
}

BENCHMARK_CAPTURE(RoomFrame, principal, "principal", 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(RoomFrame, realidad_camera, "realidad", 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(RoomFrame, realidad_nocamera, "realidad", 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
