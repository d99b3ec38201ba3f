#include "platform/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <iomanip>
#include <istream>
#include <sstream>
#include <ostream>
#include <variant>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UiWidgets.h"
#include "platform/headless/ValueMatch.h"

namespace platform {

namespace {

using Outcome = HeadlessRunner::Outcome;
using Result = HeadlessRunner::Result;

Result Ok() { return {}; }
Result Fail(std::string message) { return {Outcome::Failed, std::move(message)}; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Up to `most` items as "a", "b", "c", for showing what was there instead.
template <class Items, class Text>
std::string List(const Items& items, Text text, std::size_t most = 12) {
  std::string out;
  std::size_t n = 0;
  for (const auto& item : items) {
    if (n == most) {
      out += ", ...";
      break;
    }
    if (n++ > 0) out += ", ";
    out += text(item);
  }
  return out.empty() ? std::string("nothing") : out;
}

void AppendFieldNames(const engine::Behaviour& behaviour, std::string& names) {
  if (!behaviour.Fields()) return;
  for (std::string_view n : behaviour.Fields()->Names()) names += (names.empty() ? "" : ", ") + std::string(n);
}

// The readable fields, for saying what a check could have asked for.
std::string FieldNames(const engine::Behaviour& behaviour) {
  std::string names;
  AppendFieldNames(behaviour, names);
  return names.empty() ? std::string("none") : names;
}

std::string FieldNames(const engine::GameObject& object) {
  std::string names;
  for (const auto* b : object.GetComponents<engine::Behaviour>()) AppendFieldNames(*b, names);
  return names.empty() ? std::string("none") : names;
}

}  // namespace

HeadlessRunner::HeadlessRunner(engine::Engine& engine, HeadlessSettings settings)
    : engine_(engine), settings_(settings) {
  engine_.SetClockSource([this] { return ClockUtc(); });
}

HeadlessRunner::~HeadlessRunner() {
  engine_.SetClockSource([now = ClockUtc()] { return now; });
}

double HeadlessRunner::ClockUtc() const {
  // Counted from the frames rather than summed, so long runs do not drift.
  return settings_.startUtc + static_cast<double>(framesRun_) * static_cast<double>(settings_.frameTime);
}

void HeadlessRunner::Step(long long frames) {
  for (long long i = 0; i < frames && !engine_.QuitRequested(); ++i) {
    if (settings_.frame) {
      settings_.frame(settings_.frameTime);
    } else {
      engine_.Frame(settings_.frameTime);
    }
    ++framesRun_;
  }
}

namespace {
// Whether the command runs frames: error lines must be expected before one of these runs.
bool RunsFrames(ScriptVerb verb) {
  switch (verb) {
    case ScriptVerb::Send:
    case ScriptVerb::Call:
    case ScriptVerb::SetPref:
    case ScriptVerb::DeletePref:
    case ScriptVerb::Save:
    case ScriptVerb::Quit:
    case ScriptVerb::Kill:
    case ScriptVerb::Objects:
    case ScriptVerb::ExpectTranslated:
    case ScriptVerb::ExpectScene:
    case ScriptVerb::ExpectPref:
    case ScriptVerb::ExpectNoPref:
    case ScriptVerb::ExpectLog:
    case ScriptVerb::ExpectError:
    case ScriptVerb::ExpectField:
    case ScriptVerb::ExpectText:
    case ScriptVerb::ExpectNoText:
      return false;
    default:
      return true;
  }
}
}  // namespace

void HeadlessRunner::CollectErrors() {
  const auto& lines = engine_.log().Lines();
  if (errorMark_ > lines.size()) errorMark_ = 0;  // the log was cleared
  for (; errorMark_ < lines.size(); ++errorMark_) {
    if (lines[errorMark_].level == engine::Log::Level::Error) unexpectedErrors_.push_back(lines[errorMark_].text);
  }
}

Result HeadlessRunner::UnexpectedErrors(std::string_view when) {
  CollectErrors();
  if (unexpectedErrors_.empty()) return Ok();
  std::string shown;
  for (const std::string& line : unexpectedErrors_) shown += "\n  error: " + line;
  unexpectedErrors_.clear();  // said once
  return Fail("the game logged an error line that no expect-error took " + std::string(when) + ":" + shown);
}

bool HeadlessRunner::RunOne(const ScriptCommand& command, std::string_view name, std::ostream& errors,
                            bool& passed) {
  const std::string where = std::string(name) + ":" + std::to_string(command.line) + ": ";
  if (RunsFrames(command.verb)) {
    if (const Result r = UnexpectedErrors("before this command"); r.outcome == Outcome::Failed) {
      errors << where << VerbName(command.verb) << ": " << r.message << "\n";
      passed = false;
      return false;
    }
  }
  if (engine_.QuitRequested()) {
    // Whatever the script still wanted would silently not happen, checks included.
    if (!engine_.Fault().empty()) {
      errors << where << "the game stopped on an error after frame " << framesRun_ << " (" << engine_.Fault()
             << "), so \"" << VerbName(command.verb) << "\" and the rest of the script cannot run\n";
    } else {
      errors << where << "the game quit after frame " << framesRun_ << ", so \"" << VerbName(command.verb)
             << "\" and the rest of the script cannot run\n";
    }
    passed = false;
    return false;
  }
  const Result result = Run(command);
  if (result.outcome == Outcome::Failed) {
    errors << where << VerbName(command.verb) << ": " << result.message << "\n";
    passed = false;
    return false;
  }
  return result.outcome == Outcome::Continue;
}

bool HeadlessRunner::RunScript(const Script& script, std::string_view scriptName, std::ostream& errors) {
  if (!script.errors.empty()) {
    ReportErrors(script, scriptName, errors);
    return false;
  }
  bool passed = true;
  int lastLine = 0;
  for (const ScriptCommand& command : script.commands) {
    lastLine = command.line;
    if (!RunOne(command, scriptName, errors, passed)) break;
  }
  if (passed) passed = EndWithoutUnexpectedErrors(scriptName, lastLine, errors);
  return passed;
}

bool HeadlessRunner::EndWithoutUnexpectedErrors(std::string_view name, int lastLine, std::ostream& errors) {
  const Result r = UnexpectedErrors("by the end of the script");
  if (r.outcome != Outcome::Failed) return true;
  errors << name << ":" << lastLine << ": " << r.message << "\n";
  return false;
}

bool HeadlessRunner::RunStream(std::istream& in, std::string_view name, std::ostream& errors) {
  bool passed = true;
  int lastLine = 0;
  std::string line;
  std::size_t bytes = 0;
  // Read by hand rather than with getline: an endless stream without newlines must stop.
  const auto nextLine = [&]() {
    line.clear();
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
      if (++bytes > kMaxScriptBytes) return false;
      if (c == '\n') return true;
      line += static_cast<char>(c);
    }
    return !line.empty();
  };
  for (int number = 1;; ++number) {
    if (!nextLine()) {
      if (bytes <= kMaxScriptBytes) break;
      errors << name << ":" << number << ": the script is longer than " << kMaxScriptBytes
             << " bytes, the most a script may be\n";
      return false;
    }
    ScriptLine parsed = ParseScriptLine(line, number);
    if (!parsed.error.empty()) {
      errors << name << ":" << number << ": " << parsed.error << "\n";
      return false;
    }
    lastLine = number;
    if (parsed.command && !RunOne(*parsed.command, name, errors, passed)) break;
  }
  if (passed) passed = EndWithoutUnexpectedErrors(name, lastLine, errors);
  return passed;
}

Result HeadlessRunner::Press(glm::vec2 point, bool thenRelease) {
  engine::Input& input = engine_.input();
  if (input.PointerHeld()) return Fail("the pointer is already down (use move or up)");
  input.PressPointer(point);
  Step();
  if (thenRelease) {
    input.ReleasePointer();
    Step();
  }
  return Ok();
}

std::optional<glm::vec2> HeadlessRunner::ScreenPointOf(const std::string& name, std::string& problem) const {
  const engine::GameObject* object = engine_.Find(name);
  if (!object) {
    problem = "no active object named " + Quoted(name);
    return std::nullopt;
  }
  glm::vec2 point(0.0f);
  if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
    point = rect->Rect().Center();
  } else if (const engine::Camera* camera = engine_.MainCamera()) {
    const glm::vec3 screen = camera->WorldToScreenPoint(object->transform().Position());
    if (screen.z <= 0.0f) {
      problem = Quoted(name) + " is behind the main camera";
      return std::nullopt;
    }
    point = {screen.x, screen.y};
  } else {
    problem = Quoted(name) + " is not a UI element and there is no main camera to find it on the screen";
    return std::nullopt;
  }
  const engine::Input& input = engine_.input();
  if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(input.ScreenWidth()) ||
      point.y > static_cast<float>(input.ScreenHeight())) {
    problem = Quoted(name) + " is off the screen, at " + engine::ToText(point);
    return std::nullopt;
  }
  return point;
}

