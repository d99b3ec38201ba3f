#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>

#include "engine/Engine.h"
#include "platform/gles/GlFrameReader.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sdl/BackBufferParts.h"
#include "platform/sdl/MenuButtons.h"
#include "platform/sdl/SdlAudioOut.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// How the desktop game runs.
struct DesktopOptions {
  int width = 720;  // window size in screen points
  int height = 1280;
  bool vsync = true;
  bool hidden = false;          // no visible window (screenshot runs)
  // The rooms' 3D pass at the screen's size; otherwise at the size the graphics quality
  // gives it (SceneResolutionsByQuality), stretched under the UI.
  bool fullScale = false;
  // The screen's density as the game reads it; without one, the display's own.
  std::optional<float> dpi;
  float maxFrameTime = 0.1f;    // a longer stall counts as this much (seconds)
  float fixedFrameTime = 0.0f;  // above 0: every frame is this long, whatever the clock says
  // Called every frame after the events are read and before the engine's frame, to feed
  // scripted input; returning false ends the run.
  std::function<bool(engine::Engine&)> beforeFrame;
  // Called once when the run ends (the window still open).
  std::function<void()> onQuit;
};

// The desktop frame loop: an SDL window titled "Zuduvo" with a GLES 2 renderer and the
// mixer, wired into the engine while it lives. Each frame: SDL events into engine.input()
// (the menus' named buttons from keys and a game controller too), beforeFrame,
// engine.Frame(frame time) (which draws), the mixer's update, the swap.
// Run paces the frames (see FramePacer): at the screen's rate when vsync holds them back,
// else at 60 Hz, and while the room is calm draws only a share of the frames, and of them only
// what changed (GlesRenderer::SetPartialRedraw), put on the screen without a swap where the
// driver allows it (BackBufferParts).
//
// A script that wants screenshots keeps the runner and asks from its beforeFrame hook:
//
//   platform::DesktopRunner runner(engine, options);
//   runner.options().beforeFrame = [&runner](engine::Engine& e) {
//     ... runner.RequestScreenshot("shot.png", [](bool saved) { ... });  // this frame, once drawn
//     return true;
//   };
//   return runner.Run();
class DesktopRunner {
 public:
  DesktopRunner(engine::Engine& engine, DesktopOptions options);
  // Unhooks the renderer and the mixer from the engine, then closes the window.
  ~DesktopRunner();
  DesktopRunner(const DesktopRunner&) = delete;
  DesktopRunner& operator=(const DesktopRunner&) = delete;

  // Opens the window, the renderer and the sound. False, with an error line in the engine's
  // log, when no window or GL context can be had.
  bool Open();
  // Open, with `build` (reading the saved game, building the first room) run meanwhile on a
  // thread of its own: making the window and its GL context is most of the wait before the
  // first picture. The sound device is hooked up first, so music the room starts while it is
  // built is heard; the window side touches nothing of the engine but its log (which locks)
  // until `build` is done, and only then does the engine get the renderer. An exception from
  // `build` comes out of here, once the window side is done too.
  bool OpenWhile(const std::function<void()>& build);
  // Frames until the game quits, the window is closed or beforeFrame says stop; then onQuit.
  // Opens first if needed. 0 when the run ended normally, 1 when no window could be opened.
  int Run();
  // One frame of `seconds`; false once the run should end.
  bool Step(float seconds);
  // The two halves of Step, for a recording that stages the player's input: the window's
  // events into `into` (a quit still reaches the engine), and one frame drawn with the
  // engine's input as it stands.
  void PollInto(engine::Input& into, const SdlInput::EventHook& hook);
  void DrawFrame(float seconds) { RunFrame(seconds, true); }
  // Saves a PNG of the next frame drawn, right after drawing it and before the swap.
  void RequestScreenshot(std::filesystem::path path, std::function<void(bool saved)> done = {});

  // The options, to set the hooks once the runner exists (they may capture it).
  DesktopOptions& options() { return options_; }
  SdlWindow* window() const { return window_.get(); }
  GlesRenderer* renderer() const { return renderer_.get(); }
  SdlAudioOut* audio() const { return audio_.get(); }

 private:
  engine::Engine* engine_ = nullptr;
  DesktopOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlesRenderer> renderer_;
  GlFrameReader frameReader_;
  std::unique_ptr<SdlAudioOut> audio_;
  SdlInput input_;
  MenuButtons menuButtons_;  // the menus' keys and the game controller
  // Where the driver can show parts of the back buffer: a calm frame shows only what changed.
  std::unique_ptr<BackBufferParts> parts_;

  // Open's three steps: the sound into the engine; the window, context and renderer (with
  // `fonts`, if given; the engine untouched); the renderer and the window's size into the engine.
  void OpenSound();
  bool OpenWindow(std::unique_ptr<FontLibrary> fonts = nullptr);
  void Attach();
  // One frame; drawn, or stepped with no picture (the screen keeps the last one).
  void RunFrame(float seconds, bool draw);
  bool StepFrame(float seconds, bool draw);
  // Little is moving: no input for a while, no fresh scene, no particles being emitted.
  bool Calm(double now, double lastInput) const;
};

// Opens a window and runs the game in it until it quits (see DesktopRunner::Run).
int RunDesktop(engine::Engine& engine, const DesktopOptions& options);

}  // namespace platform
