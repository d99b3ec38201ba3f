#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "platform/headless/ScriptCommand.h"

namespace platform {

// Turns what a player does in the window into a play script that replays headless.
//
// The window's input is staged: each input event is noted as the commands that reproduce
// it (`down`, `move`, `up`, `key-down`, `key-up`, `type`, `tilt`), and the frame loop applies
// at most one of them per frame through the script runner, so the live game sees exactly
// what the replay will see. Frames with nothing new become `frames N`.
//
//   PlayRecorder recorder;
//   recorder.WriteHeader(out, "--scene principal --seed 1 ...", prefs.All());
//   ... each input event: recorder.Note(before, after);
//   ... each frame: if (auto c = recorder.Next()) runner.Run(*c), recorder.Wrote(*c, out);
//                   else runner.Step(), recorder.Idle();
//   recorder.Finish(out);
class PlayRecorder {
 public:
  // The `#!` line with the flags the replay needs, then the store as it was at the start
  // (replayed into an empty data folder it is the same store).
  static void WriteHeader(std::ostream& out, const std::string& flags, const engine::PrefMap& store);

  // One input event, as the staged input was before and after it.
  void Note(const engine::Input& before, const engine::Input& after);
  // The next command to apply this frame, taken off the queue; nothing when the input has
  // not changed.
  std::optional<ScriptCommand> Next();
  bool Pending() const { return !queue_.empty(); }

  // A frame ran with a command from Next: writes the idle frames before it, then its line.
  void Wrote(const ScriptCommand& command, std::ostream& out);
  // A frame ran with no new input.
  void Idle() { ++idleFrames_; }
  // Writes the idle frames at the end, then the store as the run leaves it as checks, so
  // the replay says whether it came to the same values. A game that quit by itself ends
  // its replay there, so the checks are only written as comments then.
  void Finish(std::ostream& out, const engine::PrefMap& start, const engine::PrefMap& end, bool gameQuit);

  // The script line of an input command.
  static std::string LineOf(const ScriptCommand& command);

 private:
  void Queue(ScriptCommand command);
  void FlushIdle(std::ostream& out);

  std::deque<ScriptCommand> queue_;
  long long idleFrames_ = 0;
  glm::vec2 position_{0.0f};  // the pointer and the tilt as the queued commands leave them
  glm::vec3 tilt_{0.0f, 0.0f, -1.0f};
};

}  // namespace platform