Result HeadlessRunner::PressObject(const std::string& name, bool thenRelease) {
  std::string problem;
  const std::optional<glm::vec2> point = ScreenPointOf(name, problem);
  if (!point) return Fail(problem);
  return Press(*point, thenRelease);
}

Result HeadlessRunner::SendTo(const ScriptCommand& command) {
  if (!engine_.Find(command.name)) return Fail("no active object named " + Quoted(command.name));
  const engine::MessageArg arg =
      command.argument ? engine::MessageArg(*command.argument) : engine::MessageArg();
  if (!engine_.SendMessage(command.name, command.member, arg, true)) {
    return Fail(Quoted(command.name) + " did not take " + Quoted(command.member) + " (see the log)");
  }
  return Ok();
}

Result HeadlessRunner::CallOn(const ScriptCommand& command) {
  engine::Behaviour* target = engine_.FindBehaviour(command.name);
  if (!target) return Fail("no live behaviour of class " + Quoted(command.name));
  const engine::MessageArg arg =
      command.argument ? engine::MessageArg(*command.argument) : engine::MessageArg();
  if (!engine_.Invoke(*target, command.member, arg)) {
    return Fail(command.name + " did not take " + Quoted(command.member) + " (see the log)");
  }
  return Ok();
}

Result HeadlessRunner::LoadScene(const std::string& name) {
  const engine::SceneRegistry& scenes = engine_.scenes();
  if (!scenes.IndexOf(name)) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes.Count(); ++i) names.push_back(scenes.NameAt(i));
    return Fail("no scene named " + Quoted(name) + " in the scene order (" +
                List(names, [](const std::string& n) { return n; }, 100) + ")");
  }
  engine_.LoadScene(name);
  Step();
  return Ok();
}

