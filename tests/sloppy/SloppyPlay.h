#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/sloppy/CareInvariants.h"
#include "tests/sloppy/SloppyGame.h"

namespace sloppy {

// One seeded game as played: its start, its lines (script lines, and the end's checks as
// "#check ..." lines), the first invariant that broke and how much game time it took.
struct PlayedGame {
  GameStart start;
  std::vector<std::string> lines;
  std::optional<Violation> violation;
  double gameSeconds = 0.0;
  bool replayBroke = false;  // a replayed line no longer applies (shrinking dropped what it needed)
};

// Plays the seeded game: SloppyHands picks each line, the invariants are checked after each
// one, and the game ends with the way-out check (back keys and adverts closed lead out of
// the room within 10 s of game time) and the main room's reload.
PlayedGame PlaySeed(std::uint64_t seed, const std::filesystem::path& dataFolder);
// Replays recorded lines from the start with the same checks.
PlayedGame Replay(const GameStart& start, const std::vector<std::string>& lines,
                  const std::filesystem::path& dataFolder);

// The smallest subsequence of `lines` it finds (by delta debugging) for which `fails` still
// holds, trying at most `budget` candidates.
std::vector<std::string> Shrink(const std::vector<std::string>& lines,
                                const std::function<bool(const std::vector<std::string>&)>& fails, int budget);
// Shrinks a failed game to the fewest lines that break the same invariant.
PlayedGame ShrinkGame(const PlayedGame& failed, const std::filesystem::path& dataFolder, int budget = 400);

// The game as a scenario script for the game binary (--script): its start as the `#!`
// line, its lines, and the broken invariant as a comment and a check.
std::string AsScript(const PlayedGame& game);

}  // namespace sloppy
