#include "app/RecordPlay.h"

#ifdef ZUDUVO_HAS_WINDOW

#include <chrono>
#include <thread>

#include "platform/headless/PlayRecorder.h"

namespace app {

void RecordPlay(engine::Engine& engine, platform::DesktopRunner& window, platform::HeadlessRunner& runner,
                std::ostream& out, const RecordSettings& settings) {
  using Clock = std::chrono::steady_clock;
  const engine::PrefMap start = engine.prefs().All();
  platform::PlayRecorder recorder;
  platform::PlayRecorder::WriteHeader(out, settings.flags, start);

  // The player's input lands here first; the recorder turns it into commands.
  engine::Input staged = engine.input();
  bool gameQuit = false;
  Clock::time_point due = Clock::now();
  for (;;) {
    if (settings.beforeFrame && !settings.beforeFrame(runner.FramesRun())) break;
    window.PollInto(staged, [&](const engine::Input& before, const engine::Input& after) {
      recorder.Note(before, after);
    });
    staged.ClearFrameEdges();
    if (engine.QuitRequested()) break;  // the window was closed
    // A resized window: the live game follows it (a replay keeps the size it started with).
    engine::Input& live = engine.input();
    if (staged.ScreenWidth() != live.ScreenWidth() || staged.ScreenHeight() != live.ScreenHeight()) {
      live.SetScreen(staged.ScreenWidth(), staged.ScreenHeight(), staged.Dpi());
    }

    if (std::optional<platform::ScriptCommand> command = recorder.Next()) {
      const platform::HeadlessRunner::Result result = runner.Run(*command);
      if (result.outcome == platform::HeadlessRunner::Outcome::Failed) {
        // The recorder keeps the pointer and the keys consistent, so this is our own fault.
        engine.log().Error("record: " + platform::PlayRecorder::LineOf(*command) + ": " + result.message);
      } else {
        recorder.Wrote(*command, out);
      }
    } else {
      runner.Step();
      recorder.Idle();
    }
    if (engine.QuitRequested()) {
      gameQuit = true;
      break;
    }
    if (settings.paced) {
      due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runner.FrameTime()));
      const Clock::time_point now = Clock::now();
      // A stall is not made up for with a burst of frames.
      if (due < now) due = now;
      std::this_thread::sleep_until(due);
    }
  }
  recorder.Finish(out, start, engine.prefs().All(), gameQuit);
}

}  // namespace app

#endif
