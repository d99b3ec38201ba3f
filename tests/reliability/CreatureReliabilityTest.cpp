// The creature under a wrong clock and with stored needs out of range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;

TEST(CreatureReliability, AClockBeforeTheBirthKeepsTheAgeAndTheNeedsUntilItIsRightAgain) {
  Sala fx;
  const std::int32_t birth = Sala::kAhora - 5 * Sala::kDia - 60;
  fx.prefs.SetInt("Nacimiento", birth);
  fx.prefs.SetInt("DiasVida", 5);
  fx.prefs.SetInt("Estado", 80);
  fx.prefs.SetInt("Comida", 75);
  fx.prefs.SetInt("Suenio", 70);
  fx.prefs.SetInt("Suciedad", 65);
  const double rightClock = fx.utcNow;
  fx.utcNow = 100.0;  // a phone that booted at 1970
  const bixoprincipal& glitch = fx.Abre("principal");
  EXPECT_EQ(bixoprincipal::DiasVida, 5);
  EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), birth);
  EXPECT_EQ(fx.prefs.GetInt("DiasVida"), 5);
  EXPECT_FLOAT_EQ(glitch.EstadoFlo, 80.0f);  // no catch-up
  EXPECT_FLOAT_EQ(glitch.ComidaF, 75.0f);
  EXPECT_TRUE(fx.engine.log().Contains("antes del nacimiento"));

  fx.utcNow = rightClock;
  const bixoprincipal& again = fx.Abre("cocina");
  EXPECT_EQ(bixoprincipal::DiasVida, 5);
  EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), birth);
  EXPECT_FLOAT_EQ(again.EstadoFlo, 80.0f);
  EXPECT_FLOAT_EQ(again.ComidaF, 75.0f);
  EXPECT_FLOAT_EQ(again.SuenioF, 70.0f);
  EXPECT_FLOAT_EQ(again.SuciedadF, 65.0f);
}

TEST(CreatureReliability, AClockOneSecondBeforeTheBirthIsWrongAndTheBirthSecondIsNot) {
  struct Case {
    double offset;  // the clock minus the birth time, in seconds
    bool kept;      // the stored age stands
  };
  for (const Case& c : {Case{-1.0, true}, Case{0.0, false}, Case{1.0, false}}) {
    SCOPED_TRACE(c.offset);
    Sala fx;
    fx.prefs.SetInt("Nacimiento", Sala::kAhora);
    fx.prefs.SetInt("DiasVida", 3);
    fx.utcNow = Sala::kAhora + c.offset;
    fx.Abre("principal");
    EXPECT_EQ(bixoprincipal::DiasVida, c.kept ? 3 : 0);
    EXPECT_EQ(fx.prefs.GetInt("DiasVida"), c.kept ? 3 : 0);
  }
}

TEST(CreatureReliability, StoredNeedsOutOfRangeAreBroughtIntoRangeWithALogLine) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t stored;
    int loaded;
    bool logged;
  };
  const Case cases[] = {{kMin, 0, true}, {-1, 0, true},  {0, 0, false},      {1, 1, false},
                        {99, 99, false}, {100, 100, false}, {101, 100, true}, {1000000, 100, true},
                        {kMax, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Sala fx;
    for (const char* key : {"Estado", "Comida", "Suenio", "Suciedad", "Enfermo"}) fx.prefs.SetInt(key, c.stored);
    const bixoprincipal& b = fx.Abre("principal");
    EXPECT_EQ(b.Estado, c.loaded);
    EXPECT_EQ(b.Comida, c.loaded);
    EXPECT_EQ(b.Suenio, c.loaded);
    EXPECT_EQ(b.Suciedad, c.loaded);
    EXPECT_EQ(bixoprincipal::Enfermo, c.loaded);
    EXPECT_EQ(fx.engine.log().Contains("fuera de rango"), c.logged);
    fx.engine.SendMessage("criatura", "GrabaEnNube");
    EXPECT_EQ(fx.prefs.GetInt("Estado"), c.loaded);  // what goes back is in range
    EXPECT_EQ(fx.prefs.GetInt("Enfermo"), c.loaded);
  }
}

}  // namespace

