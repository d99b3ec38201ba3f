#pragma once

#ifdef ZUDUVO_HAS_WINDOW

#include <functional>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/DesktopRunner.h"

namespace app {

// How a recorded play runs.
struct RecordSettings {
  std::string flags;           // the replay's flags, for the script's `#!` line
  bool paced = true;           // frames at the runner's frame time in real time
  // Called before each frame's events are read, with the frames run so far; returning false
  // ends the play (tests push SDL events here).
  std::function<bool(long long frames)> beforeFrame;
};

// Plays in the window until it closes or the game quits, writing the play to `out` as a
// play script (see platform::PlayRecorder): the frames are `runner`'s fixed frames, each
// drawn by `window`, and the player's input reaches the game through the script's own
// commands, so a headless replay of the script sees the same frames. The script runner's
// frame must be the window's DrawFrame. Ends with the store's values as checks.
void RecordPlay(engine::Engine& engine, platform::DesktopRunner& window, platform::HeadlessRunner& runner,
                std::ostream& out, const RecordSettings& settings);

}  // namespace app

#endif
