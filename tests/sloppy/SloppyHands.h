#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/sloppy/SloppyGame.h"

namespace sloppy {

// A careless player, seeded: taps and drags at random places and on whatever can be pressed
// (buttons, the creature, foods, tiles, the faucet), holds a finger 0.05 to 5 s and lets go
// at a random moment, presses back in the middle of things, tilts the phone and turns it on
// its side and back (with a finger on it, too), waits, closes or watches adverts, types
// names, and now and then comes back with another purse. Every move is a line of a play
// script, so a game is a script.
class SloppyHands {
 public:
  explicit SloppyHands(std::uint64_t seed);

  // The next line to play in the game as it stands.
  std::string Next(SloppyGame& game);
  // A line that had no effect (an object off the screen, a release with no finger down)
  // is taken back.
  void Undo(const std::string& line);
  bool FingerDown() const { return fingerDown_; }

  // Where a seeded game starts, and how long it goes on.
  static GameStart StartFor(std::uint64_t seed);
  static int LinesFor(std::uint64_t seed);

 private:
  std::string WhileHolding(SloppyGame& game);
  // Now and then the hands know what they are doing, so play reaches the rooms' ends: a
  // whole bath, a food thrown (and tapped again in flight), the pairs turned from memory.
  std::string OnPurpose(SloppyGame& game);
  std::string PairsMove(const engine::Engine& engine);
  std::string Press(SloppyGame& game);
  std::string RandomPoint(const engine::Engine& engine);
  // The names of the active things a finger can press: buttons, toggles, text fields and
  // objects with a collider.
  static std::vector<std::string> Pressable(const engine::Engine& engine);

  engine::Random random_;
  bool fingerDown_ = false;
  double holdLeft_ = 0.0;  // seconds the finger stays down
  // Where a held finger wanders around (the creature in the bath); none: anywhere near.
  std::optional<glm::vec2> anchor_;
  std::vector<std::string> queued_;  // lines already decided, played first
};

}  // namespace sloppy
