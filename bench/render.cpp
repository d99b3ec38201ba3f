// Frames of the main room ("principal") at 720x1280 in a hidden window under Mesa's software
// GL (SDL_VIDEODRIVER=offscreen unless told otherwise), vsync off, each frame finished with
// glFinish: the offscreen driver's swap waits for nothing, so an unfinished loop would time
// only the queueing of the draw calls.
//
// Two benchmarks step the real desktop frame (DesktopRunner::Step: input, engine frame with
// its renderer, audio, swap):
//   PrincipalFrame        the frame as the game draws it, finished once at its end (the total)
//   PrincipalFramePasses  the same with the GPU's work finished between the 3D pass and the
//                         UI too, to split it into logic (everything but drawing), scene (3D
//                         pass) and UI (retained UI and immediate-mode GUI)
// and a table of both follows. With --geometry=FILE the triangles and UI quads of one frame
// are written for bench_reference_frame, which draws the same work the plainest way.
//
// Flags of its own, besides Google Benchmark's: --frames=N frames per benchmark (300),
// --geometry=FILE, --scene=NAME (another room than "principal"), --size=WxH (the window's
// pixels, 720x1280 unless told), --full-scale (the 3D pass at the window's size instead of
// the graphics quality's), --quality=N (the graphics quality level saved, 0 the lowest; the
// highest unless told). The table gives medians.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "bench/reference/FrameGeometry.h"
#include "core/ClavesGuardadas.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefsBackend.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderModel.h"
#include "platform/sdl/DesktopRunner.h"
#include "scenes/SceneOrder.h"

namespace {

using Clock = std::chrono::steady_clock;
int width = 720;
int height = 1280;
bool fullScale = false;
int quality = -1;  // the graphics quality level saved for the game; -1: none (the highest)
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kStartUtc = 1'800'000'000.0;
// Past the first decay window, as bench_frame does, so the steady state is measured.
constexpr int kLogicWarmUp = 700;
// Drawn before timing: uploads, font atlases and the driver's shader variants settle.
constexpr int kDrawnWarmUp = 30;

int framesPerBenchmark = 300;
// The room drawn: the main room unless --scene names another.
std::string sceneName = "principal";

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of every thread of the process: the software rasteriser's threads do most of a
// frame's work, and their sum is what a phone's fewer cores would have to do.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double Mean(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

// An adopted creature, as the selection scene leaves the store, so the frame measured is
// that of a player's room rather than the default creature's.
void AdoptCreature(engine::PrefStore& prefs, double nowUtc) {
  prefs.SetString(claves::ColorOjo, "RGBA(0.200, 0.450, 0.300, 1.000)");
  prefs.SetString(claves::ColorPiel, "RGBA(0.950, 0.650, 0.350, 1.000)");
  prefs.SetFloat(claves::ColorPielr, 0.95f);
  prefs.SetFloat(claves::ColorPielg, 0.65f);
  prefs.SetFloat(claves::ColorPielb, 0.35f);
  prefs.SetFloat(claves::ColorPiela, 1.0f);
  prefs.SetInt(claves::Aspecto, 100);
  prefs.SetInt(claves::TamOjos, 100);
  prefs.SetInt(claves::Forma, 0);
  prefs.SetInt(claves::Piel, 0);
  prefs.SetInt(claves::SepOjos, 0);
  prefs.SetString(claves::Nombre, "Banco");
  prefs.SetInt(claves::Nacimiento, static_cast<std::int32_t>(nowUtc));
}

// The game's renderer, each frame finished; with the passes split, finished after the 3D
// pass as well.
class FinishingRenderer : public engine::FrameRenderer {
 public:
  explicit FinishingRenderer(platform::GlesRenderer& inner) : inner_(&inner) {}

  void SplitPasses(bool split) {
    split_ = split;
    if (split) {
      inner_->SetAfterScenePass([this] {
        glFinish();
        sceneDone_ = Clock::now();
      });
    } else {
      inner_->SetAfterScenePass({});
    }
  }

  void Render(engine::Engine& engine) override {
    const Clock::time_point start = Clock::now();
    inner_->Render(engine);
    const Clock::time_point submitted = Clock::now();
    glFinish();
    const Clock::time_point end = Clock::now();
    render = end - start;
    submit = submitted - start;
    scene = split_ ? sceneDone_ - start : Clock::duration{};
    ui = split_ ? end - sceneDone_ : Clock::duration{};
  }

