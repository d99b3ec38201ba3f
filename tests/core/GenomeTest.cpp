// The genome: colour text both ways, the record read from the store and how the room
// creature shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/MiAdn.h"
#include "engine/RenderModel.h"
#include "scenes/content/CreatureContent.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;
using engine::Color;

testing::AssertionResult Near(const Color& a, const Color& b, float tolerance = 1e-6f) {
  if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
      std::abs(a.a - b.a) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << engine::FieldText(a) << " is not " << engine::FieldText(b);
}

TEST(MiAdn, ANewRecordHoldsItsConstructorValues) {
  const MiAdn r;
  EXPECT_EQ(r.ColorOjo, (Color{0, 0, 1, 1}));
  EXPECT_EQ(r.ColorPiel, (Color{0.5f, 0.5f, 1, 1}));
  EXPECT_EQ(r.TamOjo, 95);
  EXPECT_EQ(r.Aspecto, 100);
  EXPECT_EQ(r.SepOjos + r.Forma + r.Piel + r.Boca, 0);
  EXPECT_TRUE(r.Nombre.empty());
  // The other copies change only their constructor values.
  EXPECT_EQ((MiAdn{.SepOjos = 1, .Boca = 1}).TamOjo, 95);
}

TEST(ColorText, WritesRgbaWithThreeDecimalsPerComponent) {
  struct Case {
    Color color;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{{0.5f, 0.5f, 1, 1}, "RGBA(0.500, 0.500, 1.000, 1.000)"},
                                         {{0.25f, 0.1234f, 0.9876f, 1}, "RGBA(0.250, 0.123, 0.988, 1.000)"},
                                         {{0, 0, 0, 0}, "RGBA(0.000, 0.000, 0.000, 0.000)"}}) {
    EXPECT_EQ(ColorText(c.color), c.text);
  }
}

TEST(ParseColor, ReadsTheFirstFourPartsBetweenTheBrackets) {
  struct Case {
    const char* text;
    Color color;
  };
  const std::vector<Case> cases = {
      {"RGBA(0.250, 0.500, 0.750, 1.000)", {0.25f, 0.5f, 0.75f, 1}},
      {"RGBA(0.250, 0.500)", {0.25f, 0.5f, 1, 1}},             // missing parts keep 1
      {"RGBA(abc, 0.500, 0.500, 1.000)", {0, 0.5f, 0.5f, 1}},  // not a number: 0
      {"", {0, 1, 1, 1}},                                      // an absent key: empty content
      {"0.2, 0.3)", {0.2f, 0.3f, 1, 1}},                       // no "(": from the start
      {"RGBA(0.2, 0.3", {0, 1, 1, 1}},                         // no ")": empty content
      {")RGBA(0.2, 0.3, 0.4, 0.5)", {0, 1, 1, 1}},             // ")" before the start: empty
      {"RGBA(0.1,0.2,0.3,0.4,0.9)", {0.1f, 0.2f, 0.3f, 0.4f}}, // extra parts are ignored
      {"RGBA( 1 , +2 ,3,4)", {1, 2, 3, 4}},                    // spaces and a sign allowed
      {"RGBA(,,,)", {0, 0, 0, 0}},
      {"RGBA(nan, inf, 1e50, -0.5)", {0, 0, 0, -0.5f}},        // never a non-finite colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(Near(ParseColor(c.text), c.color));
  }
}

TEST(ColorText, ReadsBackEachComponentToThreeDecimals) {
  engine::Random random(7);
  for (int i = 0; i < 200; ++i) {
    const Color c{random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f), 1.0f};
    EXPECT_TRUE(Near(ParseColor(ColorText(c)), c, 0.0005f)) << ColorText(c);
  }
}

