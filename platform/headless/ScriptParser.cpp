#include "platform/headless/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <system_error>

#include "engine/NumberText.h"

namespace platform {

namespace {

struct VerbInfo {
  std::string_view name;
  ScriptVerb verb;
  std::string_view usage;
};

constexpr VerbInfo kVerbs[] = {
    {"wait", ScriptVerb::Wait, "wait SECONDS"},
    {"frames", ScriptVerb::Frames, "frames COUNT"},
    {"down", ScriptVerb::Down, "down X Y"},
    {"move", ScriptVerb::Move, "move X Y"},
    {"up", ScriptVerb::Up, "up"},
    {"tap", ScriptVerb::Tap, "tap X Y"},
    {"down-object", ScriptVerb::DownObject, "down-object NAME"},
    {"tap-object", ScriptVerb::TapObject, "tap-object NAME"},
    {"key", ScriptVerb::Key, "key NAME"},
    {"key-down", ScriptVerb::KeyDown, "key-down NAME"},
    {"key-up", ScriptVerb::KeyUp, "key-up NAME"},
    {"button", ScriptVerb::Button, "button NAME"},
    {"tilt", ScriptVerb::Tilt, "tilt X Y Z"},
    {"type", ScriptVerb::Type, "type TEXT"},
    {"type-quoted", ScriptVerb::TypeQuoted, "type-quoted \"TEXT\""},
    {"send", ScriptVerb::Send, "send OBJECT MESSAGE [ARG]"},
    {"call", ScriptVerb::Call, "call CLASS.METHOD [ARG]"},
    {"set-pref", ScriptVerb::SetPref, "set-pref KEY int|float|string VALUE"},
    {"delete-pref", ScriptVerb::DeletePref, "delete-pref KEY"},
    {"save", ScriptVerb::Save, "save"},
    {"quit", ScriptVerb::Quit, "quit"},
    {"kill", ScriptVerb::Kill, "kill"},
    {"objects", ScriptVerb::Objects, "objects"},
    {"turn", ScriptVerb::Turn, "turn"},
    {"load-scene", ScriptVerb::LoadScene, "load-scene NAME"},
    {"screenshot", ScriptVerb::Screenshot, "screenshot PATH"},
    {"expect-scene", ScriptVerb::ExpectScene, "expect-scene NAME"},
    {"expect-pref", ScriptVerb::ExpectPref, "expect-pref KEY VALUE"},
    {"expect-no-pref", ScriptVerb::ExpectNoPref, "expect-no-pref KEY"},
    {"expect-log", ScriptVerb::ExpectLog, "expect-log TEXT"},
    {"expect-error", ScriptVerb::ExpectError, "expect-error TEXT"},
    {"expect-field", ScriptVerb::ExpectField, "expect-field NAME.FIELD VALUE"},
    {"expect-text", ScriptVerb::ExpectText, "expect-text TEXT"},
    {"expect-no-text", ScriptVerb::ExpectNoText, "expect-no-text TEXT"},
    {"expect-translated", ScriptVerb::ExpectTranslated, "expect-translated"},
};

const VerbInfo* FindVerb(std::string_view name) {
  for (const VerbInfo& v : kVerbs) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

const VerbInfo& InfoOf(ScriptVerb verb) {
  for (const VerbInfo& v : kVerbs) {
    if (v.verb == verb) return v;
  }
  return kVerbs[0];  // every verb is in the table; this is never reached
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads the arguments of one line, left to right. The first problem found is kept in
// `error` and every later read fails.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  // The next word, unquoted; nothing at the end of the line or at a comment.
  std::optional<std::string> NextWord() {
    if (!error.empty()) return std::nullopt;
    SkipSpaces();
    if (pos_ >= line_.size() || line_[pos_] == '#') return std::nullopt;
    if (line_[pos_] == '"') return QuotedWord();
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !IsSpace(line_[pos_])) ++pos_;
    return std::string(line_.substr(start, pos_ - start));
  }

  bool AtEnd() {
    SkipSpaces();
    return pos_ >= line_.size() || line_[pos_] == '#';
  }

  bool Word(std::string& out, std::string_view what) {
    std::optional<std::string> word = NextWord();
    if (!word) return Fail("missing " + std::string(what));
    out = std::move(*word);
    return true;
  }

  bool OptionalWord(std::optional<std::string>& out) {
    out = NextWord();
    return error.empty();
  }

  bool Number(double& out, std::string_view what) {
    std::string word;
    if (!Word(word, what)) return false;
    double value = 0.0;
    if (!engine::ReadNumber(word, value) || !std::isfinite(value)) {
      return Fail(std::string(what) + " must be a number, not \"" + word + "\"");
    }
    out = value;
    return true;
  }

  bool Float(float& out, std::string_view what) {
    double value = 0.0;
    if (!Number(value, what)) return false;
    if (std::fabs(value) > std::numeric_limits<float>::max()) return Fail(std::string(what) + " is too large");
    out = static_cast<float>(value);
    return true;
  }

  // The rest of the line exactly as written, without the spaces around it.
  bool Text(std::string& out, std::string_view what, bool mayBeEmpty) {
    if (!error.empty()) return false;
    SkipSpaces();
    std::size_t end = line_.size();
    while (end > pos_ && IsSpace(line_[end - 1])) --end;
    out = std::string(line_.substr(pos_, end - pos_));
    pos_ = line_.size();
    if (out.empty() && !mayBeEmpty) return Fail("missing " + std::string(what));
    return true;
  }

  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  std::string error;

 private:
  void SkipSpaces() {
    while (pos_ < line_.size() && IsSpace(line_[pos_])) ++pos_;
  }

  std::optional<std::string> QuotedWord() {
    std::string word;
    ++pos_;  // the opening quote
    while (pos_ < line_.size()) {
      const char c = line_[pos_++];
      if (c == '"') {
        if (pos_ < line_.size() && !IsSpace(line_[pos_])) {
          Fail("a quoted word must end at a space");
          return std::nullopt;
        }
        return word;
      }
      if (c == '\\' && pos_ < line_.size() && (line_[pos_] == '"' || line_[pos_] == '\\')) {
        word += line_[pos_++];
      } else {
        word += c;
      }
    }
    Fail("a quote is not closed");
    return std::nullopt;
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

bool ReadPosition(LineReader& in, ScriptCommand& c) {
  return in.Float(c.vector.x, "X") && in.Float(c.vector.y, "Y");
}

bool ReadKey(LineReader& in, ScriptCommand& c) {
  if (!in.Word(c.name, "NAME")) return false;
  std::optional<engine::Key> key = engine::KeyFromName(c.name);
  if (!key) return in.Fail("unknown key \"" + c.name + "\"");
  c.key = *key;
  return true;
}

bool ReadPrefValue(LineReader& in, ScriptCommand& c) {
  std::string type;
  if (!in.Word(c.name, "KEY") || !in.Word(type, "type")) return false;
  if (type == "string") {
    std::string value;
    if (!in.Text(value, "VALUE", true)) return false;
    c.prefValue = std::move(value);
    return true;
  }
  std::string word;
  if (type == "int") {
    if (!in.Word(word, "VALUE")) return false;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
      return in.Fail("\"" + word + "\" is not a 32-bit int");
    }
    c.prefValue = value;
    return true;
  }
  if (type == "float") {
    if (!in.Word(word, "VALUE")) return false;
    float value = 0.0f;
    if (!engine::ReadNumber(word, value) || !std::isfinite(value)) {
      return in.Fail("\"" + word + "\" is not a float");
    }
    c.prefValue = value;
    return true;
  }
  return in.Fail("the type must be int, float or string, not \"" + type + "\"");
}

bool ReadCall(LineReader& in, ScriptCommand& c) {
  std::string target;
  if (!in.Word(target, "CLASS.METHOD")) return false;
  const std::size_t dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
    return in.Fail("\"" + target + "\" is not CLASS.METHOD");
  }
  c.name = target.substr(0, dot);
  c.member = target.substr(dot + 1);
  return in.OptionalWord(c.argument);
}

bool ReadFieldCheck(LineReader& in, ScriptCommand& c) {
  if (!in.Word(c.name, "NAME.FIELD")) return false;
  // Which dot splits the name from the field is settled against the live objects.
  const std::size_t dot = c.name.find('.');
  if (dot == std::string::npos || dot == 0 || c.name.back() == '.') {
    return in.Fail("\"" + c.name + "\" is not NAME.FIELD");
  }
  return in.Text(c.text, "VALUE", true);
}

bool ReadArguments(LineReader& in, ScriptCommand& c) {
  switch (c.verb) {
    case ScriptVerb::Wait:
      if (!in.Number(c.seconds, "SECONDS")) return false;
      if (c.seconds < 0.0) return in.Fail("SECONDS cannot be negative");
      return true;
    case ScriptVerb::Frames: {
      std::string word;
      if (!in.Word(word, "COUNT")) return false;
      auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), c.frames);
      if (ec != std::errc() || end != word.data() + word.size() || c.frames < 0) {
        return in.Fail("COUNT must be a whole number of frames, not \"" + word + "\"");
      }
      return true;
    }
    case ScriptVerb::Down:
    case ScriptVerb::Move:
    case ScriptVerb::Tap:
      return ReadPosition(in, c);
    case ScriptVerb::Up:
    case ScriptVerb::Save:
    case ScriptVerb::Quit:
    case ScriptVerb::Kill:
    case ScriptVerb::Objects:
    case ScriptVerb::Turn:
    case ScriptVerb::ExpectTranslated:
      return true;
    case ScriptVerb::DownObject:
    case ScriptVerb::TapObject:
      return in.Text(c.name, "NAME", false);
    case ScriptVerb::Key:
    case ScriptVerb::KeyDown:
    case ScriptVerb::KeyUp:
      return ReadKey(in, c);
    case ScriptVerb::Button:
    case ScriptVerb::LoadScene:
    case ScriptVerb::ExpectScene:
      return in.Word(c.name, "NAME");
    case ScriptVerb::DeletePref:
    case ScriptVerb::ExpectNoPref:
      return in.Word(c.name, "KEY");
    case ScriptVerb::Screenshot:
      return in.Word(c.name, "PATH");
    case ScriptVerb::Tilt:
      return in.Float(c.vector.x, "X") && in.Float(c.vector.y, "Y") && in.Float(c.vector.z, "Z");
    case ScriptVerb::Type:
      return in.Text(c.text, "TEXT", false);
    case ScriptVerb::TypeQuoted:
      // One word, so the text may begin or end with spaces (a recorded space bar).
      return in.Word(c.text, "\"TEXT\"");
    case ScriptVerb::Send:
      return in.Word(c.name, "OBJECT") && in.Word(c.member, "MESSAGE") && in.OptionalWord(c.argument);
    case ScriptVerb::Call:
      return ReadCall(in, c);
    case ScriptVerb::SetPref:
      return ReadPrefValue(in, c);
    case ScriptVerb::ExpectPref:
      return in.Word(c.name, "KEY") && in.Text(c.text, "VALUE", true);
    case ScriptVerb::ExpectLog:
    case ScriptVerb::ExpectError:
    case ScriptVerb::ExpectText:
    case ScriptVerb::ExpectNoText:
      return in.Text(c.text, "TEXT", false);
    case ScriptVerb::ExpectField:
      return ReadFieldCheck(in, c);
  }
  return in.Fail("unhandled command");
}

}  // namespace

