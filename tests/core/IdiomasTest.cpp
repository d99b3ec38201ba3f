// The languages: which one a device gets, and a table every row of which can be used.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Idiomas.h"

namespace {

TEST(Idiomas, EnglishDevicesReadEnglishAndEveryOtherReadsSpanish) {
  const struct {
    const char* aparato;
    std::string_view idioma;
  } casos[] = {
      {"en", idiomas::kIngles},    {"en-GB", idiomas::kIngles}, {"EN_us", idiomas::kIngles},
      {"eng", idiomas::kEspanol},  {"e", idiomas::kEspanol},    {"", idiomas::kEspanol},
      {"es-ES", idiomas::kEspanol}, {"fr", idiomas::kEspanol},
  };
  for (const auto& c : casos) EXPECT_EQ(idiomas::DelAparato(c.aparato), c.idioma) << c.aparato;
}

std::size_t Huecos(std::string_view texto) {
  std::size_t n = 0;
  for (std::size_t at = texto.find('{'); at != std::string_view::npos; at = texto.find('{', at + 1)) {
    if (texto.substr(at, 2) == "{}" || texto.substr(at, 3) == "{t}") ++n;
  }
  return n;
}

// A second row for the same text would never be read; a column with fewer holes than the
// text would drop the number or the name it stands for.
TEST(Idiomas, EachTextHasOneRowAndEveryColumnKeepsItsHoles) {
  std::set<std::string_view> vistos;
  for (const idiomas::Texto& t : idiomas::Textos()) {
    EXPECT_TRUE(vistos.insert(t.fuente).second) << "two rows for \"" << t.fuente << "\"";
    EXPECT_FALSE(t.fuente.empty());
    for (std::string_view columna : {t.es, t.en}) {
      if (!columna.empty()) {
        EXPECT_EQ(Huecos(columna), Huecos(t.fuente)) << t.fuente << " -> " << columna;
      }
    }
  }
}

}  // namespace
