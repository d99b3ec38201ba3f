// The player's language: how a drawn text is looked up, what passes untouched, and what the
// tests learn is missing.
#include <gtest/gtest.h>

#include "engine/Gui.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Translations.h"
#include "tests/support/EngineFixture.h"

namespace {

class Boton : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Boton"; }
  void OnGUI() override { engine().gui().Button({0, 0, 100, 40}, "Volver"); }
};

constexpr engine::Translation kTable[] = {
    {"Volver", "Back"},
    {"Ya está", ""},
    {"Récord {}", "Best {}"},
    {"¡Hola, {}!", "Hello, {}!"},
    {"Leche", "Milk"},
    {"Sin {t} en la despensa", "No {t} in the pantry"},
    {"Faltan {} monedas para {t}", "{} more coins for {t}"},
    {"{} · {}", ""},
    {"{} · copiado", "{} · copied"},
};

TEST(Translations, EachTextReadsAsTheTableSays) {
  engine::Translations t;
  t.Use("en", kTable);
  const struct {
    std::string written;
    std::string shown;
  } cases[] = {
      {"Volver", "Back"},
      {"Ya está", "Ya está"},  // an empty column reads as written
      {"Récord 12", "Best 12"},
      {"Récord Leche", "Best Leche"},  // a plain hole is copied, never looked up
      {"¡Hola, Tomás!", "Hello, Tomás!"},
      {"Sin Leche en la despensa", "No Milk in the pantry"},
      {"Faltan 3 monedas para Leche", "3 more coins for Milk"},
      {"12 / 40", "12 / 40"},  // no letters: nothing to translate
      {"0:59", "0:59"},
      {"Luna · 2027-01-15", "Luna · 2027-01-15"},
      {"/home/ana · copiado", "/home/ana · copied"},  // the pattern that fixes most of the text wins, wherever its row
  };
  for (const auto& c : cases) EXPECT_EQ(t.Show(c.written), c.shown) << c.written;
  EXPECT_TRUE(t.Missing().empty());
}

TEST(Translations, ATextNoRowCoversIsShownAsWrittenAndRemembered) {
  engine::Translations t;
  t.Use("en", kTable);
  EXPECT_EQ(t.Show("Bañera"), "Bañera");
  EXPECT_EQ(t.Show("Récord"), "Récord");  // a hole stands for at least one character
  EXPECT_EQ(t.Show("Sin Pan en la despensa"), "No Pan in the pantry");  // the sentence is known, the food is not
  EXPECT_EQ(t.Missing(), (std::set<std::string>{"Bañera", "Récord", "Pan"}));
  t.Use("es", kTable);
  EXPECT_TRUE(t.Missing().empty()) << "choosing a language starts the list again";
}

TEST(Translations, UntilALanguageIsChosenEveryTextShowsAsWritten) {
  engine::Translations t;
  EXPECT_EQ(t.Show("Volver"), "Volver");
  EXPECT_TRUE(t.Missing().empty());
}

TEST(Translations, TheEngineDrawsTextWidgetsAndGuiInThePlayersLanguageButNotAName) {
  testing_support::EngineFixture fx;
  fx.engine.translations().Use("en", kTable);
  engine::GameObject& label = fx.engine.CreateObject("Etiqueta");
  label.AddComponent<engine::RectTransform>();
  auto& text = label.AddComponent<engine::Text>();
  text.text = "Volver";
  engine::GameObject& plate = fx.engine.CreateObject("Placa");
  plate.AddComponent<engine::RectTransform>();
  fx.engine.CreateObject("Gui").AddComponent<Boton>();
  auto& name = plate.AddComponent<engine::Text>();
  name.text = "Leche";  // the player named the pet so
  name.translated = false;
  fx.Step();
  EXPECT_EQ(text.text, "Volver") << "the game's own text stays as written";
  EXPECT_EQ(text.Shown(), "Back");
  EXPECT_EQ(name.Shown(), "Leche");
  const auto& drawn = fx.engine.DrawnTexts();
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Back"), 2) << "the widget and the GUI button";
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Leche"), drawn.end());
  text.text = "Récord 4";
  EXPECT_EQ(text.Shown(), "Récord 4") << "a changed text is not shown in its old translation";
}

}  // namespace