TEST(LeeAdn, AStoreWithSomeGenomeKeyReadsEveryOtherOneAsAbsent) {
  // Any one look key means a genome was stored: the rest read as absent keys do.
  for (const char* key : {"TamOjos", "Boca", "ColorOjo", "ColorPiela"}) {
    SCOPED_TRACE(key);
    Sala fx;
    if (std::string_view(key) == "ColorOjo") {
      fx.prefs.SetString(key, "");
    } else if (std::string_view(key) == "ColorPiela") {
      fx.prefs.SetFloat(key, 0.0f);
    } else {
      fx.prefs.SetInt(key, 0);
    }
    const bixoprincipal& c = fx.Abre("principal");
    ASSERT_EQ(c.ADN.size(), 1u);
    const MiAdn& r = c.ADN[0];
    EXPECT_EQ(r.Forma, 0);
    EXPECT_EQ(r.Piel, 0);
    EXPECT_EQ(r.SepOjos, 0);
    EXPECT_EQ(r.ColorPiel, (Color{0, 0, 0, 0}));
    EXPECT_EQ(r.ColorOjo, (Color{0, 1, 1, 1}));
    EXPECT_EQ(r.TamOjo, 0);
    EXPECT_EQ(r.Aspecto, 0);
    EXPECT_EQ(r.Nombre, "");
    const auto& lines = fx.engine.log().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Color Piel: "; }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "SEPOJOS: 0"; }));
    EXPECT_FALSE(fx.engine.log().Contains("showing the default one"));
  }
}

