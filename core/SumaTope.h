#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A stored count plus a change, held at the int range's ends instead of wrapping round: a
// purse, a score or a stock at the top stays full rather than turning negative. Every counter
// the game keeps that grows goes through this.
inline int SumaTope(int actual, std::int64_t mas) {
  const std::int64_t suma = static_cast<std::int64_t>(actual) + mas;
  return static_cast<int>(std::clamp<std::int64_t>(suma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
