// The five needs: loading, the age and the catch-up for days away, decay in the main room,
// the wash, medicine, the potion, saving, and sleep in the bedroom.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::BotonEspia;
using creature_tests::Sala;

struct Corriendo {
  float estado, comida, suenio, suciedad;
};

void ExpectCorriendo(const bixoprincipal& c, Corriendo v) {
  EXPECT_FLOAT_EQ(c.EstadoFlo, v.estado);
  EXPECT_FLOAT_EQ(c.ComidaF, v.comida);
  EXPECT_FLOAT_EQ(c.SuenioF, v.suenio);
  EXPECT_FLOAT_EQ(c.SuciedadF, v.suciedad);
}

TEST(Needs, AnEmptyStoreStartsAtTheDefaultsWithABirthTimeOfNow) {
  Sala fx;
  fx.Load("principal");
  BotonEspia& estado = fx.Espia("BtnEstado");
  BotonEspia& comida = fx.Espia("BtnComida");
  BotonEspia& banyo = fx.Espia("BtnBanyo");
  BotonEspia& suenyo = fx.Espia("BtnSuenyo");
  fx.Step();
  const bixoprincipal& c = fx.Criatura();

  EXPECT_EQ(c.Estado, 60);
  EXPECT_EQ(bixoprincipal::Suenio, 61);
  EXPECT_EQ(c.Suciedad, 62);
  EXPECT_EQ(c.Comida, 63);
  EXPECT_EQ(bixoprincipal::Enfermo, 0);
  ExpectCorriendo(c, {60, 63, 61, 62});
  EXPECT_EQ(fx.prefs.GetInt("Nacimiento", -1), Sala::kAhora);
  EXPECT_EQ(fx.prefs.GetInt("DiasVida", -1), 0);
  EXPECT_EQ(bixoprincipal::DiasVida, 0);
  EXPECT_EQ(c.DiasVidaInfo->text, "0");
  // The first frame shows the whole values on the buttons, once.
  EXPECT_EQ(estado.valores, std::vector<int>{60});
  EXPECT_EQ(comida.valores, std::vector<int>{63});
  EXPECT_EQ(banyo.valores, std::vector<int>{62});
  EXPECT_EQ(suenyo.valores, std::vector<int>{61});
  EXPECT_TRUE(c.BotonesOk);
  // Nothing else was written: the needs stay in memory until the room is left.
  EXPECT_FALSE(fx.prefs.HasKey("Estado"));
  EXPECT_FALSE(fx.prefs.HasKey("Comida"));
}

TEST(Needs, StoredNeedsAreLoadedIntoTheWholeAndRunningValues) {
  Sala fx;
  fx.prefs.SetInt("Estado", 11);
  fx.prefs.SetInt("Suenio", 22);
  fx.prefs.SetInt("Suciedad", 33);
  fx.prefs.SetInt("Comida", 44);
  fx.prefs.SetInt("Enfermo", 55);
  const bixoprincipal& c = fx.Abre("cocina");
  EXPECT_EQ(c.Estado, 11);
  EXPECT_EQ(bixoprincipal::Suenio, 22);
  EXPECT_EQ(c.Suciedad, 33);
  EXPECT_EQ(c.Comida, 44);
  EXPECT_EQ(bixoprincipal::Enfermo, 55);
  ExpectCorriendo(c, {11, 44, 22, 33});
}

