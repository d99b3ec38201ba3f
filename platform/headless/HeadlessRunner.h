#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/headless/ScriptCommand.h"
#include "platform/headless/ScriptParser.h"

namespace platform {

// How a scripted run steps the game.
struct HeadlessSettings {
  float frameTime = 1.0f / 60.0f;  // seconds of every frame, real and game time alike
  double startUtc = 0.0;           // the wall clock (UTC seconds) before the first frame
  // Runs one frame of the given length; empty: engine.Frame alone (no window). A window
  // puts its own step here, so the same script also draws.
  std::function<void(float)> frame;
  // Saves a picture of the next frame drawn; empty: this run draws nothing.
  std::function<void(const std::string& path)> screenshot;
};

// The frame loop with no window: a fixed frame time, a wall clock that moves only with the
// frames (so a run is a pure function of its seed, its script and its start time), and the
// input and checks of a play script.
class HeadlessRunner {
 public:
  HeadlessRunner(engine::Engine& engine, HeadlessSettings settings);
  // Leaves the engine a clock that stands still where this runner left it.
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  enum class Outcome { Continue, Quit, Failed };
  struct Result {
    Outcome outcome = Outcome::Continue;
    std::string message;  // for Failed: what was expected and what was found
  };

  // Runs one command. Input commands run one frame with that input (two for a tap, a key
  // or a button: a press frame, then a release frame); calls, store edits and checks run none.
  Result Run(const ScriptCommand& command);

  // Runs commands until the end, a quit or the first failure, which goes to `errors` as
  // "NAME:LINE: command: what was expected, what was found". True when nothing failed.
  // A script with bad lines runs nothing: every bad line is reported.
  bool RunScript(const Script& script, std::string_view scriptName, std::ostream& errors);
  // The same for commands read one line at a time (standard input).
  bool RunStream(std::istream& in, std::string_view name, std::ostream& errors);

  // Runs whole frames; stops early once the game asks to quit.
  void Step(long long frames = 1);
  long long FramesRun() const { return framesRun_; }
  float FrameTime() const { return settings_.frameTime; }
  // The wall clock as the frames have moved it, before the engine's clock offset.
  double ClockUtc() const;

 private:
  // Runs one command of a script; false when the run is over (quit, or failure reported).
  bool RunOne(const ScriptCommand& command, std::string_view name, std::ostream& errors,
              bool& passed);
  Result Press(glm::vec2 point, bool thenRelease);
  Result PressObject(const std::string& name, bool thenRelease);
  std::optional<glm::vec2> ScreenPointOf(const std::string& name, std::string& problem) const;
  Result SendTo(const ScriptCommand& command);
  Result CallOn(const ScriptCommand& command);
  Result LoadScene(const std::string& name);
  Result ExpectPref(const ScriptCommand& command) const;
  Result ExpectLog(const std::string& text);
  Result ExpectField(const ScriptCommand& command) const;
  Result ExpectText(const std::string& text, bool present) const;

  engine::Engine& engine_;
  HeadlessSettings settings_;
  long long framesRun_ = 0;
  // expect-log looks forward from here: the line after the one the last check matched.
  std::size_t logMark_ = 0;
};

}  // namespace platform
