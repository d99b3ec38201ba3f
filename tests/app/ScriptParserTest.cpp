// The play-script language, line by line: what each good line means and why a bad one is refused.
#include "platform/headless/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using platform::ParseScript;
using platform::ParseScriptLine;
using platform::ScriptCommand;
using platform::ScriptVerb;

// The parts of a command a case looks at, as text, so one table covers every verb.
std::string Describe(const ScriptCommand& c) {
  std::string out(platform::VerbName(c.verb));
  if (!c.name.empty()) out += " name=[" + c.name + "]";
  if (!c.member.empty()) out += " member=[" + c.member + "]";
  if (c.argument) out += " arg=[" + *c.argument + "]";
  if (!c.text.empty()) out += " text=[" + c.text + "]";
  return out;
}

struct GoodLine {
  const char* line;
  const char* meaning;
};

class GoodLines : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, ReadAsTheirCommand) {
  const platform::ScriptLine parsed = ParseScriptLine(GetParam().line, 7);
  ASSERT_TRUE(parsed.command) << GetParam().line << ": " << parsed.error;
  EXPECT_EQ(parsed.command->line, 7);
  EXPECT_EQ(Describe(*parsed.command), GetParam().meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Script, GoodLines,
    testing::Values(
        GoodLine{"wait 1.5", "wait"}, GoodLine{"frames 3", "frames"}, GoodLine{"up", "up"},
        GoodLine{"tap 10 20  # the feed button", "tap"},
        GoodLine{"\tdown 0.5 1e3", "down"},
        GoodLine{"tap-object Boton comida", "tap-object name=[Boton comida]"},
        GoodLine{"down-object Bixo #2", "down-object name=[Bixo #2]"},
        GoodLine{"key Escape", "key name=[Escape]"}, GoodLine{"key-down a", "key-down name=[a]"},
        GoodLine{"button \"Jump left\"", "button name=[Jump left]"},
        GoodLine{"type Rex #1  ", "type text=[Rex #1]"}, GoodLine{"type #tag", "type text=[#tag]"},
        GoodLine{"type-quoted \" \"", "type-quoted text=[ ]"},
        GoodLine{"type-quoted \" a \\\"b\\\" \"  # spaced", "type-quoted text=[ a \"b\" ]"},
        GoodLine{"send Bixo Comer", "send name=[Bixo] member=[Comer]"},
        GoodLine{"send \"Main Camera\" Zoom 2.5 # closer", "send name=[Main Camera] member=[Zoom] arg=[2.5]"},
        GoodLine{"send Bixo SetNombre \"Sir \\\"Rex\\\"\"", "send name=[Bixo] member=[SetNombre] arg=[Sir \"Rex\"]"},
        GoodLine{"call bixoprincipal.CargaEstados", "call name=[bixoprincipal] member=[CargaEstados]"},
        GoodLine{"call juego.Puntos 10", "call name=[juego] member=[Puntos] arg=[10]"},
        GoodLine{"set-pref nombre string Pip the #1 pet", "set-pref name=[nombre]"},
        GoodLine{"delete-pref monedas", "delete-pref name=[monedas]"},
        GoodLine{"save", "save"}, GoodLine{"quit # done", "quit"}, GoodLine{"kill", "kill"},
        GoodLine{"objects", "objects"},
        GoodLine{"turn", "turn"},
        GoodLine{"load-scene cocina", "load-scene name=[cocina]"},
        GoodLine{"screenshot out/one.png", "screenshot name=[out/one.png]"},
        GoodLine{"expect-scene principal", "expect-scene name=[principal]"},
        GoodLine{"expect-pref nombre Pip the #1 pet", "expect-pref name=[nombre] text=[Pip the #1 pet]"},
        GoodLine{"expect-pref vacio", "expect-pref name=[vacio]"},
        GoodLine{"expect-no-pref monedas", "expect-no-pref name=[monedas]"},
        GoodLine{"expect-log saved 3 keys", "expect-log text=[saved 3 keys]"},
        GoodLine{"expect-field Bixo.v2.pos (1, 2, 3)", "expect-field name=[Bixo.v2.pos] text=[(1, 2, 3)]"},
        GoodLine{"expect-text Hola, Pip", "expect-text text=[Hola, Pip]"},
        GoodLine{"expect-no-text Game over", "expect-no-text text=[Game over]"}));

TEST(ScriptParser, ArgumentsAreReadIntoTheirTypes) {
  const auto tap = ParseScriptLine("tap 12.5 -3");
  ASSERT_TRUE(tap.command);
  EXPECT_EQ(tap.command->vector.x, 12.5f);
  EXPECT_EQ(tap.command->vector.y, -3.0f);
  const auto tilt = ParseScriptLine("tilt 0 -1 0.25");
  ASSERT_TRUE(tilt.command);
  EXPECT_EQ(tilt.command->vector, glm::vec3(0.0f, -1.0f, 0.25f));
  const auto frames = ParseScriptLine("frames 120");
  ASSERT_TRUE(frames.command);
  EXPECT_EQ(frames.command->frames, 120);
  const auto key = ParseScriptLine("key Back");
  ASSERT_TRUE(key.command);
  EXPECT_EQ(key.command->key, engine::Key::Escape);

  const auto i = ParseScriptLine("set-pref monedas int -12");
  const auto f = ParseScriptLine("set-pref hambre float 0.25");
  const auto s = ParseScriptLine("set-pref nombre string  Pip  ");
  const auto empty = ParseScriptLine("set-pref nombre string");
  ASSERT_TRUE(i.command && f.command && s.command && empty.command);
  EXPECT_EQ(i.command->prefValue, engine::PrefValue(std::int32_t{-12}));
  EXPECT_EQ(f.command->prefValue, engine::PrefValue(0.25f));
  EXPECT_EQ(s.command->prefValue, engine::PrefValue(std::string("Pip")));
  EXPECT_EQ(empty.command->prefValue, engine::PrefValue(std::string()));
}

TEST(ScriptParser, BlankLinesAndCommentsAreNothing) {
  for (const char* line : {"", "   ", "# a comment", "   # indented comment", "\r"}) {
    const auto parsed = ParseScriptLine(line);
    EXPECT_FALSE(parsed.command) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

struct BadLine {
  const char* line;
  const char* error;  // part of the message
};

class BadLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreRefusedWithAReason) {
  const platform::ScriptLine parsed = ParseScriptLine(GetParam().line);
  EXPECT_FALSE(parsed.command) << GetParam().line;
  EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos)
      << GetParam().line << " gave: " << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Script, BadLines,
    testing::Values(BadLine{"jump 3", "unknown command \"jump\""},
                    BadLine{"Tap 1 2", "unknown command \"Tap\""},  // commands are lower case
                    BadLine{"wait", "missing SECONDS (usage: wait SECONDS)"},
                    BadLine{"wait -1", "cannot be negative"}, BadLine{"wait soon", "must be a number"},
                    BadLine{"wait inf", "must be a number"}, BadLine{"frames 2.5", "whole number"},
                    BadLine{"frames -1", "whole number"}, BadLine{"tap 10", "missing Y"},
                    BadLine{"tap 10 20 30", "too many arguments"}, BadLine{"up now", "too many arguments"},
                    BadLine{"tap x 20", "X must be a number"},
                    BadLine{"tap 1e300 20", "X is too large"}, BadLine{"tap-object", "missing NAME"},
                    BadLine{"key Hyper", "unknown key \"Hyper\""}, BadLine{"tilt 0 1", "missing Z"},
                    BadLine{"type", "missing TEXT"}, BadLine{"type-quoted", "missing \"TEXT\""},
                    BadLine{"type-quoted \" a\" b", "too many arguments"},
                    BadLine{"send Bixo", "missing MESSAGE"}, BadLine{"send Bixo Comer 1 2", "too many"},
                    BadLine{"send \"Bixo Comer", "a quote is not closed"},
                    BadLine{"send \"Bixo\"x Comer", "must end at a space"},
                    BadLine{"call bixoprincipal", "is not CLASS.METHOD"}, BadLine{"call .Comer", "not CLASS.METHOD"},
                    BadLine{"set-pref monedas int", "missing VALUE"},
                    BadLine{"set-pref monedas int 2.5", "not a 32-bit int"},
                    BadLine{"set-pref monedas int 3000000000", "not a 32-bit int"},
                    BadLine{"set-pref hambre float lots", "not a float"},
                    BadLine{"set-pref hambre double 1", "must be int, float or string"},
                    BadLine{"delete-pref", "missing KEY"}, BadLine{"expect-pref", "missing KEY"},
                    BadLine{"expect-log", "missing TEXT"}, BadLine{"expect-text  ", "missing TEXT"},
                    BadLine{"expect-field Bixo 3", "is not NAME.FIELD"},
                    BadLine{"expect-field Bixo. 3", "is not NAME.FIELD"},
                    BadLine{"expect-field .hambre 3", "is not NAME.FIELD"}));

TEST(ScriptParser, AWholeScriptKeepsLineNumbersAndEveryBadLine) {
  const platform::Script script =
      ParseScript("\xEF\xBB\xBF# a scenario\r\nframes 2\r\n\r\njump\nexpect-scene principal\nwait\n");
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].verb, ScriptVerb::Frames);
  EXPECT_EQ(script.commands[0].line, 2);
  EXPECT_EQ(script.commands[1].verb, ScriptVerb::ExpectScene);
  EXPECT_EQ(script.commands[1].name, "principal") << "a Windows line end is not part of the name";
  EXPECT_EQ(script.commands[1].line, 5);
  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_EQ(script.errors[0].line, 4);
  EXPECT_EQ(script.errors[1].line, 6);
}

}  // namespace
