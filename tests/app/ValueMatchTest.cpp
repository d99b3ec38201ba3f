// How checks compare a value the game shows with the value a script expects.
#include "platform/headless/ValueMatch.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* expected;
  const char* found;
  bool match;
};

class ValueMatch : public testing::TestWithParam<Case> {};

TEST_P(ValueMatch, ComparesNumbersLooselyAndTextExactly) {
  EXPECT_EQ(platform::ValuesMatch(GetParam().expected, GetParam().found), GetParam().match)
      << "expected [" << GetParam().expected << "] found [" << GetParam().found << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ValueMatch,
    testing::Values(Case{"0.3", "0.30000001", true}, Case{"0.3", "0.3001", false}, Case{"5", "5", true},
                    Case{"5", "5.0", true}, Case{"-0", "0", true}, Case{"1800000000", "1800000000.5", true},
                    Case{"1800000000", "1800010000", false}, Case{"(1, 2, 3)", "(1, 2.0000001, 3)", true},
                    Case{"1,2,3", "(1, 2, 3)", true}, Case{"(1, 2, 3)", "(1, 2, 3.5)", false},
                    Case{"(1, 2)", "(1, 2, 0)", false}, Case{"true", "true", true}, Case{"true", "1", false},
                    Case{"Pip", "Pip", true}, Case{"Pip", "pip", false}, Case{"", "", true},
                    Case{"Pip ", "Pip", false}, Case{"3 apples", "3 apples", true},
                    Case{"3 apples", "3.0 apples", false}));

}  // namespace
