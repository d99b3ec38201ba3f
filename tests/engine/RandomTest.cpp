// The one seeded generator: repeatable draws, integer ranges without their top, float ranges
// with both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace {

using engine::Random;

TEST(Random, TheSameSeedGivesTheSameDraws) {
  Random a(1234);
  Random b(1234);
  Random other(1235);
  std::vector<int> drawsA, drawsB, drawsOther;
  for (int i = 0; i < 200; ++i) {
    drawsA.push_back(a.Range(0, 1000));
    drawsB.push_back(b.Range(0, 1000));
    drawsOther.push_back(other.Range(0, 1000));
  }
  // Equal seeds must agree on all 200 draws. The neighbouring seed 1235 only has to differ
  // somewhere, since single draws may coincide.
  EXPECT_EQ(drawsA, drawsB);
  EXPECT_NE(drawsA, drawsOther);

  // Re-seeding starts the same run over.
  a.Seed(1234);
  EXPECT_EQ(a.Range(0, 1000), drawsA[0]);
}

struct IntCase {
  int min;
  int max;
};

// The top is excluded, so {85, 115} has 115 - 85 = 30 possible values, 85 to 114, and {0, 1} can
// only give 0. With 5000 draws from a fixed seed, the set must end up holding every one of them.
TEST(Random, AnIntegerRangeReachesEveryValueButItsTop) {
  for (IntCase c : {IntCase{0, 3}, IntCase{85, 115}, IntCase{-2, 2}, IntCase{0, 1}}) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
  }
}

// A maximum at or below the minimum leaves nothing to draw from, and the minimum comes back even
// for (5, 2).
TEST(Random, AnEmptyOrBackwardsIntegerRangeGivesItsMinimum) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

struct FloatCase {
  float min;
  float max;
};

TEST(Random, AFloatRangeStaysWithinBothEndsAndReachesThem) {
  for (FloatCase c : {FloatCase{0.0f, 1.0f}, FloatCase{-0.6f, 0.6f}, FloatCase{85.0f, 115.0f},
                      FloatCase{-5.3f, -1.1f}}) {
    Random random(11);
    // Each extreme starts at the opposite end, so the first draw already replaces it.
    float lowest = c.max;
    float highest = c.min;
    for (int i = 0; i < 100000; ++i) {
      const float v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    // The ends need only be approached to within a thousandth of the width. About 100 of the
    // 100000 even draws should fall in each such strip.
    const float width = c.max - c.min;
    EXPECT_LT(lowest - c.min, width * 1e-3f) << c.min << ".." << c.max;
    EXPECT_LT(c.max - highest, width * 1e-3f) << c.min << ".." << c.max;
  }
  Random random(1);
  EXPECT_EQ(random.Range(5.0f, 5.0f), 5.0f);
}

TEST(Random, TheTopmostDrawLandsOnTheMaximumNotPastIt) {
  // With seed 31, the draw after the first 833259 is the top one (Value() == 1); found by a
  // one-off search.
  Random probe(31);
  for (int i = 0; i < 833259; ++i) probe.Next();
  // Two generators are advanced in step because looking at a draw uses it up: probe confirms that
  // the next value is exactly 1, and random then spends that same draw on the range. The unclamped
  // sum would exceed the maximum, so the exact comparison checks that the result is held to it.
  Random random(31);
  for (int i = 0; i < 833259; ++i) random.Next();
  ASSERT_EQ(probe.Value(), 1.0f);
  // -5.3 + (-1.1 - -5.3) rounds to just above -1.1 in float arithmetic.
  EXPECT_EQ(random.Range(-5.3f, -1.1f), -1.1f);
}

}  // namespace