Result HeadlessRunner::ExpectPref(const ScriptCommand& command) const {
  const engine::PrefValue* stored = engine_.prefs().Find(command.name);
  const std::string expected = command.name + " = " + Quoted(command.text);
  if (!stored) return Fail("expected " + expected + ", found no such key");
  const std::string found = engine::PrefValueText(*stored);
  bool match = found == command.text;
  if (const float* f = std::get_if<float>(stored); f && !match) {
    const auto numbers = ReadNumbers(command.text);
    match = numbers && numbers->size() == 1 && NumbersClose(numbers->front(), *f);
  }
  if (match) return Ok();
  return Fail("expected " + expected + ", found " + Quoted(found) + " (" +
              std::string(engine::PrefTypeName(*stored)) + ")");
}

Result HeadlessRunner::ExpectLog(const std::string& text) {
  const auto& lines = engine_.log().Lines();
  if (logMark_ > lines.size()) logMark_ = lines.size();  // the log was cleared
  for (std::size_t i = logMark_; i < lines.size(); ++i) {
    if (lines[i].text.find(text) != std::string::npos) {
      logMark_ = i + 1;
      return Ok();
    }
  }
  constexpr std::size_t kShown = 10;
  const std::size_t from = lines.size() - std::min(lines.size() - logMark_, kShown);
  std::string shown;
  for (std::size_t i = from; i < lines.size(); ++i) shown += "\n  " + lines[i].text;
  return Fail("expected a log line containing " + Quoted(text) +
              (logMark_ == 0 ? std::string() : " after the line the last expect-log matched") +
              (shown.empty() ? std::string(", found no new lines") : ", found (last lines):" + shown));
}

