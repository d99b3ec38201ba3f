#include "engine/GraphicsQuality.h"

#include <algorithm>

namespace engine {

void GraphicsQuality::SetLevels(std::vector<std::string> names, int level) {
  if (names.empty()) names.push_back("Default");
  names_ = std::move(names);
  SetLevel(level);
}

void GraphicsQuality::SetLevel(int level) { level_ = std::clamp(level, 0, Count() - 1); }

}  // namespace engine