  Clock::duration render{};
  Clock::duration submit{};  // the renderer's calls, before the rasteriser is waited for
  Clock::duration scene{};
  Clock::duration ui{};

 private:
  platform::GlesRenderer* inner_ = nullptr;
  bool split_ = false;
  Clock::time_point sceneDone_{};
};

// The main room in a hidden window, stepped past its first decay window.
struct Room {
  engine::SceneRegistry order = scenes::BuildSceneOrder();
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs{&backend};
  double utc = kStartUtc;
  engine::Engine game{order, prefs};
  std::unique_ptr<platform::DesktopRunner> runner;
  std::unique_ptr<FinishingRenderer> renderer;
  std::string description;

  bool Open() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    game.log().SetSink([](const engine::Log::Line& line) {
      if (line.level == engine::Log::Level::Error) std::fprintf(stderr, "error: %s\n", line.text.c_str());
    });
    game.SetClockSource([this] { return utc; });
    game.random().Seed(7);
    AdoptCreature(prefs, utc);
    if (quality >= 0) prefs.SetInt(claves::CalidadGrafica, quality);
    platform::DesktopOptions options;
    options.width = width;
    options.height = height;
    options.fullScale = fullScale;
    options.vsync = false;
    options.hidden = true;
    runner = std::make_unique<platform::DesktopRunner>(game, options);
    if (!runner->Open()) return false;
    description = runner->window()->Description();
    game.SetRenderer(nullptr);  // the rules' warm-up needs no pictures
    game.LoadSceneNow(sceneName);
    if (quality >= 0) game.quality().SetLevel(quality);
    // The jumper is measured in play, with its platforms.
    if (engine::Behaviour* jumper = game.FindBehaviour("GameControl")) game.Invoke(*jumper, "BotonPlay");
    for (int i = 0; i < kLogicWarmUp; ++i) {
      game.Frame(kFrame);
      utc += kFrame;
    }
    renderer = std::make_unique<FinishingRenderer>(*runner->renderer());
    game.SetRenderer(renderer.get());
    for (int i = 0; i < kDrawnWarmUp; ++i) Step();
    return true;
  }

  // One desktop frame, finished; its wall time.
  Clock::duration Step() {
    const Clock::time_point start = Clock::now();
    runner->Step(kFrame);
    const Clock::duration took = Clock::now() - start;
    utc += kFrame;
    return took;
  }

  void Close() {
    game.SetRenderer(nullptr);
    renderer.reset();
    runner.reset();
  }
};

Room* room = nullptr;
bool roomFailed = false;

Room* TheRoom() {
  if (!room && !roomFailed) {
    room = new Room();
    if (!room->Open()) {
      delete room;
      room = nullptr;
      roomFailed = true;
    }
  }
  return room;
}

// Per-frame samples of the last run of each benchmark, in milliseconds.
struct Samples {
  std::vector<double> total, logic, submit, scene, ui;
  double cpuPerFrame = 0.0;
  void Clear() { total.clear(), logic.clear(), submit.clear(), scene.clear(), ui.clear(), cpuPerFrame = 0.0; }
};
Samples whole;
Samples passes;
platform::RenderStats stats;

void PrincipalFrame(benchmark::State& state) {
  Room* r = TheRoom();
  if (!r) {
    state.SkipWithError("no window or OpenGL ES 2 context (see the log above)");
    return;
  }
  r->renderer->SplitPasses(false);
  whole.Clear();
  const double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    const Clock::duration took = r->Step();
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    whole.total.push_back(Ms(took));
    whole.logic.push_back(Ms(took - r->renderer->render));
    whole.submit.push_back(Ms(r->renderer->submit));
  }
  whole.cpuPerFrame = (ProcessCpuMs() - cpuStart) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["cpu_ms"] = whole.cpuPerFrame;
  stats = r->runner->renderer()->LastFrameStats();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["triangles"] = stats.sceneTriangles;
  state.counters["ui_quads"] = stats.uiQuads;
  state.counters["draws"] = stats.drawCalls;
}

