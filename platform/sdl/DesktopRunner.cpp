#include "platform/sdl/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/ParticleSystem.h"
#include "platform/gles/EmbeddedFont.h"
#include "platform/sdl/FramePacer.h"

namespace platform {

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
// Seconds without input (or since a scene opened) before the room counts as calm.
constexpr double kCalmAfter = 1.5;
}  // namespace

DesktopRunner::DesktopRunner(engine::Engine& engine, DesktopOptions options)
    : engine_(&engine), options_(std::move(options)) {}

DesktopRunner::~DesktopRunner() {
  engine_->SetRenderer(nullptr);
  engine_->SetFrameReader(nullptr);
  engine_->audio().SetOutput(nullptr);
  audio_.reset();
  renderer_.reset();  // its GL objects go while the context is alive
  window_.reset();
}

bool DesktopRunner::Open() {
  if (window_) return true;
  OpenSound();
  if (!OpenWindow()) return false;
  Attach();
  return true;
}

bool DesktopRunner::OpenWhile(const std::function<void()>& build) {
  if (window_) {
    build();
    return true;
  }
  OpenSound();
  // The room's texts are baked on the same thread once it is built, while the window may
  // still be opening: the first frame then only uploads them.
  auto fonts = std::make_unique<FontLibrary>(EmbeddedFont(), engine_->log());
  std::future<void> built = std::async(std::launch::async, [this, &build, baking = fonts.get()] {
    build();
    baking->BakeAhead(GlesRenderer::FontSizesShown(*engine_));
  });
  const bool opened = OpenWindow(std::move(fonts));
  built.get();
  if (!opened) return false;
  Attach();
  return true;
}

void DesktopRunner::OpenSound() {
  if (audio_) return;
  audio_ = std::make_unique<SdlAudioOut>(engine_->log());
  engine_->audio().SetOutput(audio_.get());
}

bool DesktopRunner::OpenWindow(std::unique_ptr<FontLibrary> fonts) {
  if (window_) return true;
  engine::Log& log = engine_->log();
  WindowOptions windowOptions;
  windowOptions.width = std::max(options_.width, 1);
  windowOptions.height = std::max(options_.height, 1);
  windowOptions.vsync = options_.vsync;
  windowOptions.hidden = options_.hidden;
  std::string error;
  window_ = SdlWindow::Open(windowOptions, error);
  if (!window_) {
    log.Error("window: " + error);
    return false;
  }
  renderer_ = std::make_unique<GlesRenderer>(log, std::move(fonts));
  renderer_->SetOneFrameQueued(true);
  if (!options_.fullScale) renderer_->SetSceneResolutions(SceneResolutionsByQuality());
  return true;
}

void DesktopRunner::Attach() {
  engine::Log& log = engine_->log();
  if (!window_->Warning().empty()) log.Write("window: " + window_->Warning());
  const glm::ivec2 drawable = window_->DrawableSize();
  renderer_->SetDrawableSize(drawable.x, drawable.y);
  input_.SetMetrics({drawable, window_->WindowSize(), options_.dpi.value_or(window_->Dpi())}, engine_->input());
  engine_->SetRenderer(renderer_.get());
  frameReader_.SetTextures(&renderer_->resources());
  engine_->SetFrameReader(&frameReader_);
  log.Write("window: " + std::to_string(drawable.x) + "x" + std::to_string(drawable.y) + " pixels, " +
            window_->Description());
}

bool DesktopRunner::Step(float seconds) { return StepFrame(seconds, true); }

bool DesktopRunner::StepFrame(float seconds, bool draw) {
  input_.Poll(*engine_, *window_);
  menuButtons_.Update(*engine_);
  if (engine_->QuitRequested()) return false;
  if (options_.beforeFrame && !options_.beforeFrame(*engine_)) return false;
  RunFrame(seconds, draw);
  return !engine_->QuitRequested();
}

void DesktopRunner::PollInto(engine::Input& into, const SdlInput::EventHook& hook) {
  input_.Poll(*engine_, into, *window_, hook);
}