Result HeadlessRunner::ExpectError(const std::string& text) {
  CollectErrors();
  const auto match = std::find_if(unexpectedErrors_.begin(), unexpectedErrors_.end(),
                                  [&](const std::string& line) { return line.find(text) != std::string::npos; });
  if (match != unexpectedErrors_.end()) {
    unexpectedErrors_.erase(match);
    return Ok();
  }
  std::string shown;
  for (const std::string& line : unexpectedErrors_) shown += "\n  error: " + line;
  return Fail("expected an error line containing " + Quoted(text) +
              (shown.empty() ? std::string(", found none that no earlier expect-error took")
                             : ", found only:" + shown));
}

Result HeadlessRunner::ExpectField(const ScriptCommand& command) const {
  const std::string& path = command.name;
  std::string problem;
  // Object names may hold dots too: try every split, leftmost first.
  for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1)) {
    const std::string owner = path.substr(0, dot);
    const std::string field = path.substr(dot + 1);
    if (owner.empty() || field.empty()) continue;
    std::optional<std::string> value;
    std::string source;
    const engine::GameObject* object = engine_.Find(owner);
    if (!object) object = engine_.FindIncludingInactive(owner);
    if (object) {
      for (const auto* b : object->GetComponents<engine::Behaviour>()) {
        if (b->Fields() && (value = b->Fields()->Read(*b, field))) {
          source = std::string(b->ClassName()) + " on " + Quoted(owner);
          break;
        }
      }
      if (!value && problem.empty()) {
        problem = "object " + Quoted(owner) + " has no field " + Quoted(field) + " (its fields: " +
                  FieldNames(*object) + ")";
      }
    } else if (const engine::Behaviour* b = engine_.FindBehaviour(owner)) {
      if (b->Fields()) value = b->Fields()->Read(*b, field);
      source = owner + " on " + Quoted(b->gameObject().Name());
      if (!value && problem.empty()) {
        problem = owner + " has no field " + Quoted(field) + " (its fields: " + FieldNames(*b) + ")";
      }
    }
    if (!value) continue;
    if (ValuesMatch(command.text, *value)) return Ok();
    return Fail("expected " + path + " = " + Quoted(command.text) + ", found " + Quoted(*value) + " (" +
                source + ")");
  }
  if (problem.empty()) {
    problem = "no object or live behaviour class named " + Quoted(path.substr(0, path.find('.')));
  }
  return Fail(problem);
}

Result HeadlessRunner::ExpectText(const std::string& text, bool present) const {
  const std::vector<std::string>& drawn = engine_.DrawnTexts();
  const bool found = std::any_of(drawn.begin(), drawn.end(),
                                 [&](const std::string& t) { return t.find(text) != std::string::npos; });
  if (found == present) return Ok();
  const std::string shown = List(drawn, [](const std::string& t) { return Quoted(t); });
  if (present) {
    return Fail("expected a drawn text containing " + Quoted(text) + ", found " + shown +
                (framesRun_ == 0 ? " (no frame has run yet)" : ""));
  }
  return Fail("expected no drawn text containing " + Quoted(text) + ", found " + shown);
}

