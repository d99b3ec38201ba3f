#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "tests/sloppy/SloppyGame.h"

namespace sloppy {

// The needs a player looks after, by their stored keys.
inline constexpr std::array<std::string_view, 5> kNeeds{"Estado", "Comida", "Suciedad", "Suenio", "Enfermo"};
// The kitchen's foods, by their stock keys.
inline constexpr std::array<std::string_view, 7> kFoods{"Leche", "Galletas", "Crema", "Donuts",
                                                        "Cake", "Burguer", "Sandwich"};

// What the checks read of a game between two lines.
struct Observation {
  std::string scene;
  double gameSeconds = 0.0;
  std::array<std::optional<long long>, kNeeds.size()> stored{};  // in the store (memory)
  std::array<std::optional<long long>, kNeeds.size()> shown{};   // on the scene's creature or room
  std::optional<long long> purse;                                 // "Monedas" in the store
  std::optional<long long> savedPurse;                            // "Monedas" as last saved
  std::array<long long, kFoods.size()> foodStocks{};              // each food's stock (absent: 0)
  long long foodStock = 0;                                        // every food's stock, summed
  std::array<bool, kFoods.size()> foodInFlight{};                 // each food: on its way to the mouth
  std::optional<long long> pairsGameScore;                        // the pairs game's own score so far
  std::uint64_t pairsGame = 0;                                    // which deal that is (its object's id)
  bool pairsOwesScore = false;  // that game is won or being left: its score is due in coins
  std::string advertShowing;                                      // TestAds.showing

  static Observation Of(SloppyGame& game);
};

// An invariant that did not hold after a line: its name (what a replay must fail on again),
// what was seen, and a script check that holds when the invariant does.
struct Violation {
  std::string invariant;
  std::string detail;
  std::string check;  // one script line, or empty when a script cannot check it (a crash)
};

// The invariants a player relies on, checked after every line of a game:
//  - every need stays within 0..100, in the store and on the creature or room showing it;
//  - a care room starts from what the pet felt in the main room and never lowers the need it
//    cares for (kitchen: fullness, bathroom: cleanliness, bedroom: rest); medicine never
//    raises sickness; petting never lowers mood;
//  - one tap, one food: a food on its way to the mouth is not eaten again before it lands (a
//    second food scrolled to the middle may fly beside it); a bath counts one full wash however
//    long the towel stays;
//  - the purse never goes negative and rises only with a payout (a minigame, a rewarded video,
//    the first run's purse), which is saved at once; a pairs game that is won or left pays
//    its score once, whichever way the player then goes (back key, pause menu, the end
//    screen's "Exit" or "Play"); one abandoned by the pause menu's restart pays nothing;
//  - no error line in the log.
// Dead ends and the main room's reload are checked by the player at the end of a game
// (see SloppyHands), through AfterLine like any other line.
class CareInvariants {
 public:
  explicit CareInvariants(const Observation& start);

  // Checks what `line` did; `lines` are the log lines it wrote.
  std::optional<Violation> AfterLine(std::string_view line, const Observation& now,
                                     const std::vector<engine::Log::Line>& lines);
  // The main room's reload: the creature shows what the store holds.
  static std::optional<Violation> ReloadShowsStore(const Observation& now);

 private:
  std::optional<Violation> Ranges(const Observation& now) const;
  // `from`: the scene the pet came from on this line; empty when the game opened again.
  std::optional<Violation> Care(const Observation& now, std::string_view from, std::string_view line);
  std::optional<Violation> Purse(std::string_view line, const Observation& now,
                                 const std::vector<engine::Log::Line>& lines);
  std::optional<Violation> OneFoodOneWash(const Observation& now, const std::vector<engine::Log::Line>& lines);
  void EnterScene(const Observation& now, std::string_view from);

  Observation before_;
  // The needs the pet felt, as the main room last showed them.
  std::array<std::optional<long long>, kNeeds.size()> felt_{};
  // The care room's own need at its lowest allowed value from here on.
  std::optional<long long> careFloor_;
  bool pointerOnCreature_ = false;
  bool purseEdited_ = false;
  // Pairs: the purse when the room opened, and the scores of the games played there since
  // that have ended (a new game was dealt).
  std::optional<long long> pairsPurseAtEntry_;
  long long pairsOwed_ = 0;
  double lastFullWash_ = -1e9;
  long long sicknessBeforeWash_ = 0;
};

}  // namespace sloppy
