#include "platform/web/WebRunner.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace platform {

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
}  // namespace

WebRunner::WebRunner(engine::Engine& engine, WebOptions options) : engine_(&engine), options_(std::move(options)) {}

WebRunner::~WebRunner() {
  if (running_) emscripten_cancel_main_loop();
  engine_->SetRenderer(nullptr);
  engine_->SetFrameReader(nullptr);
  engine_->audio().SetOutput(nullptr);
  audio_.reset();
  renderer_.reset();  // its GL objects go while the context is alive
  canvas_.reset();
}

bool WebRunner::Open() {
  if (canvas_) return true;
  engine::Log& log = engine_->log();
  std::string error;
  canvas_ = WebCanvas::Open(options_.canvas, error);
  if (!canvas_) {
    log.Error("page: " + error);
    return false;
  }
  renderer_ = std::make_unique<GlesRenderer>(log);
  if (!options_.fullScale) renderer_->SetSceneResolutions(SceneResolutionsByQuality());
  const CanvasMetrics& metrics = canvas_->Metrics();
  renderer_->SetDrawableSize(metrics.drawable.x, metrics.drawable.y);
  input_.Install(options_.canvas);
  input_.SetMetrics(metrics, engine_->input());
  audio_ = std::make_unique<WebAudioOut>(log);
  engine_->SetRenderer(renderer_.get());
  frameReader_.SetTextures(&renderer_->resources());
  engine_->SetFrameReader(&frameReader_);
  engine_->audio().SetOutput(audio_.get());
  log.Write("page: " + std::to_string(metrics.drawable.x) + "x" + std::to_string(metrics.drawable.y) +
            " pixels at " + std::to_string(metrics.dpi) + " dpi, " + canvas_->Description());
  return true;
}

bool WebRunner::Step(float seconds) {
  if (canvas_->FollowPageSize()) {
    const CanvasMetrics& metrics = canvas_->Metrics();
    input_.SetMetrics(metrics, engine_->input());
    renderer_->SetDrawableSize(metrics.drawable.x, metrics.drawable.y);
  }
  input_.Poll(*engine_);
  if (engine_->QuitRequested()) return false;
  engine_->Frame(seconds);
  audio_->Update();
  return !engine_->QuitRequested();
}

void WebRunner::Start() {
  if (running_ || !Open()) return;
  running_ = true;
  last_ = 0.0;
  // 0 frames a second: the browser's animation frames set the pace.
  emscripten_set_main_loop_arg(&WebRunner::Tick, this, 0, EM_FALSE);
}

void WebRunner::Tick(void* self) { static_cast<WebRunner*>(self)->TickNow(); }

void WebRunner::TickNow() {
  const double now = emscripten_get_now() / 1000.0;
  const float seconds = last_ > 0.0 ? std::clamp(static_cast<float>(now - last_), 0.0f, options_.maxFrameTime)
                                    : kFirstFrame;
  last_ = now;
  if (!Step(seconds)) {
    emscripten_cancel_main_loop();
    running_ = false;
    engine_->log().Write("page: the game quit; reload the page to play again");
    if (onQuit) onQuit();
  }
}

void WebRunner::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
  if (!renderer_) {
    engine_->log().Error("screenshot: no canvas is open");
    if (done) done(false);
    return;
  }
  renderer_->RequestScreenshot(std::move(path), std::move(done));
}

}  // namespace platform