TEST(Needs, DaysAwayLowerTheRunningValuesOnceAtStart) {
  struct Case {
    std::optional<int> storedAge;
    int computedAge;
    Corriendo expected;
  };
  const std::vector<Case> cases = {
      {4, 4, {60, 63, 61, 62}},         // no day passed
      {5, 4, {60, 63, 61, 62}},         // the age went back: nothing
      {4, 5, {70, 50, 61, 20}},         // one day: rest as loaded
      {4, 6, {50, 20, 30, 20}},
      {4, 7, {10, 20, 10, 10}},
      {4, 9, {10, 20, 10, 10}},         // every level, in order
      {std::nullopt, 2, {50, 20, 30, 20}},  // no recorded age counts as 0
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.storedAge.value_or(-1)) + " -> " + std::to_string(k.computedAge));
    Sala fx;
    if (k.storedAge) fx.prefs.SetInt("DiasVida", *k.storedAge);
    fx.prefs.SetInt("Nacimiento", Sala::kAhora - k.computedAge * Sala::kDia - 3600);
    const bixoprincipal& c = fx.Abre("principal");
    EXPECT_EQ(bixoprincipal::DiasVida, k.computedAge);
    EXPECT_EQ(fx.prefs.GetInt("DiasVida"), k.computedAge);
    EXPECT_EQ(c.DiasVidaInfo->text, std::to_string(k.computedAge));
    ExpectCorriendo(c, k.expected);
    // Only the running values move; the whole ones follow later.
    EXPECT_EQ(c.Estado, 60);
    EXPECT_EQ(c.Comida, 63);
  }
}

TEST(Needs, TheCatchUpHappensOnlyOncePerAdvance) {
  Sala fx;
  fx.prefs.SetInt("DiasVida", 4);
  fx.prefs.SetInt("Nacimiento", Sala::kAhora - 5 * Sala::kDia - 3600);
  fx.Abre("principal");
  EXPECT_FLOAT_EQ(fx.Criatura().EstadoFlo, 70.0f);
  const bixoprincipal& again = fx.Abre("cocina");
  EXPECT_FLOAT_EQ(again.EstadoFlo, 60.0f);
}

TEST(Needs, AnAgeOutOfRangeRestartsAtZeroFromNow) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* what;
    std::optional<std::int32_t> birth;
  };
  const std::vector<Case> cases = {
      {"1001 days old", Sala::kAhora - 1001 * Sala::kDia - 60},
      {"a birth time of 0", 0},
      {"a birth long before 1970", kMin},
      {"no birth time", std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Sala fx;
    fx.prefs.SetInt("DiasVida", 4);
    if (k.birth) fx.prefs.SetInt("Nacimiento", *k.birth);
    const bixoprincipal& c = fx.Abre("principal");
    EXPECT_EQ(bixoprincipal::DiasVida, 0);
    EXPECT_EQ(fx.prefs.GetInt("DiasVida", -1), 0);
    EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), Sala::kAhora);
    ExpectCorriendo(c, {60, 63, 61, 62});  // no catch-up after a restart
  }
}

TEST(Needs, AThousandDaysIsStillAnAge) {
  Sala fx;
  fx.prefs.SetInt("DiasVida", 1000);
  fx.prefs.SetInt("Nacimiento", Sala::kAhora - 1000 * Sala::kDia - 60);
  fx.Abre("principal");
  EXPECT_EQ(bixoprincipal::DiasVida, 1000);
  EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), Sala::kAhora - 1000 * Sala::kDia - 60);
}

TEST(Needs, TheAgeCountsTheDifferenceInSinglePrecision) {
  Sala fx;
  fx.utcNow = Sala::kStartUtc + 0.75;
  // A quarter of a second short of 116 days, which single precision rounds up to 116.
  fx.prefs.SetInt("Nacimiento", Sala::kAhora - 116 * Sala::kDia + 1);
  fx.prefs.SetInt("DiasVida", 116);
  fx.Abre("principal");
  EXPECT_EQ(bixoprincipal::DiasVida, 116);
}

TEST(Needs, AClockPastWhatTheBirthTimeCanHoldStoresTheLargestValue) {
  Sala fx;
  fx.utcNow = 3.0e9;  // the year 2065: beyond a 32-bit count of seconds
  fx.Abre("principal");
  EXPECT_EQ(bixoprincipal::DiasVida, 0);
  EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(fx.engine.log().Contains("does not fit the stored birth time"));
}

