/*
 * Turns field values into the text that FieldTable's reads return.
 */
#include "engine/Fields.h"

#include <cstdio>

namespace engine {

std::string FieldText(int v) { return std::to_string(v); }
std::string FieldText(float v) { return ToText(v); }
std::string FieldText(double v) {
  // Seventeen significant digits identify a double exactly, so 0.1 becomes 0.10000000000000001;
  // the longest result, with sign and exponent, is 24 characters.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
std::string FieldText(bool v) { return v ? "true" : "false"; }
std::string FieldText(const std::string& v) { return v; }
std::string FieldText(glm::vec3 v) { return ToText(v); }
std::string FieldText(const glm::quat& v) { return ToText(v); }
std::string FieldText(const Color& v) {
  return "(" + ToText(v.r) + ", " + ToText(v.g) + ", " + ToText(v.b) + ", " + ToText(v.a) + ")";
}

}  // namespace engine