void PrincipalFramePasses(benchmark::State& state) {
  Room* r = TheRoom();
  if (!r) {
    state.SkipWithError("no window or OpenGL ES 2 context (see the log above)");
    return;
  }
  r->renderer->SplitPasses(true);
  passes.Clear();
  for (auto _ : state) {
    const Clock::duration took = r->Step();
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    passes.total.push_back(Ms(took));
    passes.logic.push_back(Ms(took - r->renderer->render));
    passes.scene.push_back(Ms(r->renderer->scene));
    passes.ui.push_back(Ms(r->renderer->ui));
  }
  r->renderer->SplitPasses(false);
  const auto perFrame = [](double sumMs) { return benchmark::Counter(sumMs, benchmark::Counter::kAvgIterations); };
  const auto sum = [](const std::vector<double>& v) { return Mean(v) * static_cast<double>(v.size()); };
  state.counters["logic_ms"] = perFrame(sum(passes.logic));
  state.counters["scene_ms"] = perFrame(sum(passes.scene));
  state.counters["ui_ms"] = perFrame(sum(passes.ui));
}

// ------------------------------------------------------------------------------------------
// The frame's work for the reference program.

bool Sees(const glm::mat4& viewProjection, glm::vec3 center, float radius) {
  const glm::vec4 r3 = glm::row(viewProjection, 3);
  for (int i = 0; i < 3; ++i) {
    const glm::vec4 ri = glm::row(viewProjection, i);
    for (const glm::vec4 plane : {r3 + ri, r3 - ri}) {
      const float len = glm::length(glm::vec3(plane));
      if (len > 0.0f && (glm::dot(glm::vec3(plane), center) + plane.w) / len < -radius) return false;
    }
  }
  return true;
}