TEST(Decay, TheMainRoomDecaysOnlyInTheFirstSecondOfEveryTen) {
  Sala fx;
  const bixoprincipal& c = fx.Abre("principal");
  fx.Step(598);  // 599 frames: just before second 10
  ExpectCorriendo(c, {60, 63, 61, 62});

  fx.Step(91);  // into second 11
  EXPECT_LT(c.ComidaF, 63.0f);
  EXPECT_GE(c.ComidaF, 62.8f - 1e-3f);  // at most one second of 0.2 per second
  EXPECT_LT(c.EstadoFlo, 60.0f);
  EXPECT_EQ(c.Comida, 62);
  EXPECT_EQ(bixoprincipal::Suenio, 60);
  EXPECT_EQ(c.Suciedad, 61);
  EXPECT_EQ(c.Estado, 60);  // the mood shows its fall only when petted
  const Corriendo after{c.EstadoFlo, c.ComidaF, c.SuenioF, c.SuciedadF};

  fx.Step(8 * 60);  // to second 19
  ExpectCorriendo(c, after);
  fx.Step(75);  // into the next window
  EXPECT_LT(c.ComidaF, after.comida);
}

// One frame at a time, either side of each edge of the decay window: from second 10 on, a
// frame decays only when the whole seconds since the room opened are a multiple of ten.
TEST(Decay, AFrameDecaysOnlyInsideTheFirstSecondOfEachTen) {
  struct Case {
    int frame;  // the frame's number since the room opened, at 60 per second
    bool decays;
  };
  const std::vector<Case> cases = {
      {30, false},                     // second 0 is a multiple of ten, but within the first 5 s
      {597, false}, {603, true},       // 9.95 s, 10.05 s
      {657, true},  {663, false},      // 10.95 s, 11.05 s
      {1197, false}, {1203, true},     // 19.95 s, 20.05 s
      {1257, true}, {1263, false},     // 20.95 s, 21.05 s
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.frame);
    Sala fx;
    bixoprincipal& c = fx.Abre("principal");
    fx.Step(k.frame - 2);
    c.TActuando = 0.0f;  // an action started earlier in the window would hide this frame
    const float before = c.ComidaF;
    fx.Step();
    EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), k.frame / 60.0, 1e-3);
    EXPECT_EQ(c.ComidaF < before, k.decays) << "fullness " << before << " -> " << c.ComidaF;
  }
}

TEST(Decay, NothingDecaysWhileTheCreatureActs) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  c.TActuando = 100.0f;
  fx.StepSeconds(25.0);
  ExpectCorriendo(c, {60, 63, 61, 62});
}

TEST(Decay, AStepLowersEachNeedByItsRateAndStopsAtZero) {
  Sala fx;
  fx.Load("principal");
  BotonEspia& comida = fx.Espia("BtnComida");
  BotonEspia& banyo = fx.Espia("BtnBanyo");
  BotonEspia& suenyo = fx.Espia("BtnSuenyo");
  fx.Step();
  bixoprincipal& c = fx.Criatura();
  comida.valores.clear();
  banyo.valores.clear();
  suenyo.valores.clear();
  c.ComidaF = 0.01f;
  c.SuenioF = 50.0f;
  c.SuciedadF = 49.5f;
  c.EstadoFlo = 0.002f;
  fx.engine.Frame(0.1f);  // a frame of 0.1 s, outside the window
  c.ActualizaEstados();
  EXPECT_FLOAT_EQ(c.ComidaF, 0.0f);
  EXPECT_FLOAT_EQ(c.EstadoFlo, 0.0f);
  EXPECT_FLOAT_EQ(c.SuenioF, 50.0f - 0.005f);
  EXPECT_FLOAT_EQ(c.SuciedadF, 49.5f - 0.01f);
  EXPECT_EQ(c.Comida, 0);
  EXPECT_EQ(bixoprincipal::Suenio, 49);
  EXPECT_EQ(c.Suciedad, 49);
  // Only values on a multiple of 10 are shown.
  EXPECT_EQ(comida.valores, std::vector<int>{0});
  EXPECT_TRUE(banyo.valores.empty());
  EXPECT_TRUE(suenyo.valores.empty());

  c.ComidaF = 45.5f;
  fx.engine.Frame(0.1f);
  c.ActualizaEstados();
  EXPECT_EQ(c.Comida, 45);
  EXPECT_EQ(comida.valores, std::vector<int>{0});
}

