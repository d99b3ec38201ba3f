// Adoption: what the store holds afterwards (the genome, the name, the birth time and
// nothing else), the log lines, the save, the loading indicator and the main room; the
// special creature name from the settings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "core/bixoprincipal.h"
#include "tests/selection/SeleccionFixture.h"

namespace {

using selection_tests::Seleccion;

// The log lines from `from` on that start with one of the adoption's prefixes, in order.
std::vector<std::string> LineasAdopcion(const engine::Log& log, std::size_t from) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < log.Lines().size(); ++i) {
    const std::string& t = log.Lines()[i].text;
    for (const char* p : {"ColorPiel: ", "El nombre: ", "Nacimiento: "}) {
      if (t.rfind(p, 0) == 0) out.push_back(t);
    }
  }
  return out;
}

TEST(Adopcion, StoresTheGenomeOnScreenTheNameAndTheBirthTimeThenOpensTheMainRoom) {
  for (const std::string nombre : {"Mi gatito ñ", ""}) {
    SCOPED_TRACE("name \"" + nombre + "\"");
    Seleccion fx;
    // What an earlier creature left behind: needs, coins, purchases. Adoption keeps all but
    // the needs: a new pet starts from its own.
    const std::map<std::string, engine::PrefValue> antes = {
        {"Estado", 77}, {"DiasVida", 3}, {"Monedas", 5002},
        {"Fondo", 5},   {"Leche", 2},    {"Nombre", std::string("Viejo")}};
    for (const auto& [k, v] : antes) {
      if (const auto* i = std::get_if<std::int32_t>(&v)) fx.prefs.SetInt(k, *i);
      if (const auto* s = std::get_if<std::string>(&v)) fx.prefs.SetString(k, *s);
    }
    fx.prefs.Save();
    fx.Abre();
    animabixo& a = fx.Candidato();
    fx.Toca("BtnAdelante");
    fx.Toca("BtnAdelante");
    fx.Toca("BtnAdelante");
    ASSERT_EQ(a.Bixoactual, 3);
    const MiAdn r = a.ADN[3];
    fx.utcNow = fx.kStartUtc + 1234.999;  // truncated, not rounded
    const std::size_t desde = fx.engine.log().Lines().size();
    const int guardados = fx.backend.SaveCount();

    fx.engine.Invoke(a, "GrabaYSale", nombre);

    // Every genome key with its type, then the name and the birth time.
    const engine::PrefMap& stored = fx.backend.Stored();
    const std::string piel = ColorText(r.ColorPiel);
    const std::map<std::string, std::pair<std::string, std::string>> esperado = {
        {"ColorOjo", {"string", ColorText(r.ColorOjo)}},
        {"ColorPiel", {"string", piel}},
        {"ColorPielr", {"float", engine::PrefValueText(r.ColorPiel.r)}},
        {"ColorPielg", {"float", engine::PrefValueText(r.ColorPiel.g)}},
        {"ColorPielb", {"float", engine::PrefValueText(r.ColorPiel.b)}},
        {"ColorPiela", {"float", engine::PrefValueText(1.0f)}},
        {"SepOjos", {"int", std::to_string(r.SepOjos)}},
        {"TamOjos", {"int", std::to_string(r.TamOjo)}},
        {"Aspecto", {"int", std::to_string(r.Aspecto)}},
        {"Forma", {"int", std::to_string(r.Forma)}},
        {"Piel", {"int", std::to_string(r.Piel)}},
        {"Boca", {"int", std::to_string(r.Boca)}},
        {"Nombre", {"string", nombre}},
        {"Nacimiento", {"int", std::to_string(static_cast<std::int32_t>(fx.kStartUtc) + 1234)}},
        {"Estado", {"int", "60"}},
        {"Suenio", {"int", "61"}},
        {"Suciedad", {"int", "62"}},
        {"Comida", {"int", "63"}},
        {"Enfermo", {"int", "0"}},
    };
    for (const auto& [clave, tipo_valor] : esperado) {
      SCOPED_TRACE(clave);
      const auto it = stored.find(clave);
      ASSERT_NE(it, stored.end()) << "not saved";
      EXPECT_EQ(engine::PrefTypeName(it->second), tipo_valor.first);
      EXPECT_EQ(engine::PrefValueText(it->second), tipo_valor.second);
    }
    // The floats are the colour itself, not its three-decimal text.
    EXPECT_EQ(fx.prefs.GetFloat("ColorPielg"), r.ColorPiel.g);
    // Nothing else changed: what was there before is still there, and no other key appeared.
    for (const auto& [k, v] : antes) {
      if (!esperado.contains(k)) {
        EXPECT_EQ(stored.at(k), v) << k;
      }
    }
    EXPECT_EQ(stored.size(), esperado.size() + antes.size() - 2);
    EXPECT_FALSE(fx.prefs.HasPendingChanges());
    EXPECT_EQ(fx.backend.SaveCount(), guardados + 1);

    EXPECT_EQ(LineasAdopcion(fx.engine.log(), desde),
              (std::vector<std::string>{"ColorPiel: " + piel, "El nombre: " + nombre,
                                        "Nacimiento: " + esperado.at("Nacimiento").second}));
    // The width read back from the store comes right after the birth time.
    std::size_t i = desde;
    while (fx.engine.log().Lines()[i].text.rfind("Nacimiento: ", 0) != 0) ++i;
    EXPECT_EQ(fx.engine.log().Lines().at(i + 1).text, std::to_string(r.Aspecto));

    EXPECT_TRUE(fx.Objeto("Loading").ActiveSelf());
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    fx.Step();
    // The main room's creature reads the same creature back.
    auto* c = dynamic_cast<bixoprincipal*>(fx.engine.FindBehaviour("bixoprincipal"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ADN[0].Nombre, nombre);
    EXPECT_EQ(c->ADN[0].Forma, r.Forma);
    EXPECT_EQ(c->ADN[0].Aspecto, r.Aspecto);
    EXPECT_EQ(ColorText(c->ADN[0].ColorOjo), ColorText(r.ColorOjo));
    EXPECT_EQ(c->ADN[0].ColorPiel, r.ColorPiel);
  }
}

TEST(Adopcion, TheDefaultCandidateIsStoredWithItsOwnValues) {
  Seleccion fx;
  fx.Abre();
  fx.engine.Invoke(fx.Candidato(), "GrabaYSale", std::string("Rex"));
  EXPECT_EQ(fx.prefs.GetString("ColorOjo"), "RGBA(0.000, 0.000, 1.000, 1.000)");
  EXPECT_EQ(fx.prefs.GetString("ColorPiel"), "RGBA(0.500, 0.500, 1.000, 1.000)");
  EXPECT_EQ(fx.prefs.GetFloat("ColorPielr"), 0.5f);
  EXPECT_EQ(fx.prefs.GetFloat("ColorPielb"), 1.0f);
  EXPECT_EQ(fx.prefs.GetInt("TamOjos"), 95);
  EXPECT_EQ(fx.prefs.GetInt("Aspecto"), 100);
  EXPECT_EQ(fx.prefs.GetInt("Boca"), 1);
  EXPECT_EQ(fx.prefs.GetInt("Forma") + fx.prefs.GetInt("Piel") + fx.prefs.GetInt("SepOjos"), 0);
}

TEST(Adopcion, TheSpecialNameFromTheSettingsGivesCoinsAndSwitchesAdvertsOff) {
  struct Case {
    std::string nombre;
    std::optional<std::string> ajuste;  // the setting's override; none: its default
    bool premio;
  };
  const std::vector<Case> cases = {
      {"90618273", std::nullopt, true},
      {"Rex", std::nullopt, false},
      {"", std::nullopt, false},
      {"90618273 ", std::nullopt, false},  // exactly the name, nothing more
      {"9061827", std::nullopt, false},
      {"Pelusa", "Pelusa", true},
      {"90618273", "Pelusa", false},  // the old default means nothing once overridden
      {"", "", false},  // an empty setting switches the bonus off, even for an empty name
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("name \"" + k.nombre + "\", setting " + (k.ajuste ? "\"" + *k.ajuste + "\"" : "default"));
    Seleccion fx;
    if (k.ajuste) {
      ASSERT_TRUE(fx.engine.settings().Override(ajustes::kSpecialCreatureName, *k.ajuste, fx.engine.log(), "test"));
    }
    fx.prefs.SetInt("Monedas", 5002);
    fx.prefs.SetInt("MuestraPubli", 1);
    fx.Abre();
    fx.engine.Invoke(fx.Candidato(), "GrabaYSale", k.nombre);
    const engine::PrefMap& stored = fx.backend.Stored();
    EXPECT_EQ(stored.at("Monedas"), engine::PrefValue(k.premio ? 160000 : 5002));
    EXPECT_EQ(stored.at("MuestraPubli"), engine::PrefValue(k.premio ? 0 : 1));
    EXPECT_EQ(stored.at("Nombre"), engine::PrefValue(k.nombre));
  }
}

TEST(Adopcion, ASpecialNameOnAFreshStoreWritesBothKeys) {
  Seleccion fx;
  fx.Abre();
  fx.engine.Invoke(fx.Candidato(), "GrabaYSale", std::string("90618273"));
  EXPECT_EQ(fx.backend.Stored().at("Monedas"), engine::PrefValue(160000));
  EXPECT_EQ(fx.backend.Stored().at("MuestraPubli"), engine::PrefValue(0));
}

TEST(Adopcion, ABirthTimeTheStoreCannotHoldIsClampedAndSaid) {
  struct Case {
    double ahora;
    std::int32_t guardado;
    bool avisa;
  };
  const std::vector<Case> cases = {
      {2147483647.9, std::numeric_limits<std::int32_t>::max(), false},
      {2147483648.0, std::numeric_limits<std::int32_t>::max(), true},
      {5e9, std::numeric_limits<std::int32_t>::max(), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ahora);
    Seleccion fx;
    fx.Abre();
    fx.utcNow = k.ahora;
    fx.engine.Invoke(fx.Candidato(), "GrabaYSale", std::string("Rex"));
    EXPECT_EQ(fx.prefs.GetInt("Nacimiento"), k.guardado);
    EXPECT_EQ(fx.engine.log().Contains("does not fit the stored birth time"), k.avisa);
    EXPECT_TRUE(fx.engine.log().Contains("Nacimiento: " + std::to_string(k.guardado)));
  }
}

TEST(Adopcion, AFailedSaveKeepsTheCreatureForTheNextSave) {
  Seleccion fx;
  fx.Abre();
  fx.backend.SetFailSaves(true);
  fx.engine.Invoke(fx.Candidato(), "GrabaYSale", std::string("Rex"));
  EXPECT_TRUE(fx.prefs.HasPendingChanges());
  EXPECT_EQ(fx.prefs.GetString("Nombre"), "Rex");
  fx.backend.SetFailSaves(false);
  ASSERT_TRUE(fx.prefs.Save());
  EXPECT_EQ(fx.backend.Stored().at("Nombre"), engine::PrefValue(std::string("Rex")));
  EXPECT_TRUE(fx.backend.Stored().contains("Nacimiento"));
}

}  // namespace
