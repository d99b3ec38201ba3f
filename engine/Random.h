#pragma once

#include <cstdint>

namespace engine {

// The engine's one seedable random generator (xoshiro128**). Its own range maths keep a
// seed's draws the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // An integer in [min, max): the upper bound is excluded. Returns min when max <= min.
  int Range(int min, int max);
  // A float in [min, max]: both bounds can come out.
  float Range(float min, float max);
  // A float in [0, 1], both included.
  float Value();
  std::uint32_t Next();

 private:
  std::uint32_t s_[4] = {1, 2, 3, 4};
};

}  // namespace engine
