// The real game binary on a damaged or unreadable saved game, and on scripts that would
// never end: what the player sees and what the run reports.
#include <sys/wait.h>

#include <csignal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/platform/TempFolder.h"

namespace {

struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct GameRuns {
  GameRun Game(const std::vector<std::string>& args) {
    const auto out = folder.path / "out.txt";
    const auto err = folder.path / "err.txt";
    std::string command = Quoted(ZUDUVO_BINARY);
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " </dev/null >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
  }
  GameRun Script(const std::string& text, std::vector<std::string> more = {}) {
    const auto file = folder.path / "play.zs";
    WriteBytes(file, text);
    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", file.string()};
    args.insert(args.end(), more.begin(), more.end());
    return Game(args);
  }
  TempFolder folder;
  std::filesystem::path data = folder.path / "data";
};

TEST(GameReliability, ADamagedSaveIsShownToThePlayerOnceWithWhereTheCopyIs) {
  GameRuns g;
  std::filesystem::create_directories(g.data);
  WriteBytes(g.data / "prefs.sqlite3", "no es una base de datos");
  const GameRun run = g.Script(
      "expect-error is not a valid store\n"
      "expect-error salvaged 0 rows\n"
      "wait 0.5\n"
      "expect-text Tu partida estaba dañada\n"
      "expect-text Copia del original guardada en:\n"
      "call AvisoPartida.Cierra\n"
      "frames 1\n"
      "expect-no-text Tu partida estaba dañada\n"
      "load-scene seleccionaCriatura\n"
      "wait 0.5\n"
      "expect-no-text Tu partida estaba dañada\n");
  EXPECT_EQ(run.status, 0) << run.err << run.out;
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(g.data)) {
    kept = kept || entry.path().filename().string().starts_with("prefs.sqlite3.damaged-");
  }
  EXPECT_TRUE(kept);
}

// Seed 1's first deal, every pair found at the first try.
const std::string kPairsWonInOneGo =
    "tap-object Ficha1\ntap-object Ficha12\ntap-object Ficha2\ntap-object Ficha13\n"
    "tap-object Ficha3\ntap-object Ficha18\ntap-object Ficha4\ntap-object Ficha19\n"
    "tap-object Ficha5\ntap-object Ficha16\ntap-object Ficha6\ntap-object Ficha17\n"
    "tap-object Ficha7\ntap-object Ficha8\ntap-object Ficha9\ntap-object Ficha14\n"
    "tap-object Ficha10\ntap-object Ficha15\ntap-object Ficha11\ntap-object Ficha20\n";

TEST(GameReliability, CoinsWonOrSpentSurviveAKillStraightAfter) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;
    std::string play;   // ends the moment the coins change, then the process is killed
    const char* check;  // the next start
  };
  const std::vector<Case> cases = {
      {"a won pairs game",
       {"--scene", "juegoparejas", "--seed", "1"},
       "set-pref Monedas int 100\nsave\nframes 1\n" +
           kPairsWonInOneGo +
       "expect-field gamemanager.PuntosPartida 279\nkill\n",
       "expect-pref Monedas 379\nexpect-pref Nivel 1\n"},
      {"a won pairs game paid into a purse near the int maximum, which stays full",
       {"--scene", "juegoparejas", "--seed", "1"},
       "set-pref Monedas int 2147483600\nsave\nframes 1\n" +
           kPairsWonInOneGo +
       "expect-pref Monedas 2147483647\nkill\n",
       "expect-pref Monedas 2147483647\n"},
      {"a background bought in the shop",
       {"--scene", "principal"},
       "set-pref Monedas int 20001\nsave\nframes 1\n"
       "tap-object BotonTienda\ntap-object Fondo2Comprar\nexpect-pref Fondo 2\nkill\n",
       "expect-pref Monedas 1\nexpect-pref Fondo 2\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameRuns g;
    const GameRun killed = g.Script(k.play, k.flags);
    // Killed by the signal: the shell that ran it reports 128 + 9.
    EXPECT_TRUE(killed.status == 128 + SIGKILL || killed.status == -1)
        << "the run should have been killed, not ended with " << killed.status << "\n"
        << killed.err << killed.out;
    const GameRun next = g.Script(k.check, {"--scene", "Intro"});
    EXPECT_EQ(next.status, 0) << next.err << next.out;
  }
}

TEST(GameReliability, WhatARoomHoldsInMemoryIsStoredWhenTheGameQuits) {
  struct Case {
    const char* scene;
    const char* play;
    const char* check;
  };
  const std::vector<Case> cases = {
      // The first decay window takes fullness from 63 to 62 in memory only.
      {"principal", "wait 11\nexpect-field criatura.Comida 62\nquit\n", "expect-pref Comida 62\n"},
      // Half a minute of sleep: rest 61 + 0.2 a second.
      {"habitacion", "wait 30\nexpect-field criaturahabita.Suenio 67\nquit\n", "expect-pref Suenio 67\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.scene);
    GameRuns g;
    const GameRun played = g.Script(k.play, {"--scene", k.scene});
    EXPECT_EQ(played.status, 0) << played.err << played.out;
    const GameRun next = g.Script(k.check, {"--scene", "Intro"});
    EXPECT_EQ(next.status, 0) << next.err << next.out;
  }
}

TEST(GameReliability, ScriptsThatWouldNeverEndStopWithAClearError) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string script;
    int status;
    std::string error;
  };
  GameRuns g;
  const std::vector<Case> cases = {
      {"a script without end", {"--headless", "--script", "/dev/zero"}, "", 2, "the most a script may be"},
      {"wait 1e9", {}, "wait 1e9\n", 1, "at most 2000000 frames"},
      {"frames beyond any count", {}, "frames 9223372036854775807\n", 1, "at most 2000000 frames"},
      {"a frame time of 1e-30", {"--frame-time", "1e-30"}, "wait 1\n", 1, "at most 2000000 frames"},
      {"one frame over the limit", {}, "frames 1\nframes 2000000\n", 1, "play.zs:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameRun run = c.script.empty() ? g.Game({"--headless", "--data-dir", g.data.string(), "--script", "/dev/zero"})
                                     : g.Script(c.script, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
}

TEST(GameReliability, BackupsAreListedByNameAndDateAndRestoredFromTheCommandLine) {
  GameRuns g;
  ASSERT_EQ(g.Script("set-pref Nombre string Pip\nset-pref Monedas int 321\nsave\n").status, 0);
  // The next start makes the day's copy; this run then changes the pet.
  ASSERT_EQ(g.Script("set-pref Nombre string Lulu\nsave\n").status, 0);
  const GameRun listed = g.Game({"--data-dir", g.data.string(), "--backups"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_NE(listed.out.find("1: Pip · "), std::string::npos) << listed.out;
  const GameRun restored = g.Game({"--data-dir", g.data.string(), "--restore-backup", "1"});
  EXPECT_EQ(restored.status, 0) << restored.err;
  EXPECT_NE(restored.out.find("restoring 1: Pip · "), std::string::npos) << restored.out;
  EXPECT_EQ(g.Script("expect-pref Nombre Pip\nexpect-pref Monedas 321\n").status, 0);
  EXPECT_EQ(g.Game({"--data-dir", g.data.string(), "--restore-backup", "7"}).status, 2);
}

}  // namespace