// The meshes of the frame just drawn, in the order the renderer draws them (opaque near to
// far, transparent far to near), as world-space triangles wound as the camera sees them.
void AddSceneTriangles(engine::Engine& game, bench_reference::FrameGeometry& out) {
  const engine::Camera* camera = game.MainCamera();
  if (!camera) return;
  const glm::mat4 view = camera->ViewMatrix();
  const glm::mat4 viewProjection = camera->ProjectionMatrix() * view;
  std::copy_n(glm::value_ptr(viewProjection), 16, out.viewProjection.begin());
  const engine::Color clear = camera->backgroundColor.Clamped();
  out.clear = {clear.r, clear.g, clear.b};

  struct Item {
    const engine::Mesh* mesh = nullptr;
    const engine::Material* material = nullptr;
    glm::mat4 model{1.0f};
    float depth = 0.0f;
    bool mirrored = false;
  };
  std::vector<Item> opaque;
  std::vector<Item> transparent;
  for (engine::MeshRenderer* renderer : game.FindAll<engine::MeshRenderer>()) {
    if (!renderer->Enabled() || !renderer->mesh || renderer->materials.empty()) continue;
    const engine::Mesh& mesh = *renderer->mesh;
    if (mesh.positions.empty()) continue;
    const glm::mat4 model = renderer->transform().LocalToWorld();
    const float det = glm::determinant(glm::mat3(model));
    if (std::abs(det) < 1e-12f) continue;
    glm::vec3 lo = mesh.positions.front();
    glm::vec3 hi = lo;
    for (const glm::vec3& p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const glm::vec3 boundsCenter = (lo + hi) * 0.5f;
    float radius = 0.0f;
    for (const glm::vec3& p : mesh.positions) radius = std::max(radius, glm::length(p - boundsCenter));
    const glm::mat3 linear(model);
    const float stretch = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    const glm::vec3 center = glm::vec3(model * glm::vec4(boundsCenter, 1.0f));
    if (!Sees(viewProjection, center, radius * stretch)) continue;
    const float depth = (view * glm::vec4(center, 1.0f)).z;
    for (const auto& material : renderer->materials) {
      if (!material) continue;
      const bool seeThrough = material->transparent || material->color.a < 1.0f;
      (seeThrough ? transparent : opaque).push_back({&mesh, material.get(), model, depth, det < 0.0f});
    }
  }
  std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });

  const auto emit = [](const Item& item, std::vector<bench_reference::MeshVertex>& list) {
    const engine::Mesh& mesh = *item.mesh;
    const std::size_t n = mesh.positions.size();
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    const engine::Material& m = *item.material;
    const engine::Color c = m.color;
    const float textured = m.mainTexture ? 1.0f : 0.0f;
    glm::mat4 texMatrix(1.0f);
    for (const char* name : {"_TexMatrix", "_TextureRotation"}) {
      const auto it = m.properties.find(name);
      if (it == m.properties.end() || !std::holds_alternative<glm::mat4>(it->second)) continue;
      texMatrix = std::get<glm::mat4>(it->second);
      break;
    }
    const auto vertex = [&](std::uint32_t i) {
      const glm::vec3 p = glm::vec3(item.model * glm::vec4(mesh.positions[i], 1.0f));
      const glm::vec3 normal = mesh.normals.size() == n ? normalMatrix * mesh.normals[i] : glm::vec3(0.0f);
      // The texture coordinate as the game's vertex shader makes it.
      const glm::vec2 raw = mesh.uvs.size() == n ? mesh.uvs[i] : glm::vec2(0.0f);
      const glm::vec2 uv = raw * m.mainTextureScale + m.mainTextureOffset;
      const glm::vec2 t = glm::vec2(texMatrix * glm::vec4(uv - 0.5f, 0.0f, 1.0f)) + 0.5f;
      list.push_back({p.x, p.y, p.z, normal.x, normal.y, normal.z, t.x, t.y, c.r, c.g, c.b, c.a, textured});
    };
    const std::size_t indexCount = mesh.indices.empty() ? n - n % 3 : mesh.indices.size() - mesh.indices.size() % 3;
    const auto index = [&](std::size_t k) { return mesh.indices.empty() ? static_cast<std::uint32_t>(k) : mesh.indices[k]; };
    for (std::size_t t = 0; t < indexCount; t += 3) {
      const std::uint32_t a = index(t), b = index(t + 1), c3 = index(t + 2);
      if (a >= n || b >= n || c3 >= n) continue;
      // A mirroring model turns the winding round; the reference keeps one front face.
      vertex(a);
      vertex(item.mirrored ? c3 : b);
      vertex(item.mirrored ? b : c3);
    }
  };
  for (const Item& item : opaque) emit(item, out.opaque);
  for (const Item& item : transparent) emit(item, out.transparent);

  // Particles: two camera-facing triangles each, after the transparent meshes.
  const glm::quat rotation = camera->transform().Rotation();
  const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 normal = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
  for (engine::ParticleSystem* system : game.FindAll<engine::ParticleSystem>()) {
    if (!system->Enabled()) continue;
    const engine::Color c = system->color.Clamped();
    for (const engine::ParticleSystem::Particle& p : system->Particles()) {
      if (!(p.life > 0.0f) || p.age >= p.life) continue;
      const glm::vec3 dx = right * system->size * 0.5f;
      const glm::vec3 dy = up * system->size * 0.5f;
      const glm::vec3 corners[4] = {p.position - dx + dy, p.position + dx + dy, p.position - dx - dy,
                                    p.position + dx - dy};
      for (int k : {0, 1, 2, 1, 3, 2}) {
        const glm::vec3 q = corners[k];
        out.transparent.push_back({q.x, q.y, q.z, normal.x, normal.y, normal.z, 0.0f, 0.0f, c.r, c.g, c.b, c.a, 0.0f});
      }
    }
  }
}

