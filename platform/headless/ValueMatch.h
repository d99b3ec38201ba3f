#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Whether two numbers agree within what float storage and text round trips lose:
// |a - b| <= 1e-5 + 1e-6 * max(|a|, |b|).
bool NumbersClose(double a, double b);

// The numbers in "0.5", "(1, 2, 3)" or "1, 2, 3"; nothing when the text is not such a list.
std::optional<std::vector<double>> ReadNumbers(std::string_view text);

// Whether a value read from the game matches the expected text: numbers and vectors
// component by component with NumbersClose, anything else as exact text.
bool ValuesMatch(std::string_view expected, std::string_view found);

}  // namespace platform
