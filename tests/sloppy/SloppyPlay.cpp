/*
 * Plays a game line by line, checks it after each line that took effect, and cuts a failing game
 * down to a short script. A Table holds one game with its folder, its checks and its record.
 * PlaySeed feeds it lines from the hands and then runs the end checks, while Replay feeds it
 * recorded lines. ShrinkGame gives Shrink a test that replays each shortened list in a new Table,
 * and AsScript writes the result as text.
 */
#include "tests/sloppy/SloppyPlay.h"

#include <algorithm>
#include <sstream>

#include "tests/sloppy/SloppyHands.h"

namespace sloppy {

namespace {

constexpr std::string_view kCheckReload = "#check reload";
// The space at the end is part of the prefix: everything after it is read as the room's name.
constexpr std::string_view kCheckLeft = "#check left ";
constexpr double kWayOutSeconds = 10.0;

using Outcome = platform::HeadlessRunner::Outcome;

// One game in progress: the game, the checks, and what has been played.
class Table {
 public:
  Table(const GameStart& start, const std::filesystem::path& dataFolder)
      : folder_(Fresh(dataFolder)), game_(start, folder_), checks_(Observation::Of(game_)) {
    played.start = start;
    // Drops the log lines written during the start, so that they are not blamed on the first line
    // played.
    game_.TakeNewLines();
  }
  ~Table() {
    // The overload with an error code does not throw on a file error, which would end the process
    // if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  SloppyGame& game() { return game_; }
  bool Over() const { return played.violation || quit_ || played.replayBroke; }

  // Plays one line: false when it had no effect (nothing ran).
  bool Play(const std::string& line) {
    if (line.starts_with("#check")) return Check(line);
    const long long frames = game_.Frames();
    const platform::HeadlessRunner::Result result = game_.Run(line);
    if (result.outcome == Outcome::Failed) {
      // A failure that ran no frame changed nothing worth keeping, so the line is not recorded. A
      // failure after frames have run, such as a wait that breaks off, is recorded as a violation.
      if (game_.Frames() == frames) return false;
      played.violation = Violation{"script line", line + ": " + result.message, ""};
    }
    if (result.outcome == Outcome::Quit || game_.Quit()) quit_ = true;
    played.lines.push_back(line);
    // A line that failed after running frames already has its violation, and the invariants must
    // not replace it.
    if (!played.violation) {
      played.violation = checks_.AfterLine(line, Observation::Of(game_), game_.TakeNewLines());
    }
    played.gameSeconds = game_.GameSeconds();
    return true;
  }

  // The end of a game: no dead end, then the main room's reload.
  void End(SloppyHands& hands) {
    if (Over()) return;
    if (hands.FingerDown()) Play("up");
    // The room is noted before any back key, since leaving means that the current scene differs
    // from this one.
    const std::string room = game_.engine().CurrentScene();
    const double until = game_.GameSeconds() + kWayOutSeconds;
    while (!Over() && game_.engine().CurrentScene() == room && game_.GameSeconds() < until) {
      const std::string showing = ReadField(game_.engine(), "TestAds", "showing").value_or("none");
      Play(showing != "none" && showing != "null" ? "send TestAds Finish" : "key Escape");
      // The wait moves game time on. If the lines before it ran no frames, the time limit would
      // never be reached.
      if (!Over() && game_.engine().CurrentScene() == room) Play("wait 1");
    }
    if (Over()) return;
    // The verdict is left to a recorded check line, so a replay of the same lines reaches it too.
    Play(std::string(kCheckLeft) + room);
    if (Over()) return;
    Play("load-scene principal");
    Play("frames 1");
    Play(std::string(kCheckReload));
  }

  PlayedGame played;

 private:
  // Runs while folder_ is initialised, before game_ is built, so each game starts from an empty
  // folder even when many replays share one path.
  static std::filesystem::path Fresh(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    return folder;
  }

  bool Check(const std::string& line) {
    played.lines.push_back(line);
    const Observation now = Observation::Of(game_);
    if (line == kCheckReload) {
      played.violation = CareInvariants::ReloadShowsStore(now);
    } else if (line.starts_with(kCheckLeft)) {
      const std::string room = line.substr(kCheckLeft.size());
      // A game that has quit counts as having left the room, whatever its scene still says.
      if (!quit_ && now.scene == room) {
        played.violation = Violation{"no dead end",
                                     "back keys and closed adverts leave " + room + " in no " +
                                         std::to_string(static_cast<int>(kWayOutSeconds)) + " s",
                                     "# expected to have left " + room + " by now"};
      }
    }
    return true;
  }

  std::filesystem::path folder_;
  SloppyGame game_;
  CareInvariants checks_;
  bool quit_ = false;
};

}  // namespace

PlayedGame PlaySeed(std::uint64_t seed, const std::filesystem::path& dataFolder) {
  Table table(SloppyHands::StartFor(seed), dataFolder);
  SloppyHands hands(seed);
  // With 100 lines wanted the loop makes at most 400 tries, so hands whose lines keep failing
  // cannot hold it up forever.
  const int wanted = SloppyHands::LinesFor(seed);
  // Lines that did nothing are not counted, but a game ends anyway after this many tries.
  for (int tries = 0; tries < wanted * 4 && static_cast<int>(table.played.lines.size()) < wanted && !table.Over();
       ++tries) {
    const std::string line = hands.Next(table.game());
    // The hands changed their own state when they chose the line, so they must be told when it did
    // nothing.
    if (!table.Play(line)) hands.Undo(line);
  }
  table.End(hands);
  return table.played;
}

PlayedGame Replay(const GameStart& start, const std::vector<std::string>& lines,
                  const std::filesystem::path& dataFolder) {
  Table table(start, dataFolder);
  for (const std::string& line : lines) {
    if (table.Over()) break;
    // Unlike in PlaySeed, a line without effect ends the game here: each recorded line worked
    // once, so the replay has left the recorded path.
    if (!table.Play(line)) table.played.replayBroke = true;
  }
  return table.played;
}

std::vector<std::string> Shrink(const std::vector<std::string>& lines,
                                const std::function<bool(const std::vector<std::string>&)>& fails, int budget) {
  // The full list is taken as failing without being tried, and it comes back unchanged if no cut
  // holds.
  std::vector<std::string> current = lines;
  std::size_t parts = 2;
  while (current.size() >= 2 && budget > 0) {
    // Rounded up, so the parts cover the whole list. With 10 lines and no successful cut, 2, 4, 8
    // and 10 parts give chunks of 5, 3, 2 and 1.
    const std::size_t chunk = (current.size() + parts - 1) / parts;
    bool reduced = false;
    // Try the game without each chunk in turn.
    for (std::size_t start = 0; start < current.size() && budget > 0; start += chunk) {
      std::vector<std::string> candidate(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(candidate.end(),
                       current.begin() + static_cast<std::ptrdiff_t>(std::min(current.size(), start + chunk)),
                       current.end());
      --budget;
      if (fails(candidate)) {
        current = std::move(candidate);
        // One part fewer keeps the chunk size about the same: 8 lines in 4 parts lose a chunk of
        // 2, and 6 lines in 3 parts are again cut by 2.
        parts = std::max<std::size_t>(parts - 1, 2);
        reduced = true;
        break;
      }
    }
    if (!reduced) {
      // Single lines are the finest cut, so another round would only repeat the same candidates.
      if (chunk == 1) break;
      parts = std::min(current.size(), parts * 2);
    }
  }
  return current;
}

PlayedGame ShrinkGame(const PlayedGame& failed, const std::filesystem::path& dataFolder, int budget) {
  if (!failed.violation) return failed;
  const std::string invariant = failed.violation->invariant;
  PlayedGame best = failed;
  const auto fails = [&](const std::vector<std::string>& lines) {
    PlayedGame again = Replay(failed.start, lines, dataFolder);
    // The invariant's name must match, though its detail may differ. Otherwise the search could
    // drift to another failure.
    const bool same = again.violation && again.violation->invariant == invariant && !again.replayBroke;
    if (same && again.lines.size() <= best.lines.size()) best = again;
    return same;
  };
  // The returned list is not needed. A replay stops at its violation and may have played fewer
  // lines than it was given, so best keeps the replay itself.
  Shrink(failed.lines, fails, budget);
  return best;
}

std::string AsScript(const PlayedGame& game) {
  std::ostringstream out;
  out << game.start.ScriptHeader() << "\n";
  if (game.violation) {
    out << "# Sloppy play, seed " << game.start.seed << ": \"" << game.violation->invariant << "\" broke: "
        << game.violation->detail << "\n";
  }
  for (std::size_t i = 0; i < game.lines.size(); ++i) {
    const std::string& line = game.lines[i];
    const bool last = i + 1 == game.lines.size();
    if (line.starts_with("#check")) {
      if (!last) continue;  // an end check that held: nothing to replay
      // Seven characters are "#check " with its space, so "#check left cocina" becomes "# checked
      // here: left cocina".
      out << "# checked here: " << line.substr(7) << "\n";
    } else {
      out << line << "\n";
    }
  }
  if (game.violation) {
    out << "# " << game.violation->invariant << "\n";
    // A failed script line carries no check, so only the invariant's name is written for it.
    if (!game.violation->check.empty()) out << game.violation->check << "\n";
  }
  return out.str();
}

}  // namespace sloppy