Result HeadlessRunner::TooLong(double frames) const {
  std::ostringstream text;
  text << "the run would last " << std::fixed << std::setprecision(0) << frames << " more frames after " << framesRun_
       << "; a scripted run may step at most " << kMaxRunFrames << " frames";
  return Fail(text.str());
}

Result HeadlessRunner::Run(const ScriptCommand& c) {
  engine::Input& input = engine_.input();
  switch (c.verb) {
    case ScriptVerb::Wait: {
      const double frames = std::ceil(c.seconds / static_cast<double>(settings_.frameTime) - 1e-6);
      if (!(frames <= static_cast<double>(kMaxRunFrames - framesRun_))) return TooLong(frames);
      Step(static_cast<long long>(std::max(frames, 0.0)));
      return Ok();
    }
    case ScriptVerb::Frames:
      if (c.frames > kMaxRunFrames - framesRun_) return TooLong(static_cast<double>(c.frames));
      Step(c.frames);
      return Ok();
    case ScriptVerb::Down:
      return Press({c.vector.x, c.vector.y}, false);
    case ScriptVerb::Tap:
      return Press({c.vector.x, c.vector.y}, true);
    case ScriptVerb::Move:
      input.MovePointer({c.vector.x, c.vector.y});
      Step();
      return Ok();
    case ScriptVerb::Up:
      if (!input.PointerHeld()) return Fail("the pointer is not down");
      input.ReleasePointer();
      Step();
      return Ok();
    case ScriptVerb::DownObject:
      return PressObject(c.name, false);
    case ScriptVerb::TapObject:
      return PressObject(c.name, true);
    case ScriptVerb::Key:
    case ScriptVerb::KeyDown:
      if (input.KeyHeld(c.key)) return Fail("the key " + c.name + " is already down");
      input.PressKey(c.key);
      Step();
      if (c.verb == ScriptVerb::Key) {
        input.ReleaseKey(c.key);
        Step();
      }
      return Ok();
    case ScriptVerb::KeyUp:
      if (!input.KeyHeld(c.key)) return Fail("the key " + c.name + " is not down");
      input.ReleaseKey(c.key);
      Step();
      return Ok();
    case ScriptVerb::Button:
      input.PressButton(c.name);
      Step();
      input.ReleaseButton(c.name);
      Step();
      return Ok();
    case ScriptVerb::Tilt:
      input.SetAcceleration(c.vector);
      Step();
      return Ok();
    case ScriptVerb::Type:
    case ScriptVerb::TypeQuoted:
      if (!engine_.eventSystem().Focused()) {
        // Nothing has the focus: the text goes to the scene's only text field, if it has one.
        const std::vector<engine::InputField*> fields = engine_.FindAll<engine::InputField>();
        if (fields.size() > 1) {
          return Fail("no text field has the focus and the scene has " + std::to_string(fields.size()) +
                      " of them; tap one first");
        }
        if (fields.size() == 1) engine_.eventSystem().Focus(&fields.front()->gameObject());
      }
      input.AddTypedText(c.text);
      Step();
      return Ok();
    case ScriptVerb::Send:
      return SendTo(c);
    case ScriptVerb::Call:
      return CallOn(c);
    case ScriptVerb::SetPref:
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
              engine_.prefs().SetInt(c.name, v);
            } else if constexpr (std::is_same_v<T, float>) {
              engine_.prefs().SetFloat(c.name, v);
            } else {
              engine_.prefs().SetString(c.name, v);
            }
          },
          c.prefValue);
      return Ok();
    case ScriptVerb::DeletePref:
      engine_.prefs().DeleteKey(c.name);
      return Ok();
    case ScriptVerb::Save:
      if (!engine_.prefs().Save()) return Fail("the store could not be saved (see the log)");
      return Ok();
    case ScriptVerb::Quit:
      return {Outcome::Quit, {}};
    case ScriptVerb::Objects:
      ListObjects();
      return Ok();
    case ScriptVerb::Turn:
      Turn();
      Step();
      return Ok();
    case ScriptVerb::ExpectTranslated:
      return ExpectTranslated();
    case ScriptVerb::Kill:
      // A crash or a killed tab at exactly this point: nothing after it runs, no clean quit
      // saves. What the next start finds is what the game had made durable by itself.