TEST(Decay, OtherRoomsDoNotDecay) {
  for (const char* room : {"cocina", "bathroom", "realidad", "Jumpgame"}) {
    SCOPED_TRACE(room);
    Sala fx;
    bixoprincipal& c = fx.Abre(room);
    fx.StepSeconds(12.0);
    c.ActualizaEstados();
    ExpectCorriendo(c, {60, 63, 61, 62});
  }
}

TEST(Wash, CleansAndAddsSicknessByTheGenes) {
  struct Case {
    int enfermo, sepOjos, tamOjos, aspecto;
    int expected;
    int estado;
  };
  const std::vector<Case> cases = {
      {0, 1, 95, 95, 1, 60},
      {98, 50, 120, 80, 100, 10},  // 98 + 4 = 102, capped; fully sick is miserable
      {99, 1, 95, 95, 100, 10},
      {10, -6, 95, 95, 12, 60},
      {10, 45, 100, 100, 11, 60},  // the edges are in range
      {10, -5, 90, 87, 11, 60},
      {10, 46, 89, 101, 14, 60},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.enfermo) + " " + std::to_string(k.sepOjos) + " " + std::to_string(k.tamOjos) +
                 " " + std::to_string(k.aspecto));
    Sala fx;
    fx.prefs.SetInt("Enfermo", k.enfermo);
    fx.prefs.SetInt("Suciedad", 20);
    fx.prefs.SetInt("SepOjos", k.sepOjos);
    fx.prefs.SetInt("TamOjos", k.tamOjos);
    fx.prefs.SetInt("Aspecto", k.aspecto);
    const bixoprincipal& c = fx.Abre("bathroom");
    const int savesBefore = fx.backend.SaveCount();
    ASSERT_TRUE(fx.engine.SendMessage("criaturabanio", "BanioTotal", {}, true));
    EXPECT_EQ(bixoprincipal::Enfermo, k.expected);
    EXPECT_EQ(c.Estado, k.estado);
    EXPECT_FLOAT_EQ(c.EstadoFlo, static_cast<float>(k.estado));
    EXPECT_EQ(c.Suciedad, 100);
    EXPECT_FLOAT_EQ(c.SuciedadF, 100.0f);
    EXPECT_TRUE(fx.engine.log().Contains("Lavado total"));
    // Flushed: durable at once.
    EXPECT_EQ(fx.backend.SaveCount(), savesBefore + 1);
    EXPECT_EQ(std::get<std::int32_t>(fx.backend.Stored().at("Suciedad")), 100);
    EXPECT_EQ(std::get<std::int32_t>(fx.backend.Stored().at("Enfermo")), k.expected);
    EXPECT_FALSE(fx.prefs.HasKey("Estado"));  // the mood is not stored here
  }
}

TEST(Medicine, TakesFiftyOffTheSicknessNotBelowZero) {
  struct Case {
    int before, after;
  };
  for (const Case& k : std::vector<Case>{{30, 0}, {49, 0}, {50, 0}, {51, 1}, {80, 30}, {100, 50}}) {
    SCOPED_TRACE(k.before);
    Sala fx;
    fx.prefs.SetInt("Enfermo", k.before);
    fx.Abre("principal");
    ASSERT_TRUE(fx.engine.SendMessage("criatura", "RecibeMedicina", {}, true));
    EXPECT_EQ(bixoprincipal::Enfermo, k.after);
    EXPECT_EQ(fx.prefs.GetInt("Enfermo", -1), k.after);
    EXPECT_EQ(fx.Sonados("RuidoSalta"), 1u);
  }
}