void DesktopRunner::RunFrame(float seconds, bool draw) {
  if (!draw) {
    // The game steps as always; only the picture is left as it was.
    engine_->SetRenderer(nullptr);
    engine_->Frame(seconds);
    engine_->SetRenderer(renderer_.get());
    audio_->Update();
    return;
  }
  const glm::ivec2 drawable = window_->DrawableSize();
  renderer_->SetDrawableSize(drawable.x, drawable.y);
  engine_->Frame(seconds);
  audio_->Update();
  // A partly redrawn frame in which nothing changed is on the screen already; one drawn in
  // the kept back buffer shows the part it changed.
  if (!renderer_->Presented()) return;
  if (renderer_->DrewInPlace() && parts_) {
    parts_->Show(renderer_->LastChanged());
  } else {
    window_->Swap();
  }
}

bool DesktopRunner::Calm(double now, double lastInput) const {
  if (now - lastInput < kCalmAfter || engine_->input().PointerHeld()) return false;
  if (engine_->time().TimeSinceSceneLoad() < kCalmAfter) return false;
  for (const engine::ParticleSystem* p : engine_->FindAll<engine::ParticleSystem>()) {
    if (p->Emitting()) return false;
  }
  return true;
}

int DesktopRunner::Run() {
  if (!Open()) return 1;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto now = [ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
  // --no-vsync asks for frames as fast as they come: no pacing and every frame drawn.
  const bool paced = options_.vsync;
  FramePacer pacer;
  if (paced && !window_->Warning().empty()) pacer.AssumeNoVsync();
  if (paced) parts_ = BackBufferParts::Find();
  renderer_->SetBackBufferKept(parts_ != nullptr);
  const double started = now();
  double last = started;
  double lastInput = started;
  float frameTime = kFirstFrame;
  double sinceDrawn = 0.0;  // game seconds since the frame drawn before
  for (;;) {
    // A window uncovered again shows whatever the system kept: it gets a whole new frame.
    const bool exposed = input_.Exposed();
    const bool draw = !paced || pacer.ShouldDraw() || exposed;
    if (exposed) renderer_->SetPartialRedraw(false);
    const float seconds = options_.fixedFrameTime > 0.0f ? options_.fixedFrameTime : frameTime;
    if (!StepFrame(seconds, draw)) break;
    const double ended = now();
    if (input_.SawInput()) lastInput = ended;
    sinceDrawn += seconds;
    if (paced) {
      if (draw) {
        pacer.SetMotion(FramePacer::Speed(renderer_->LastMove(), window_->DrawableSize().y, sinceDrawn));
        sinceDrawn = 0.0;
      }
      const bool calm = Calm(ended, lastInput);
      pacer.SetCalm(calm);
      // A calm room redraws only what moved.
      renderer_->SetPartialRedraw(calm);
      // A frame shown in part was not held back by the screen as a swap may be.
      const bool shown = draw && renderer_->Presented();
      pacer.FrameEnded(ended, shown, shown && !renderer_->DrewInPlace());
      if (const std::optional<double> until = pacer.WaitUntil(); until && *until > ended) {
        std::this_thread::sleep_for(std::chrono::duration<double>(*until - ended));
      }
    }
    const double start = now();
    frameTime = std::clamp(static_cast<float>(start - last), 0.0f, options_.maxFrameTime);
    last = start;
  }
  if (paced) {
    engine_->log().Write("window: " + std::to_string(pacer.Frames()) + " frames, " + std::to_string(pacer.Drawn()) +
                         " drawn, in " + std::to_string(static_cast<int>(now() - started)) + " s" +
                         (pacer.Pacing() ? ", paced to 60 Hz" : ", at the screen's pace") +
                         (parts_ ? ", calm frames shown in part" : ""));
  }
  if (options_.onQuit) options_.onQuit();
  return 0;
}

void DesktopRunner::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
  if (!renderer_) {
    engine_->log().Error("screenshot: no window is open");
    if (done) done(false);
    return;
  }
  renderer_->RequestScreenshot(std::move(path), std::move(done));
}

int RunDesktop(engine::Engine& engine, const DesktopOptions& options) {
  DesktopRunner runner(engine, options);
  return runner.Run();
}

}  // namespace platform
