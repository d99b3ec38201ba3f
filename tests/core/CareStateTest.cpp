// The two owners of the pet's saved state: the needs and the purse. What every room relies on:
// values held in range, sums that saturate instead of wrapping, and what is saved when.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Monedero.h"
#include "core/Necesidades.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsBackend.h"
#include "engine/PrefStore.h"

namespace {

// The top of int, where a plain addition would overflow.
constexpr int kMax = std::numeric_limits<int>::max();

// A fresh store for each case, so no value leaks into the next. The backend is declared before
// prefs, which is given its address, and so is built first and destroyed last.
struct Almacen {
  engine::Log log;
  engine::MemoryPrefsBackend backend;
  engine::PrefStore prefs{&backend};

  // Looks in the backend, not in prefs, so it sees only what was really saved; a value still
  // pending gives nothing or its older saved number. std::get throws if the key holds something
  // other than an int.
  std::optional<int> Durable(std::string_view key) const {
    const auto it = backend.Stored().find(std::string(key));
    if (it == backend.Stored().end()) return std::nullopt;
    return std::get<std::int32_t>(it->second);
  }
};

TEST(Necesidades, ReadsTheStoredNeedInRangeAndANewCreaturesWhenAbsent) {
  struct Case {
    std::optional<int> stored;
    int read;
    bool logged;
  };
  // Out of range values are clamped and logged: -1 reads as 0 and 101 as 100. An absent need reads
  // as its default, 63, without a log line.
  const std::vector<Case> cases = {{std::nullopt, 63, false}, {-1, 0, true},   {0, 0, false},
                                   {1, 1, false},             {99, 99, false}, {100, 100, false},
                                   {101, 100, true},          {std::numeric_limits<int>::min(), 0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored ? *k.stored : -999);
    Almacen g;
    // Written straight to the store, past Necesidades, which would have clamped it.
    if (k.stored) g.prefs.SetInt("Comida", *k.stored);
    EXPECT_EQ(Necesidades(g.prefs, g.log).Lee(Necesidad::Comida), k.read);
    EXPECT_EQ(g.log.Contains("fuera de rango"), k.logged);
  }
  // With nothing stored, each need has a different default, so a mix-up between two of them would
  // show.
  Almacen g;
  const Necesidades n(g.prefs, g.log);
  EXPECT_EQ(n.Lee(Necesidad::Estado), 60);
  EXPECT_EQ(n.Lee(Necesidad::Suenio), 61);
  EXPECT_EQ(n.Lee(Necesidad::Suciedad), 62);
  EXPECT_EQ(n.Lee(Necesidad::Enfermo), 0);
}

TEST(Necesidades, SumsAreHeldAtTheRangesEnds) {
  struct Case {
    int stored;
    int change;
    int result;
  };
  // The last two cases use the ends of int: 100 + kMax would overflow in plain int arithmetic, yet
  // must give 100.
  const std::vector<Case> cases = {{99, 1, 100}, {99, 2, 100}, {98, 1, 99}, {1, -1, 0},
                                   {0, -1, 0},   {100, kMax, 100}, {0, std::numeric_limits<int>::min(), 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.stored) + " + " + std::to_string(k.change));
    Almacen g;
    g.prefs.SetInt("Estado", k.stored);
    EXPECT_EQ(Necesidades(g.prefs, g.log).Suma(Necesidad::Estado, k.change, Guardado::ConLaSala), k.result);
    EXPECT_EQ(g.prefs.GetInt("Estado"), k.result);
  }
}

TEST(Necesidades, SavesAtOnceOnlyWhenToldAndANewPetStartsFromTheDefaults) {
  Almacen g;
  Necesidades n(g.prefs, g.log);
  // Pon clamps as well: 150 is stored as 100 and -3 as 0. ConLaSala changes only prefs, so the
  // backend has seen no save yet.
  n.Pon({{Necesidad::Estado, 150}, {Necesidad::Enfermo, -3}}, Guardado::ConLaSala);
  EXPECT_EQ(g.prefs.GetInt("Estado"), 100);
  EXPECT_EQ(g.prefs.GetInt("Enfermo"), 0);
  EXPECT_EQ(g.backend.SaveCount(), 0) << "left for the room's next save";
  // Ahora saves the whole store, so the Estado left pending above becomes durable too.
  n.Pon(Necesidad::Comida, 40, Guardado::Ahora);
  EXPECT_EQ(g.backend.SaveCount(), 1);
  EXPECT_EQ(g.Durable("Comida"), 40);
  EXPECT_EQ(g.Durable("Estado"), 100) << "what was pending goes with it";

  // Far from the default of 0, so Nuevas must overwrite old values, not just fill in absent ones.
  g.prefs.SetInt("Enfermo", 100);  // the pet before this one, very sick
  n.Nuevas();
  for (Necesidad x : Necesidades::kTodas) EXPECT_EQ(n.Lee(x), Necesidades::PorDefecto(x));
}

TEST(Monedero, APurchaseIsPaidAndDeliveredInOneSaveOrNotAtAll) {
  struct Case {
    int purse;
    int price;
    bool paid;
    int left;
  };
  // At, just below and just above the price; a price below 0 is never paid.
  const std::vector<Case> cases = {{300, 300, true, 0}, {299, 300, false, 299}, {301, 300, true, 1},
                                   {0, 0, true, 0},     {-5, 1, false, 0},      {100, -1, false, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.purse) + " for " + std::to_string(k.price));
    Almacen g;
    g.prefs.SetInt("Monedas", k.purse);
    // Saved first, so the check for pending changes below sees only what Paga left behind.
    g.prefs.Save();
    bool delivered = false;
    // The delivery runs inside Paga and only once the price is accepted; what it stores is saved
    // together with the new balance.
    EXPECT_EQ(Monedero(g.prefs, g.log).Paga(k.price, [&] {
      delivered = true;
      g.prefs.SetInt("Leche", 1);
    }),
              k.paid);
    EXPECT_EQ(delivered, k.paid);
    EXPECT_EQ(Monedero(g.prefs, g.log).Saldo(), k.left);
    if (k.paid) {
      EXPECT_EQ(g.Durable("Monedas"), k.left);
      EXPECT_EQ(g.Durable("Leche"), 1) << "saved with its payment";
    }
    EXPECT_FALSE(g.prefs.HasPendingChanges());
    EXPECT_EQ(g.log.Contains("a price of -1 is refused"), k.price < 0);
  }
}

TEST(Monedero, APayoutIsSavedAtOnceAndAFullPurseStaysFull) {
  struct Case {
    std::optional<int> purse;
    int payout;
    int result;
  };
  // kMax - 1 plus 2 would pass the top of int and stops at kMax. A purse of -40 counts as 0, so a
  // payout of 10 leaves 10, not -30. A negative payout is refused and the 50 stays.
  const std::vector<Case> cases = {{std::nullopt, 237, 237}, {kMax - 2, 1, kMax - 1}, {kMax - 1, 1, kMax},
                                   {kMax - 1, 2, kMax},       {kMax, kMax, kMax},      {-40, 10, 10},
                                   {50, -10, 50}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.payout);
    Almacen g;
    if (k.purse) g.prefs.SetInt("Monedas", *k.purse);
    EXPECT_EQ(Monedero(g.prefs, g.log).Cobra(k.payout), k.result);
    // Not checked for a refused payout: the test itself never saved that purse.
    if (k.payout >= 0) {
      EXPECT_EQ(g.Durable("Monedas"), k.result);
    }
    EXPECT_EQ(g.log.Contains("is refused"), k.payout < 0);
  }
}

}  // namespace
