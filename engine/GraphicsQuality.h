#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels, lowest first, and the one in use. The game names the levels;
// renderers read the current one (the lowest draws no particles).
class GraphicsQuality {
 public:
  GraphicsQuality() = default;
  // Replaces the levels (at least one) and selects `level`, kept within them.
  void SetLevels(std::vector<std::string> names, int level);
  int Level() const { return level_; }
  int Count() const { return static_cast<int>(names_.size()); }
  const std::string& Name() const { return names_[static_cast<std::size_t>(level_)]; }
  // Kept within the levels: past the ends a level stays at the end.
  void SetLevel(int level);
  void Increase() { SetLevel(level_ + 1); }
  void Decrease() { SetLevel(level_ - 1); }

 private:
  std::vector<std::string> names_{"Low", "Medium", "High"};
  int level_ = 2;
};

}  // namespace engine
