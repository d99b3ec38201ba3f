#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // Limits of a scripted run, so a bad script ends with a clear error instead of running
  // (or reading) without end: the script's size, and the frames a whole run may step
  // (about 9 hours of game time at 60 frames a second).
  static constexpr std::size_t kMaxScriptBytes = 1 << 20;
  static constexpr long long kMaxRunFrames = 2'000'000;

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
  // A script with bad lines runs nothing: every bad line is reported. An error line in the
  // game's log is a failure too unless an expect-error takes it before the next command
  // that runs frames (or before the end of the script).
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
  // The end-of-script check for error lines no expect-error took; false (reported) if any.
  bool EndWithoutUnexpectedErrors(std::string_view name, int lastLine, std::ostream& errors);
  Result Press(glm::vec2 point, bool thenRelease);
  Result PressObject(const std::string& name, bool thenRelease);
  std::optional<glm::vec2> ScreenPointOf(const std::string& name, std::string& problem) const;
  Result SendTo(const ScriptCommand& command);
  Result CallOn(const ScriptCommand& command);
  Result LoadScene(const std::string& name);
  Result TooLong(double frames) const;
  Result ExpectPref(const ScriptCommand& command) const;
  Result ExpectLog(const std::string& text);
  Result ExpectError(const std::string& text);
  // Moves the log's new error lines into `unexpectedErrors_`.
  void CollectErrors();
  // A failure naming every error line no expect-error has taken; Ok when there is none.
  Result UnexpectedErrors(std::string_view when);
  Result ExpectField(const ScriptCommand& command) const;
  Result ExpectText(const std::string& text, bool present) const;
  // Logs the scene's active objects by name, each with its behaviours: what tap-object,
  // send and expect-field can name.
  void ListObjects() const;
  // The phone turned a quarter: on its side when upright, upright again when on its side. The
  // notch goes with the phone's top (to the left when on its side).
  void Turn();
  // Every text drawn since the language was chosen is one the translation table covers.
  Result ExpectTranslated() const;

  engine::Engine& engine_;
  HeadlessSettings settings_;
  long long framesRun_ = 0;
  // expect-log looks forward from here: the line after the one the last check matched.
  std::size_t logMark_ = 0;
  // Error lines are collected from here on; the ones no expect-error has taken yet.
  std::size_t errorMark_ = 0;
  std::vector<std::string> unexpectedErrors_;
};

}  // namespace platform
