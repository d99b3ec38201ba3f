#pragma once

#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/PrefStore.h"

namespace platform {

// What one line of a play script asks for: input for the frame loop, a direct call into
// the game, a change to the store, or a check of what the game shows and keeps.
enum class ScriptVerb {
  Wait, Frames,
  Down, Move, Up, Tap, DownObject, TapObject,
  Key, KeyDown, KeyUp, Button, Tilt, Type, TypeQuoted,
  Send, Call,
  SetPref, DeletePref, Save, Quit, Kill, Objects, Turn, ExpectTranslated, LoadScene, Screenshot,
  ExpectScene, ExpectPref, ExpectNoPref, ExpectLog, ExpectError, ExpectField, ExpectText, ExpectNoText,
};

// One parsed line. Only the members its verb uses are set.
struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::Frames;
  int line = 0;                          // 1-based line in the script
  std::string name;                      // object, class, button, scene, pref key, field path or file
  std::string member;                    // message or method
  std::optional<std::string> argument;   // the message's argument, as written
  std::string text;                      // typed text, expected value or expected text
  glm::vec3 vector{0.0f};                // pointer position (x, y) or acceleration
  double seconds = 0.0;                  // wait
  long long frames = 0;                  // frames
  engine::Key key = engine::Key::Escape;
  engine::PrefValue prefValue;           // set-pref
};

}  // namespace platform