TEST(Potion, FillsFourNeedsAtOnceAndSavesThem) {
  Sala fx;
  fx.prefs.SetInt("Enfermo", 40);
  fx.prefs.SetInt("Comida", 5);
  fx.Load("principal");
  std::vector<BotonEspia*> buttons;
  for (const char* b : {"BtnEstado", "BtnComida", "BtnBanyo", "BtnSuenyo"}) buttons.push_back(&fx.Espia(b));
  fx.Step();
  const bixoprincipal& c = fx.Criatura();
  ASSERT_TRUE(fx.engine.SendMessage("criatura", "RecibeMagia", {}, true));
  EXPECT_EQ(c.Estado, 100);
  EXPECT_EQ(c.Comida, 100);
  EXPECT_EQ(c.Suciedad, 100);
  EXPECT_EQ(bixoprincipal::Suenio, 100);
  ExpectCorriendo(c, {100, 100, 100, 100});
  EXPECT_EQ(bixoprincipal::Enfermo, 40);
  for (BotonEspia* b : buttons) EXPECT_EQ(b->valores.back(), 100);
  // Paid for with coins: saved at once, so the next room and a crash both keep it.
  for (const char* k : {"Estado", "Comida", "Suciedad", "Suenio"}) {
    ASSERT_TRUE(fx.backend.Stored().contains(k)) << k;
    EXPECT_EQ(std::get<std::int32_t>(fx.backend.Stored().at(k)), 100) << k;
  }
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 40);
}

TEST(GrabaEnNube, WritesTheFiveWholeNeedsWithoutFlushing) {
  Sala fx;
  bixoprincipal& c = fx.Abre("principal");
  c.Estado = 11;
  bixoprincipal::Suenio = 22;
  c.Suciedad = 33;
  c.Comida = 44;
  bixoprincipal::Enfermo = 55;
  c.EstadoFlo = 99.0f;  // the running values are not what is saved
  const int savesBefore = fx.backend.SaveCount();
  ASSERT_TRUE(fx.engine.SendMessage("criatura", "GrabaEnNube", {}, true));
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 11);
  EXPECT_EQ(fx.prefs.GetInt("Suenio"), 22);
  EXPECT_EQ(fx.prefs.GetInt("Suciedad"), 33);
  EXPECT_EQ(fx.prefs.GetInt("Comida"), 44);
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 55);
  EXPECT_EQ(fx.backend.SaveCount(), savesBefore);
  EXPECT_FALSE(fx.backend.Stored().contains("Estado"));
}

TEST(Bedroom, TheCreatureSleepsAndRecoversRestAtPointTwoPerSecond) {
  Sala fx;
  fx.prefs.SetInt("Suenio", 50);
  fx.Load("habitacion");
  bixoprincipal& c = fx.Criatura();
  engine::GameObject& label = fx.engine.CreateObject("InfoSuenio");
  c.InfoSuenio = &label.AddComponent<engine::Text>();
  fx.Step();
  EXPECT_TRUE(c.Durmiendo);
  EXPECT_TRUE(fx.Postura("Duerme"));

  fx.StepSeconds(10.0);
  EXPECT_NEAR(c.SuenioF, 52.0f, 0.05f);
  EXPECT_EQ(bixoprincipal::Suenio, static_cast<int>(c.SuenioF));
  EXPECT_EQ(c.InfoSuenio->text, std::to_string(bixoprincipal::Suenio));

  // Asleep, the creature takes no touches.
  fx.Manten(fx.EnPantalla("criaturahabita"), 30);
  fx.Suelta();
  EXPECT_EQ(fx.Sonados("RuidoToca"), 0u);
  EXPECT_FALSE(fx.engine.log().Contains("criaturahabita"));
  EXPECT_TRUE(fx.Postura("Duerme"));
}

TEST(Bedroom, RestStopsAtAHundredAndAnUnwiredLabelIsSkipped) {
  Sala fx;
  fx.prefs.SetInt("Suenio", 99);
  const bixoprincipal& c = fx.Abre("habitacion");
  fx.StepSeconds(10.0);
  EXPECT_FLOAT_EQ(c.SuenioF, 100.0f);
  EXPECT_EQ(bixoprincipal::Suenio, 100);
  EXPECT_EQ(fx.Errores(), 0u);
}

}  // namespace
