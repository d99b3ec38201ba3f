#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/gles/GlFrameReader.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/web/WebAudioOut.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"

namespace platform {

struct WebOptions {
  std::string canvas = "#canvas";  // CSS selector of the page's canvas
  float maxFrameTime = 0.1f;       // a longer stall (a hidden tab) counts as this much
  // The rooms' 3D pass at the canvas's size; otherwise at the size the graphics quality
  // gives it (SceneResolutionsByQuality), stretched under the UI, which keeps the canvas's
  // device pixels.
  bool fullScale = false;
};

// The page's frame loop: the canvas's WebGL context with the GLES 2 renderer, the page's
// input and Web Audio, wired into the engine while it lives. The browser calls it once an
// animation frame (so it runs at the screen's rate and rests while the tab is hidden); each
// frame: the canvas follows its size on the page, the events go into engine.input(),
// engine.Frame(frame time) draws, the mixer hears of the sources.
//
// Unlike the desktop's Run, Start returns at once: the page's script keeps the loop going,
// so whatever the runner touches must outlive main (keep it on the heap).
class WebRunner {
 public:
  WebRunner(engine::Engine& engine, WebOptions options);
  ~WebRunner();
  WebRunner(const WebRunner&) = delete;
  WebRunner& operator=(const WebRunner&) = delete;

  // Opens the context, the renderer and the sound; false with an error line in the log.
  bool Open();
  // Asks the browser for a frame every animation frame, from now on.
  void Start();
  // One frame of `seconds`; false once the game asked to quit.
  bool Step(float seconds);
  void RequestScreenshot(std::filesystem::path path, std::function<void(bool saved)> done = {});
  // Called once, when the game asks to quit (a page cannot close itself: the loop stops).
  std::function<void()> onQuit;

  GlesRenderer* renderer() const { return renderer_.get(); }
  const WebCanvas* canvas() const { return canvas_.get(); }

 private:
  static void Tick(void* self);
  void TickNow();

  engine::Engine* engine_ = nullptr;
  WebOptions options_;
  std::unique_ptr<WebCanvas> canvas_;
  std::unique_ptr<GlesRenderer> renderer_;
  GlFrameReader frameReader_;
  std::unique_ptr<WebAudioOut> audio_;
  WebInput input_;
  double last_ = 0.0;
  bool running_ = false;
};

}  // namespace platform
