// Names as typed: control and direction-override characters never reach the saved game,
// and a name of nothing visible is no name.
#include <gtest/gtest.h>

#include <string>

#include "engine/NameText.h"
#include "engine/UiWidgets.h"
#include "tests/core/CreatureFixture.h"

namespace {

struct NameCase {
  const char* what;
  std::string typed;
  std::string kept;
};

const NameCase kNames[] = {
    {"plain", "Pip", "Pip"},
    {"accents and emoji", "Ñoño 🐱", "Ñoño 🐱"},
    {"C0 control", "Pi\x07p", "Pip"},
    {"DEL", "Pi\x7fp", "Pip"},
    {"C1 control U+0080", "Pi\xc2\x80p", "Pip"},
    {"C1 control U+009F", "Pi\xc2\x9fp", "Pip"},
    {"U+00A0 just past C1 stays", "Pi\xc2\xa0p", "Pi\xc2\xa0p"},
    {"right-to-left override U+202E", "\xe2\x80\xaePip", "Pip"},
    {"embedding U+202A", "\xe2\x80\xaaPip", "Pip"},
    {"U+2029 just before the overrides stays", "Pi\xe2\x80\xa9p", "Pi\xe2\x80\xa9p"},
    {"U+202F just after them stays", "Pi\xe2\x80\xafp", "Pi\xe2\x80\xafp"},
    {"isolate U+2066", "\xe2\x81\xa6Pip", "Pip"},
    {"pop isolate U+2069", "Pip\xe2\x81\xa9", "Pip"},
    {"U+206A just after the isolates stays", "Pi\xe2\x81\xaap", "Pi\xe2\x81\xaap"},
    {"spaces only", "   ", ""},
    {"zero-width spaces only", "\xe2\x80\x8b\xe2\x80\x8b", ""},
    {"byte-order mark and joiners only", "\xef\xbb\xbf\xe2\x80\x8d\xe2\x81\xa0", ""},
    {"Hangul filler only", "\xe3\x85\xa4", ""},
    {"overrides only", "\xe2\x80\xae\xe2\x80\xad", ""},
    {"a zero-width space inside a name stays", "Pi\xe2\x80\x8bp", "Pi\xe2\x80\x8bp"},
    {"invalid UTF-8", "Pi\xff\xc0p", "Pip"},
};

TEST(NameReliability, ControlAndOverrideCharactersAreDroppedAndInvisibleNamesAreEmpty) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::CleanName(c.typed), c.kept);
  }
}

TEST(NameReliability, TheNameFieldDropsC1ControlsAndOverridesAsTheyAreTyped) {
  engine::InputField field;
  field.Append("P\xc2\x85i\xe2\x80\xae\xe2\x81\xa7p");
  EXPECT_EQ(field.text, "Pip");
}

TEST(NameReliability, AnAdoptedNameIsStoredClean) {
  struct Case {
    std::string typed;
    std::string stored;
  };
  for (const Case& c : {Case{"\xe2\x80\xaePip\xc2\x9b", "Pip"}, Case{"\xe2\x80\x8b \xe2\x80\x8b", ""}}) {
    creature_tests::Sala fx;
    fx.Load("seleccionaCriatura");
    fx.Step();
    fx.engine.SendMessage("Gatito", "GrabaYSale", c.typed);
    EXPECT_EQ(fx.prefs.GetString("Nombre", "absent"), c.stored);
  }
}

}  // namespace
