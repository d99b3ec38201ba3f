#include "platform/sdl/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
}  // namespace

DesktopRunner::DesktopRunner(engine::Engine& engine, DesktopOptions options)
    : engine_(&engine), options_(std::move(options)) {}

DesktopRunner::~DesktopRunner() {
  engine_->SetRenderer(nullptr);
  engine_->audio().SetOutput(nullptr);
  audio_.reset();
  renderer_.reset();  // its GL objects go while the context is alive
  window_.reset();
}

bool DesktopRunner::Open() {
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
  if (!window_->Warning().empty()) log.Write("window: " + window_->Warning());
  renderer_ = std::make_unique<GlesRenderer>(log);
  const glm::ivec2 drawable = window_->DrawableSize();
  renderer_->SetDrawableSize(drawable.x, drawable.y);
  input_.SetMetrics({drawable, window_->WindowSize(), window_->Dpi()}, engine_->input());
  audio_ = std::make_unique<SdlAudioOut>(log);
  engine_->SetRenderer(renderer_.get());
  engine_->audio().SetOutput(audio_.get());
  log.Write("window: " + std::to_string(drawable.x) + "x" + std::to_string(drawable.y) + " pixels, " +
            window_->Description());
  return true;
}

bool DesktopRunner::Step(float seconds) {
  input_.Poll(*engine_, *window_);
  if (engine_->QuitRequested()) return false;
  if (options_.beforeFrame && !options_.beforeFrame(*engine_)) return false;
  DrawFrame(seconds);
  return !engine_->QuitRequested();
}

void DesktopRunner::PollInto(engine::Input& into, const SdlInput::EventHook& hook) {
  input_.Poll(*engine_, into, *window_, hook);
}

void DesktopRunner::DrawFrame(float seconds) {
  const glm::ivec2 drawable = window_->DrawableSize();
  renderer_->SetDrawableSize(drawable.x, drawable.y);
  engine_->Frame(seconds);
  audio_->Update();
  window_->Swap();
}

int DesktopRunner::Run() {
  if (!Open()) return 1;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  float frameTime = kFirstFrame;
  while (Step(options_.fixedFrameTime > 0.0f ? options_.fixedFrameTime : frameTime)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto elapsed = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
    frameTime = std::clamp(elapsed, 0.0f, options_.maxFrameTime);
    last = now;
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