namespace {

TEST(CreatureReliability, AStoreReadLateReplacesWhatTheSceneHoldsBeforeAnyWriteOfTheRunReachesIt) {
  Sala fx;
  const engine::PrefMap real = {{"Nombre", std::string("Pip")}, {"Nacimiento", Sala::kAhora - 3 * Sala::kDia},
                                {"DiasVida", 3},  {"Estado", 90}, {"Comida", 91}, {"Suenio", 92}, {"Suciedad", 93},
                                {"Monedas", 500}};
  fx.backend = engine::MemoryPrefsBackend(real);
  fx.backend.SetUnreadable(true);  // held by another program at start
  fx.prefs.Load();
  fx.Abre("principal");  // the run plays on the defaults
  fx.backend.SetUnreadable(false);
  // Leaving the room: its save reads the real pet first, then the handler goes on writing
  // what the room holds, and the pet exchange would take the birth away.
  fx.engine.SendMessage("criatura", "GrabaEnNube");
  EXPECT_FALSE(fx.prefs.Save());
  EXPECT_TRUE(fx.prefs.Readable());
  fx.engine.SendMessage("criatura", "GrabaEnNube");
  fx.prefs.DeleteKey("Nacimiento");
  EXPECT_TRUE(fx.prefs.Save());
  EXPECT_EQ(fx.backend.Stored(), real);
  // The next frame builds the room again from the saved game; from then on writes count.
  fx.Step();
  const bixoprincipal& again = fx.Criatura();
  EXPECT_EQ(again.Estado, 90);
  EXPECT_EQ(bixoprincipal::DiasVida, 3);
  fx.engine.SendMessage("criatura", "GrabaEnNube");
  EXPECT_TRUE(fx.prefs.Save());
  EXPECT_EQ(fx.backend.Stored().at("Estado"), engine::PrefValue(90));
  EXPECT_EQ(fx.backend.Stored().at("Nacimiento"), real.at("Nacimiento"));
}

TEST(CreatureReliability, AClockFarAheadOfTheLastCountedAgeIsNotANewLife) {
  struct Case {
    int storedAge;  // the age the game last counted
    int clockDays;  // the clock minus the birth, in days
    int shownAge;   // the age this start shows
    bool keptAside; // the old birth is kept for a clock that comes back
  };
  const Case cases[] = {
      {5, 1205, 0, true},       // +1,200 days from the last start
      {0, 1000, 1000, false},   // at the limit: an age like any other
      {0, 1001, 0, true},       // just above, from a pet last seen at birth
      {1, 1001, 0, false},      // a pet that really grew that old: the age starts again
      {999, 1001, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.storedAge) + " / " + std::to_string(c.clockDays));
    Sala fx;
    const std::int32_t birth = Sala::kAhora - c.clockDays * Sala::kDia;
    fx.prefs.SetInt("Nacimiento", birth);
    fx.prefs.SetInt("DiasVida", c.storedAge);
    fx.Abre("principal");
    EXPECT_EQ(bixoprincipal::DiasVida, c.shownAge);
    EXPECT_EQ(fx.prefs.HasKey("NacimientoPrevio"), c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(fx.prefs.GetInt("NacimientoPrevio"), birth);
    }
  }
  // Ahead and back: the true age again, the birth the pet's own, no catch-up for the trip.
  Sala fx;
  const std::int32_t birth = Sala::kAhora - 5 * Sala::kDia - 60;
  fx.prefs.SetInt("Nacimiento", birth);
  fx.prefs.SetInt("DiasVida", 5);
  fx.prefs.SetInt("Estado", 80);
  const double rightClock = fx.utcNow;
  fx.utcNow = rightClock + 1200.0 * Sala::kDia;
  fx.Abre("principal");
  fx.utcNow = rightClock + 0.5 * Sala::kDia;
  const bixoprincipal& back = fx.Abre("cocina");
  EXPECT_EQ(bixoprincipal::DiasVida, 5);
  EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), birth);
  EXPECT_FALSE(fx.prefs.HasKey("NacimientoPrevio"));
  EXPECT_FLOAT_EQ(back.EstadoFlo, 80.0f);
  fx.utcNow = rightClock + 2.0 * Sala::kDia;
  fx.Abre("principal");
  EXPECT_EQ(bixoprincipal::DiasVida, 7);
}

}  // namespace
