// The real game binary, headless, on small scripts in a temporary folder: exit statuses,
// reports, the saved game across runs and the clock offset.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/platform/TempFolder.h"

namespace {

struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class GameBinary : public testing::Test {
 protected:
  std::filesystem::path Script(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder.path / name;
    WriteBytes(file, text);
    return file;
  }

  // Runs the game with `args`; standard input is `input` (empty: nothing).
  GameRun Game(const std::vector<std::string>& args, const std::string& input = "") {
    const std::filesystem::path in = folder.path / "stdin.txt";
    const std::filesystem::path out = folder.path / "stdout.txt";
    const std::filesystem::path err = folder.path / "stderr.txt";
    WriteBytes(in, input);
    std::string command = ShellQuoted(ZUDUVO_BINARY);
    for (const std::string& a : args) command += " " + ShellQuoted(a);
    command += " <" + ShellQuoted(in.string()) + " >" + ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string());
    const int raw = std::system(command.c_str());
    GameRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
  }

  // A headless run on its own data folder.
  GameRun Headless(const std::filesystem::path& script, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", script.string()};
    args.insert(args.end(), more.begin(), more.end());
    return Game(args);
  }

  TempFolder folder;
  std::filesystem::path data = folder.path / "data";
};

TEST_F(GameBinary, PassingChecksExitZeroAndTheLogIsPrinted) {
  const GameRun run = Headless(Script("ok.zs",
                                  "expect-scene principal\n"
                                  "frames 2\n"
                                  "screenshot shot.png\n"
                                  "expect-log screenshot: no renderer in this run\n"),
                           {"--scene", "principal"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("headless: scene \"principal\", seed 1,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nscreenshot: no renderer in this run\n"), std::string::npos) << run.out;
}

TEST_F(GameBinary, AFailingCheckExitsOneAndSaysWhatItExpectedAndFound) {
  const std::filesystem::path script = Script("bad.zs", "frames 1\nexpect-scene cocina\nexpect-scene nunca\n");
  const GameRun run = Headless(script, {"--scene", "principal"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, script.string() + ":2: expect-scene: expected \"cocina\", found \"principal\"\n");
}

TEST_F(GameBinary, ABadScriptLineExitsOneBeforeTouchingTheSavedGame) {
  const GameRun run = Headless(Script("typo.zs", "set-pref a int 1\nsave\ntapp 1 2\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("typo.zs:3: unknown command \"tapp\""), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3"));
}

TEST_F(GameBinary, TheSavedGameSurvivesFromOneRunToTheNext) {
  const GameRun first = Headless(Script("one.zs",
                                    "set-pref runner.monedas int 12\n"
                                    "set-pref runner.hambre float 0.25\n"
                                    "set-pref runner.nombre string Pip the #1\n"
                                    "quit\n"));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
  // No explicit save, and no quit either: the end of a script is a clean quit too.
  const GameRun second = Headless(Script("two.zs",
                                     "expect-pref runner.monedas 12\n"
                                     "expect-pref runner.hambre 0.25\n"
                                     "expect-pref runner.nombre Pip the #1\n"
                                     "delete-pref runner.monedas\n"));
  ASSERT_EQ(second.status, 0) << second.err;
  const GameRun third = Headless(Script("three.zs", "expect-no-pref runner.monedas\nexpect-pref runner.hambre 0.25\n"));
  EXPECT_EQ(third.status, 0) << third.err;
}

TEST_F(GameBinary, TheLanguageChosenInTheOptionsHoldsOnTheNextRunWhateverTheDevicesLanguage) {
  const GameRun first = Headless(Script("en.zs", "frames 2\ntap-object BtnOpciones\ntap-object BtnIdioma\n"),
                                 {"--scene", "Intro"});
  ASSERT_EQ(first.status, 0) << first.err;
  const GameRun second =
      Headless(Script("again.zs", "frames 2\nexpect-text PLAY\nexpect-text Options\nexpect-pref Idioma en\n"),
               {"--scene", "Intro", "--lang", "es-ES"});
  EXPECT_EQ(second.status, 0) << second.err;
}

TEST_F(GameBinary, WithNothingChosenTheDevicesLanguageIsRead) {
  const std::filesystem::path english = Script("device_en.zs", "frames 2\nexpect-text PLAY\nexpect-no-pref Idioma\n");
  const std::filesystem::path spanish = Script("device_es.zs", "frames 2\nexpect-text JUGAR\n");
  for (const auto& [tag, script] : {std::pair{"en-GB", english}, {"en", english}, {"fr-FR", spanish}, {"es", spanish}}) {
    const GameRun run = Headless(script, {"--scene", "Intro", "--lang", tag});
    EXPECT_EQ(run.status, 0) << tag << ": " << run.err;
  }
}

TEST_F(GameBinary, TheClockOffsetMovesTheGamesClock) {
  const std::filesystem::path script = Script("clock.zs", "frames 1\n");
  const std::regex clock("headless: [^\\n]*, clock ([0-9.]+) \\(");
  auto clockOf = [&](const GameRun& run) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(run.out, m, clock)) << run.out;
    return m.size() > 1 ? std::stod(m[1].str()) : 0.0;
  };
  const double now = clockOf(Headless(script));
  const double later = clockOf(Headless(script, {"--clock-offset", "86400"}));
  EXPECT_NEAR(later - now, 86400.0, 60.0);
}

TEST_F(GameBinary, CommandsCanComeFromStandardInput) {
  const GameRun run = Game({"--headless", "--data-dir", data.string(), "--scene", "cocina"},
                       "expect-scene cocina\nexpect-scene Splash\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "stdin:2: expect-scene: expected \"Splash\", found \"cocina\"\n");
}

struct BadFlags {
  std::vector<std::string> args;
  const char* error;
};

class GameBinaryFlags : public GameBinary, public testing::WithParamInterface<BadFlags> {};

TEST_P(GameBinaryFlags, BadFlagsExitTwoWithAMessage) {
  std::vector<std::string> args = GetParam().args;
  for (std::string& a : args) {
    if (a == "DATA") a = data.string();
    if (a == "TMP") a = folder.path.string();
  }
  const GameRun run = Game(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, GameBinaryFlags,
    testing::Values(BadFlags{{"--headless", "--bogus"}, "zuduvo: unknown flag \"--bogus\""},
                    BadFlags{{"--headless", "--size", "big"}, "--size must be WIDTHxHEIGHT"},
                    BadFlags{{"--headless", "--data-dir", "DATA", "--scene", "Nowhere"},
                             "--scene: no scene named \"Nowhere\" (scenes: "},
                    BadFlags{{"--headless", "--data-dir", "DATA", "--script", "/nonexistent/run.zs"},
                             "--script: cannot read \"/nonexistent/run.zs\""},
                    BadFlags{{"--headless", "--data-dir", "DATA", "--script", "TMP"}, "--script: cannot read"}));

TEST_F(GameBinary, HelpListsTheFlags) {
  const GameRun help = Game({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--frame-time S"), std::string::npos);
  EXPECT_NE(help.out.find("--no-vsync"), std::string::npos);
#ifdef ZUDUVO_HAS_WINDOW
  // This build has a window: the help says so, and that scripts run in it too.
  EXPECT_EQ(help.out.find("has no window"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("drawn in the window unless --headless"), std::string::npos) << help.out;
#endif
}

#ifdef ZUDUVO_HAS_WINDOW
// A script without --headless runs in a window (here the offscreen one) and each frame is
// drawn, so a screenshot is a real PNG.
TEST_F(GameBinary, AScriptInAWindowTakesScreenshots) {
  const std::filesystem::path shot = folder.path / "shot.png";
  const std::filesystem::path script = Script("shot.zs", "frames 2\nscreenshot " + shot.string() + "\n");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Under the sanitizers Mesa's drivers report leaks of their own at exit.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string savedAsan = asan ? asan : "";
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  const GameRun run = Game({"--data-dir", data.string(), "--scene", "principal", "--no-vsync", "--script",
                            script.string()});
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
  setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
  if (run.status == 1 && run.err.find("no window could be opened") != std::string::npos) {
    GTEST_SKIP() << "no GL context on this machine: " << run.out;
  }
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(ReadBytes(shot).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The first line says the run is in a window, not headless.
  EXPECT_EQ(run.out.rfind("window, scripted: scene \"principal\", seed 1, frame time ", 0), 0u) << run.out;
}
#else
TEST_F(GameBinary, WithoutAWindowInTheBuildOnlyHeadlessRuns) {
  const GameRun run = Game({"--data-dir", data.string(), "--script", "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("this build has no window; run it with --headless"), std::string::npos) << run.err;
  EXPECT_NE(Game({"--help"}).out.find("This build has no window"), std::string::npos);
}
#endif

}  // namespace