#ifdef __EMSCRIPTEN__
      return Fail("kill: the page cannot be killed from a script");
#else
      std::raise(SIGKILL);
      return Fail("kill: the run was not stopped");
#endif
    case ScriptVerb::LoadScene:
      return LoadScene(c.name);
    case ScriptVerb::Screenshot:
      if (!settings_.screenshot) {
        engine_.log().Write("screenshot: no renderer in this run");
        return Ok();
      }
      // The picture is of the frame drawn next, with everything the script did so far.
      settings_.screenshot(c.name);
      Step();
      return Ok();
    case ScriptVerb::ExpectScene:
      if (engine_.CurrentScene() == c.name) return Ok();
      return Fail("expected " + Quoted(c.name) + ", found " + Quoted(engine_.CurrentScene()));
    case ScriptVerb::ExpectPref:
      return ExpectPref(c);
    case ScriptVerb::ExpectNoPref:
      if (const engine::PrefValue* stored = engine_.prefs().Find(c.name)) {
        return Fail("expected no key " + Quoted(c.name) + ", found " + Quoted(engine::PrefValueText(*stored)) +
                    " (" + std::string(engine::PrefTypeName(*stored)) + ")");
      }
      return Ok();
    case ScriptVerb::ExpectLog:
      return ExpectLog(c.text);
    case ScriptVerb::ExpectError:
      return ExpectError(c.text);
    case ScriptVerb::ExpectField:
      return ExpectField(c);
    case ScriptVerb::ExpectText:
      return ExpectText(c.text, true);
    case ScriptVerb::ExpectNoText:
      return ExpectText(c.text, false);
  }
  return Fail("unhandled command");
}

Result HeadlessRunner::ExpectTranslated() const {
  const engine::Translations& t = engine_.translations();
  if (t.Language().empty()) return Fail("expect-translated: no language has been chosen");
  if (t.Missing().empty()) return Ok();
  std::string missing;
  for (const std::string& text : t.Missing()) missing += (missing.empty() ? "" : ", ") + Quoted(text);
  return Fail("expected every drawn text in the translation table (" + t.Language() + "), missing " + missing);
}

void HeadlessRunner::Turn() {
  engine::Input& input = engine_.input();
  const engine::SafeInsets s = input.Safe();
  const bool upright = input.ScreenHeight() >= input.ScreenWidth();
  input.SetScreen(input.ScreenHeight(), input.ScreenWidth(), input.Dpi());
  input.FakeSafeInsets(upright ? engine::SafeInsets{s.top, s.right, s.bottom, s.left}
                               : engine::SafeInsets{s.bottom, s.left, s.top, s.right});
  engine_.log().Write("turn: the screen is " + std::to_string(input.ScreenWidth()) + "x" +
                      std::to_string(input.ScreenHeight()));
}

void HeadlessRunner::ListObjects() const {
  engine::Log& log = engine_.log();
  log.Write("objects in \"" + engine_.CurrentScene() + "\":");
  for (const engine::GameObject* o : engine_.Objects()) {
    if (o->Destroyed() || !o->ActiveInHierarchy() || o->Name().empty()) continue;
    std::string line = "  " + o->Name();
    std::string behaviours;
    for (const engine::Behaviour* b : o->GetComponents<engine::Behaviour>()) {
      behaviours += (behaviours.empty() ? "" : ", ") + std::string(b->ClassName());
    }
    if (!behaviours.empty()) line += " (" + behaviours + ")";
    log.Write(line);
  }
}

}  // namespace platform
