#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/ScriptCommand.h"

namespace platform {

// What one line of a script holds: a command, nothing (blank or a comment), or an error.
struct ScriptLine {
  std::optional<ScriptCommand> command;
  std::string error;  // set when the line is not a valid command
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// A whole script: its commands in order, and every bad line found.
struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;
};

// Reads one line of the play-script language. Words are split at spaces and tabs; a word
// in double quotes may hold spaces and '#' (\" and \\ inside). A word starting with '#'
// starts a comment. Commands whose last argument is text (typed text, expected values and
// texts, object names for the pointer) take the rest of the line exactly as written,
// '#' included; only the spaces around it are dropped.
ScriptLine ParseScriptLine(std::string_view line, int lineNumber = 0);

// Reads a whole script (lines end with \n or \r\n; a leading UTF-8 byte-order mark is skipped).
Script ParseScript(std::string_view text);

// Writes each bad line of `script` as "NAME:LINE: what is wrong".
void ReportErrors(const Script& script, std::string_view name, std::ostream& out);

// The command word of a verb, as scripts spell it ("tap-object").
std::string_view VerbName(ScriptVerb verb);

}  // namespace platform
