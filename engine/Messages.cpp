#include "engine/Messages.h"

#include "engine/Math.h"

namespace engine {

std::string MessageArgText(const MessageArg& arg) {
  if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&arg)) return ToText(*f);
  if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
  return {};
}

}  // namespace engine
