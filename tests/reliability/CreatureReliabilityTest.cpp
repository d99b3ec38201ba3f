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
