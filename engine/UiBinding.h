#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Messages.h"

namespace engine {

class Behaviour;
class Engine;

// What a widget calls when it is used: a public operation of a behaviour, by name, with an
// optional int or string argument (resolved when it fires, so a destroyed target is simply
// skipped), or a plain function for engine-side wiring.
struct UiBinding {
  std::uint64_t objectId = 0;
  std::string className;
  std::string method;
  MessageArg arg;
  std::function<void()> function;

  static UiBinding To(const Behaviour& target, std::string method, MessageArg arg = {});
  static UiBinding Call(std::function<void()> fn);
};

// Fires every binding in order; a target that is gone is skipped with a log line.
void FireBindings(Engine& engine, const std::vector<UiBinding>& bindings);

}  // namespace engine
