// The sloppy player's checks on their own: given what the game showed before and after a
// line, when a need, the purse or a care room moves like this, then the check holds or names
// the invariant that broke. And the shrinker keeps only the lines a failure needs.
#include "tests/sloppy/CareInvariants.h"

#include <gtest/gtest.h>

#include "tests/sloppy/SloppyPlay.h"

namespace {

using sloppy::CareInvariants;
using sloppy::Observation;

// Positions in kNeeds, to be kept in step with its order.
constexpr std::size_t kEstado = 0;
constexpr std::size_t kComida = 1;

// The purse and its saved copy start equal at 100, so the purse checks stay quiet until a test
// moves one of them. Needs, stocks and pairs fields are left empty or zero.
Observation In(std::string scene) {
  Observation o;
  o.scene = std::move(scene);
  o.purse = 100;
  o.savedPurse = 100;
  return o;
}

// The invariant the line broke, or "" when all held.
std::string Broken(CareInvariants& checks, std::string_view line, const Observation& now,
                   std::vector<engine::Log::Line> lines = {}) {
  // Each call also advances what `checks` remembers, so the order of calls in a test is part of
  // its case.
  const std::optional<sloppy::Violation> v = checks.AfterLine(line, now, lines);
  return v ? v->invariant : std::string();
}

TEST(CareInvariants, NeedsStayWithinZeroToAHundredInTheStoreAndOnTheCreature) {
  struct Case {
    long long value;
    bool broken;
  };
  // Each bound is tried with its neighbours on both sides: 0 and 100 pass, -1 and 101 break.
  for (const Case c : {Case{-1, true}, Case{0, false}, Case{1, false}, Case{99, false}, Case{100, false},
                       Case{101, true}}) {
    for (const bool stored : {true, false}) {
      SCOPED_TRACE(std::to_string(c.value) + (stored ? " stored" : " shown"));
      Observation start = In("principal");
      // New checks for each case, so no floor or felt need carries over from the one before.
      CareInvariants checks(start);
      Observation now = start;
      (stored ? now.stored : now.shown)[kComida] = c.value;
      EXPECT_EQ(Broken(checks, "wait 1", now), c.broken ? "need in range" : "");
    }
  }
}

TEST(CareInvariants, ACareRoomOpenedFromTheMainRoomStartsFromWhatThePetFeltAndNeverLowersIt) {
  struct Case {
    long long shownInKitchen;
    bool broken;
  };
  // A decay step may fall on the line that leaves the main room: one point less is allowed.
  for (const Case c : {Case{61, true}, Case{62, false}, Case{63, false}}) {
    SCOPED_TRACE(c.shownInKitchen);
    Observation main = In("principal");
    CareInvariants checks(main);
    // Set after the checks are built, because the constructor does not record felt needs. The
    // "wait 1" line below is what teaches them 63.
    main.shown[kComida] = 63;
    ASSERT_EQ(Broken(checks, "wait 1", main), "");
    Observation kitchen = In("cocina");
    kitchen.shown[kComida] = c.shownInKitchen;
    // Felt 63 less one decay point allows 62, so 61 is the first value to break.
    EXPECT_EQ(Broken(checks, "tap-object BotonCocina", kitchen), c.broken ? "care never lowers its need" : "");
  }
  // In the kitchen, fullness only rises; opened again by a load, it starts from the store.
  Observation main = In("principal");
  CareInvariants checks(main);
  main.shown[kComida] = 40;
  Observation kitchen = In("cocina");
  // Entering at 65 after a felt 40 passes, but leaves the floor at 39, one below the felt value.
  kitchen.shown[kComida] = 65;
  ASSERT_EQ(Broken(checks, "wait 1", main), "");
  ASSERT_EQ(Broken(checks, "tap-object BotonCocina", kitchen), "");
  // This second line in the kitchen lifts the floor from 39 to 65. Without it, the 64 below would
  // pass.
  ASSERT_EQ(Broken(checks, "frames 1", kitchen), "");
  kitchen.shown[kComida] = 64;
  EXPECT_EQ(Broken(checks, "tap-object Donuts", kitchen), "care never lowers its need");
  kitchen.shown[kComida] = 20;
  // The load drops the comparison with the floor of 65, so even 20 is accepted.
  EXPECT_EQ(Broken(checks, "load-scene cocina", kitchen), "");
}

TEST(CareInvariants, PettingNeverLowersMood) {
  Observation main = In("principal");
  main.shown[kEstado] = 60;
  CareInvariants checks(main);
  // The constructor discards shown needs, so this line does two jobs: it records the press and
  // supplies the mood of 60 that the next line is compared with.
  ASSERT_EQ(Broken(checks, "down-object criatura", main), "");
  main.shown[kEstado] = 59;
  // The finger is still down, as no "up" line came between, so a drop of one point already breaks
  // the rule.
  EXPECT_EQ(Broken(checks, "wait 0.5", main), "care never lowers its need");
}

TEST(CareInvariants, ThePurseRisesOnlyWithAPayoutThatIsSavedAtOnce) {
  struct Case {
    const char* what;
    const char* scene;
    // Empty stands for a store that has no purse yet, as on a first run.
    std::optional<long long> before;
    long long after;
    long long saved;
    const char* line;
    const char* logLine;
    // The name of the invariant expected to break, or "" when all should hold.
    const char* broken;
  };
  // Each row differs in what excuses the change: a fall needs no save, a missing purse needs no
  // payout, and an edit by hand needs neither. The minigame and the video may raise the purse, but
  // the new amount must match the save.
  const Case cases[] = {
      {"a purchase", "principal", 100, 99, 100, "tap-object BotonTienda", "", ""},
      {"a rise in the main room", "principal", 100, 101, 101, "wait 1", "", "purse rises only with a payout"},
      {"the first run's purse", "Intro", std::nullopt, 5002, 5002, "frames 1", "", ""},
      {"a purse set by hand", "Intro", 100, 5000, 100, "set-pref Monedas int 5000", "", ""},
      {"a minigame's payout", "Jumpgame", 100, 110, 110, "wait 8", "", ""},
      {"a payout not saved", "Jumpgame", 100, 110, 100, "wait 8", "", "a payout is saved at once"},
      {"a rewarded video", "Intro", 100, 195, 195, "send TestAds Finish", "Granting the user a reward...", ""},
      {"below nothing", "principal", 100, -1, 100, "tap-object Comprar", "", "purse never negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Observation start = In(c.scene);
    start.purse = c.before;
    // Follows `before`, so a mismatch between purse and save comes from the line under test.
    start.savedPurse = c.before;
    CareInvariants checks(start);
    Observation now = start;
    now.purse = c.after;
    now.savedPurse = c.saved;
    std::vector<engine::Log::Line> lines;
    // An empty text means the line logged nothing.
    if (*c.logLine) lines.push_back({engine::Log::Level::Info, c.logLine});
    EXPECT_EQ(Broken(checks, c.line, now, lines), c.broken);
  }
}

TEST(CareInvariants, APairsGameWonOrLeftPaysItsScoreOnceWhicheverWayItEnds) {
  struct Case {
    bool wonOrLeft;  // the game's score is due
    long long paid;
    bool broken;
  };
  // With a score of 20, a game that is due must pay exactly 20, while an unfinished one may pay 20
  // or nothing. The values 19 and 21 sit just beside the allowed amount.
  const Case cases[] = {{true, 0, true},   {true, 19, true},  {true, 20, false}, {true, 21, true},
                        {false, 0, false}, {false, 19, true}, {false, 20, false}, {false, 21, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wonOrLeft ? "won, " : "unfinished, ") + "paid " + std::to_string(c.paid));
    Observation pairs = In("juegoparejas");
    // Built while in the pairs room, so its purse of 100 becomes the entry purse that payments are
    // counted from.
    CareInvariants checks(pairs);
    pairs.pairsGame = 7;
    pairs.pairsGameScore = 20;
    pairs.pairsOwesScore = c.wonOrLeft;
    // The room stays open on this line, which puts the score and whether it is due into the
    // remembered snapshot. The leaving line is judged by those, since the main room shows neither.
    ASSERT_EQ(Broken(checks, "tap-object Ficha2", pairs), "");
    Observation main = In("principal");
    main.purse = 100 + c.paid;
    // Saved along with the purse, or the check for unsaved payouts would report first and hide the
    // one meant here.
    main.savedPurse = main.purse;
    EXPECT_EQ(Broken(checks, "tap 360 559", main), c.broken ? "a game pays its score once" : "");
  }
}

TEST(CareInvariants, AnErrorLineBreaksTheRun) {
  Observation start = In("principal");
  CareInvariants checks(start);
  // The level decides, not the presence of a log line, so an Info line passes.
  EXPECT_EQ(Broken(checks, "wait 1", start, {{engine::Log::Level::Info, "all well"}}), "");
  EXPECT_EQ(Broken(checks, "wait 1", start, {{engine::Log::Level::Error, "something broke"}}), "no error line");
}

TEST(SloppyShrink, KeepsOnlyTheLinesTheFailureNeeds) {
  const std::vector<std::string> lines{"a", "b", "down", "c", "d", "up", "e", "f", "boom", "g"};
  int tries = 0;
  // Stands in for replaying a game: a candidate fails when the needed lines occur in it in order,
  // whatever lies between them.
  const auto fails = [&tries](const std::vector<std::string>& candidate) {
    ++tries;
    // The failure needs the press, its release and the boom, in that order.
    std::size_t next = 0;
    const std::vector<std::string> needed{"down", "up", "boom"};
    for (const std::string& line : candidate) {
      // The bounds test comes first because `next` reaches the end of `needed` once all three are
      // found, with lines such as "g" still to come.
      if (next < needed.size() && line == needed[next]) ++next;
    }
    return next == needed.size();
  };
  EXPECT_EQ(sloppy::Shrink(lines, fails, 500), (std::vector<std::string>{"down", "up", "boom"}));
  // Ten lines have 1024 subsets, so the bound shows that the shrinker does not try them all.
  EXPECT_LT(tries, 60);
  EXPECT_EQ(sloppy::Shrink(lines, fails, 0), lines) << "no budget, no shrinking";
}

}  // namespace