// Draws one frame with the UI batch watched and writes its work to `path`.
bool WriteGeometry(Room& r, const std::string& path) {
  bench_reference::FrameGeometry g;
  g.width = width;
  g.height = height;
  platform::UiBatch& ui = r.runner->renderer()->ui();
  ui.SetQuadObserver([&g](GLuint, const platform::UiQuad& q) {
    g.quads.push_back({q.min.x, q.min.y, q.max.x, q.max.y, q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y, q.color.r,
                       q.color.g, q.color.b, q.color.a});
  });
  r.Step();
  ui.SetQuadObserver({});
  const platform::RenderStats& drawn = r.runner->renderer()->LastFrameStats();
  const platform::SceneLighting& light = r.runner->renderer()->scene().lighting;
  const glm::vec3 toLight = -glm::normalize(light.direction);
  g.toLight = {toLight.x, toLight.y, toLight.z};
  g.ambient = std::clamp(light.ambient, 0.0f, 1.0f);
  AddSceneTriangles(r.game, g);
  if (static_cast<int>(g.Triangles()) != drawn.sceneTriangles || static_cast<int>(g.quads.size()) != drawn.uiQuads) {
    std::printf("warning: the copied frame has %zu triangles and %zu quads, the renderer drew %d and %d\n",
                g.Triangles(), g.quads.size(), drawn.sceneTriangles, drawn.uiQuads);
  }
  if (!bench_reference::WriteFrameGeometry(g, path)) {
    std::printf("error: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("geometry: %zu triangles (%zu opaque, %zu transparent, %zu textured), %zu UI quads -> %s\n",
              g.Triangles(), g.opaque.size() / 3, g.transparent.size() / 3, g.TexturedTriangles(), g.quads.size(),
              path.c_str());
  return true;
}

void PrintTable() {
  if (whole.total.empty() || passes.total.empty()) return;
  const glm::ivec2 scene = room ? room->runner->renderer()->LastSceneSize() : glm::ivec2(0);
  std::printf("\n%s at %dx%d (3D pass at %dx%d), vsync off, every frame finished (glFinish); %s\n", sceneName.c_str(),
              width, height, scene.x, scene.y, room ? room->description.c_str() : "");
  std::printf("frame: %d scene triangles in %d draws, %d UI quads in %d draws, %d camera(s)\n", stats.sceneTriangles,
              stats.sceneDrawCalls, stats.uiQuads, stats.uiDrawCalls, stats.cameras);
  std::printf("%-34s %10s %10s %8s\n", "ms per frame", "median", "mean", "fps");
  const auto row = [](const char* name, const std::vector<double>& v, bool fps) {
    const double median = Median(v);
    if (fps) {
      std::printf("%-34s %10.3f %10.3f %8.1f\n", name, median, Mean(v), median > 0.0 ? 1000.0 / median : 0.0);
    } else {
      std::printf("%-34s %10.3f %10.3f\n", name, median, Mean(v));
    }
  };
  row("logic (frame without drawing)", passes.logic, false);
  row("scene (3D pass, finished)", passes.scene, false);
  row("UI (retained UI + GUI, finished)", passes.ui, false);
  row("total, passes finished apart", passes.total, true);
  row("total, one finish (the game)", whole.total, true);
  row("  of it: the renderer's GL calls", whole.submit, false);
  std::printf("%-34s %10.3f\n", "CPU, all threads, per frame", whole.cpuPerFrame);
  std::printf("result: logic_ms=%.3f scene_ms=%.3f ui_ms=%.3f split_total_ms=%.3f total_ms=%.3f fps=%.1f "
              "cpu_ms=%.3f triangles=%d quads=%d\n",
              Median(passes.logic), Median(passes.scene), Median(passes.ui), Median(passes.total),
              Median(whole.total), 1000.0 / std::max(Median(whole.total), 1e-9), whole.cpuPerFrame,
              stats.sceneTriangles, stats.uiQuads);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> geometry;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i > 0 && arg.starts_with("--geometry=")) {
      geometry = std::string(arg.substr(std::strlen("--geometry=")));
    } else if (i > 0 && arg.starts_with("--scene=")) {
      sceneName = std::string(arg.substr(std::strlen("--scene=")));
    } else if (i > 0 && arg.starts_with("--size=")) {
      if (std::sscanf(argv[i] + std::strlen("--size="), "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
        std::fprintf(stderr, "bench_render: --size=WxH, in pixels\n");
        return 2;
      }
    } else if (i > 0 && arg.starts_with("--quality=")) {
      quality = std::atoi(argv[i] + std::strlen("--quality="));
    } else if (i > 0 && arg == "--full-scale") {
      fullScale = true;
    } else if (i > 0 && arg.starts_with("--frames=")) {
      framesPerBenchmark = std::max(1, std::atoi(argv[i] + std::strlen("--frames=")));
    } else {
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
  benchmark::RegisterBenchmark("PrincipalFrame", PrincipalFrame)
      ->UseManualTime()
      ->Iterations(framesPerBenchmark)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PrincipalFramePasses", PrincipalFramePasses)
      ->UseManualTime()
      ->Iterations(framesPerBenchmark)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  PrintTable();
  bool ok = room != nullptr;
  if (room && geometry) ok = WriteGeometry(*room, *geometry);
  if (room) {
    room->Close();
    delete room;
  }
  benchmark::Shutdown();
  return ok ? 0 : 1;
}