TEST(LeeAdn, AnEmptyStoreShowsThePlainDefaultCreature) {
  struct Case {
    const char* nombre;  // a stored name alone is no genome
  };
  for (const Case& k : std::vector<Case>{{nullptr}, {"Pelusa"}}) {
    SCOPED_TRACE(k.nombre ? k.nombre : "empty");
    Sala fx;
    if (k.nombre) fx.prefs.SetString("Nombre", k.nombre);
    const bixoprincipal& c = fx.Abre("principal");
    const MiAdn& r = c.ADN[0];
    const MiAdn nuevo;
    EXPECT_EQ(r.ColorOjo, nuevo.ColorOjo);
    EXPECT_EQ(r.ColorPiel, nuevo.ColorPiel);
    EXPECT_EQ(r.TamOjo, nuevo.TamOjo);
    EXPECT_EQ(r.Aspecto, 100);
    EXPECT_EQ(r.Forma + r.Piel + r.SepOjos + r.Boca, 0);
    EXPECT_EQ(r.Nombre, k.nombre ? k.nombre : "");
    EXPECT_EQ(fx.engine.log().CountContaining("ADN: no creature stored; showing the default one"), 1u);
    EXPECT_FALSE(fx.engine.log().Contains("Color Piel: "));
    // On screen: full width, an opaque skin, the first body, skin and eyes.
    EXPECT_EQ(c.transform().LocalScale(), glm::vec3(4.0f));
    EXPECT_EQ(c.Meshgato->material()->color, (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(c.Meshgato->mesh, content::BodyMeshes()[0]);
    EXPECT_EQ(c.Meshgato->material()->mainTexture, content::SkinTextures()[0]);
    EXPECT_EQ(c.matOjos->mainTexture, content::EyeTextures()[0]);
    EXPECT_FALSE(fx.prefs.HasKey("Aspecto"));
  }
}

TEST(LeeAdn, AnAdoptedGenomeIsReadAndShownOnTheBody) {
  Sala fx;
  fx.prefs.SetString("ColorOjo", "RGBA(0.250, 0.500, 0.750, 1.000)");
  fx.prefs.SetString("ColorPiel", "RGBA(0.300, 0.600, 0.900, 1.000)");
  fx.prefs.SetFloat("ColorPielr", 0.3f);
  fx.prefs.SetFloat("ColorPielg", 0.6f);
  fx.prefs.SetFloat("ColorPielb", 0.9f);
  fx.prefs.SetFloat("ColorPiela", 1.0f);
  fx.prefs.SetInt("SepOjos", 2);
  fx.prefs.SetInt("TamOjos", 110);
  fx.prefs.SetInt("Aspecto", 90);
  fx.prefs.SetInt("Forma", 1);
  fx.prefs.SetInt("Piel", 4);
  fx.prefs.SetInt("Boca", 3);
  fx.prefs.SetString("Nombre", "Pelusa");
  const bixoprincipal& c = fx.Abre("principal");

  const MiAdn& r = c.ADN[0];
  EXPECT_TRUE(Near(r.ColorOjo, {0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(r.ColorPiel, (Color{0.3f, 0.6f, 0.9f, 1}));
  EXPECT_EQ(r.SepOjos, 2);
  EXPECT_EQ(r.TamOjo, 110);
  EXPECT_EQ(r.Aspecto, 90);
  EXPECT_EQ(r.Forma, 1);
  EXPECT_EQ(r.Piel, 4);
  EXPECT_EQ(r.Boca, 3);
  EXPECT_EQ(r.Nombre, "Pelusa");
  EXPECT_TRUE(fx.engine.log().Contains("Color Piel: RGBA(0.300, 0.600, 0.900, 1.000)"));
  EXPECT_TRUE(fx.engine.log().Contains("SEPOJOS: 2"));

  EXPECT_EQ(c.Meshgato->mesh, content::BodyMeshes()[1]);
  EXPECT_EQ(c.Meshgato->material()->mainTexture, content::SkinTextures()[4]);
  EXPECT_EQ(c.Meshgato->material()->color, r.ColorPiel);
  EXPECT_EQ(c.matOjos->mainTexture, content::EyeTextures()[2]);
  // Readable by name, as the play scripts check it.
  EXPECT_EQ(c.Fields()->Read(c, "ADN.Forma"), "1");
  EXPECT_EQ(c.Fields()->Read(c, "ADN.ColorOjo"), "RGBA(0.250, 0.500, 0.750, 1.000)");
  EXPECT_EQ(c.Fields()->Read(c, "Meshgato.mesh"), "CuerpoPera");
}

TEST(FijaAdn, BodyWidthScalesTheSceneScaleAlongX) {
  struct Case {
    int aspecto;
    glm::vec3 scale;
  };
  for (const Case& k : std::vector<Case>{{85, {3.4f, 4, 4}}, {100, {4, 4, 4}}, {114, {4.56f, 4, 4}}}) {
    SCOPED_TRACE(k.aspecto);
    Sala fx;
    fx.prefs.SetInt("Aspecto", k.aspecto);
    const bixoprincipal& c = fx.Abre("principal");  // the scene builds the creature at (4, 4, 4)
    const glm::vec3 s = c.transform().LocalScale();
    EXPECT_FLOAT_EQ(s.x, k.scale.x);
    EXPECT_FLOAT_EQ(s.y, k.scale.y);
    EXPECT_FLOAT_EQ(s.z, k.scale.z);
    EXPECT_EQ(c.EscalaAct, s);
  }
}

TEST(FijaAdn, AnIndexOutsideItsListLeavesThatPartAsBuilt) {
  struct Case {
    int forma, piel, sepOjos;
    const char *mesh, *skin, *eyes;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const std::vector<Case> cases = {
      {3, -1, 7, "CuerpoBola", "PielLisa", "OjosRedondos"},       // what the scene built
      {-1, 5, -2, "CuerpoBola", "PielLisa", "OjosRedondos"},
      {kMax, kMin, 3, "CuerpoBola", "PielLisa", "OjosRedondos"},
      {2, -1, 1, "CuerpoJudia", "PielLisa", "OjosDormilones"},    // the good ones still apply
      {9, 3, 2, "CuerpoBola", "PielParches", "OjosEstrella"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.forma) + " " + std::to_string(k.piel) + " " + std::to_string(k.sepOjos));
    Sala fx;
    fx.prefs.SetInt("Forma", k.forma);
    fx.prefs.SetInt("Piel", k.piel);
    fx.prefs.SetInt("SepOjos", k.sepOjos);
    fx.prefs.SetInt("Aspecto", 100);
    const bixoprincipal& c = fx.Abre("principal");
    EXPECT_EQ(c.Meshgato->mesh->name, k.mesh);
    EXPECT_EQ(c.Meshgato->material()->mainTexture->name, k.skin);
    EXPECT_EQ(c.matOjos->mainTexture->name, k.eyes);
    EXPECT_TRUE(fx.engine.log().Contains("that part stays as built"));
    EXPECT_EQ(fx.Errores(), 0u);
    EXPECT_EQ(c.transform().LocalScale(), glm::vec3(4.0f));  // the rest of the genome still applies
  }
}

TEST(LeeAdn, ASkinColourThatIsNotFiniteReadsAsZero) {
  Sala fx;
  fx.prefs.SetFloat("ColorPielr", std::numeric_limits<float>::quiet_NaN());
  fx.prefs.SetFloat("ColorPielg", std::numeric_limits<float>::infinity());
  fx.prefs.SetFloat("ColorPielb", 0.5f);
  fx.prefs.SetFloat("ColorPiela", -std::numeric_limits<float>::infinity());
  const bixoprincipal& c = fx.Abre("principal");
  EXPECT_EQ(c.ADN[0].ColorPiel, (Color{0, 0, 0.5f, 0}));
  EXPECT_EQ(c.Meshgato->material()->color, (Color{0, 0, 0.5f, 0}));
  EXPECT_EQ(fx.engine.log().CountContaining("is not a finite number"), 3u);
}

}  // namespace