std::string_view VerbName(ScriptVerb verb) { return InfoOf(verb).name; }

void ReportErrors(const Script& script, std::string_view name, std::ostream& out) {
  for (const ScriptError& e : script.errors) out << name << ":" << e.line << ": " << e.message << "\n";
}

ScriptLine ParseScriptLine(std::string_view line, int lineNumber) {
  ScriptLine result;
  LineReader in(line);
  std::optional<std::string> word = in.NextWord();
  if (!word) {
    result.error = in.error;  // empty for a blank line or a comment
    return result;
  }
  const VerbInfo* info = FindVerb(*word);
  if (!info) {
    result.error = "unknown command \"" + *word + "\"";
    return result;
  }
  ScriptCommand command;
  command.verb = info->verb;
  command.line = lineNumber;
  if (ReadArguments(in, command) && !in.AtEnd()) in.Fail("too many arguments");
  if (!in.error.empty()) {
    result.error = in.error + " (usage: " + std::string(info->usage) + ")";
    return result;
  }
  result.command = std::move(command);
  return result;
}

Script ParseScript(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Script script;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    ScriptLine parsed = ParseScriptLine(line, lineNumber);
    if (parsed.command) {
      script.commands.push_back(std::move(*parsed.command));
    } else if (!parsed.error.empty()) {
      script.errors.push_back({lineNumber, std::move(parsed.error)});
    }
  }
  return script;
}

}  // namespace platform
