#include "app/GameOptions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/NumberText.h"

namespace app {

namespace {

// Reads a flag's value into the options; returns why the value is bad, or nothing.
using Apply = std::string (*)(GameOptions&, std::string_view);

struct Flag {
  std::string_view name;
  std::string_view value;  // the value's placeholder in the help; empty for a switch
  std::string_view help;
  Apply apply;
};

template <class T>
bool ReadNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return engine::ReadNumber(text, out);
  } else {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

std::string NotEmpty(std::string_view text) { return text.empty() ? "needs a value" : ""; }

constexpr int kMaxScreenSide = 16384;

const Flag kFlags[] = {
    {"--headless", "", "run with no window: a fixed frame time, input from a play script (or standard input)",
     [](GameOptions& o, std::string_view) {
       o.headless = true;
       return std::string();
     }},
    {"--no-vsync", "", "window: draw frames as fast as they come instead of at the screen's rate",
     [](GameOptions& o, std::string_view) {
       o.vsync = false;
       return std::string();
     }},
    {"--full-scale", "", "window: draw the rooms at the screen's full size (for screenshots to compare) instead of the quality's",
     [](GameOptions& o, std::string_view) {
       o.fullScale = true;
       return std::string();
     }},
    {"--data-dir", "DIR", "the folder of the saved game (default $XDG_DATA_HOME/zuduvo or ~/.local/share/zuduvo)",
     [](GameOptions& o, std::string_view v) {
       o.dataDir = std::filesystem::path(v);
       return NotEmpty(v);
     }},
    {"--scene", "NAME", "start in this scene instead of the first one",
     [](GameOptions& o, std::string_view v) {
       o.scene = std::string(v);
       return NotEmpty(v);
     }},
    {"--script", "FILE", "run this play script on a fixed frame time, drawn in the window unless --headless (\"-\": standard input)",
     [](GameOptions& o, std::string_view v) {
       o.scriptFile = std::string(v);
       return NotEmpty(v);
     }},
    {"--seed", "N", "seed of the game's random generator (default 1)",
     [](GameOptions& o, std::string_view v) {
       std::uint64_t seed = 0;
       if (!ReadNumber(v, seed)) return std::string("must be a whole number from 0 to 18446744073709551615");
       o.seed = seed;
       return std::string();
     }},
    {"--size", "WxH", "screen size in pixels (default 720x1280)",
     [](GameOptions& o, std::string_view v) {
       const std::size_t x = v.find('x');
       int w = 0;
       int h = 0;
       if (x == std::string_view::npos || !ReadNumber(v.substr(0, x), w) || !ReadNumber(v.substr(x + 1), h) ||
           w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide) {
         return "must be WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxScreenSide);
       }
       o.screenWidth = w;
       o.screenHeight = h;
       return std::string();
     }},
    {"--dpi", "N", "screen density in dots per inch (default 320; the window reads its display's unless given)",
     [](GameOptions& o, std::string_view v) {
       float dpi = 0.0f;
       if (!ReadNumber(v, dpi) || !std::isfinite(dpi) || dpi <= 0.0f || dpi > 10000.0f) {
         return std::string("must be a number above 0 and at most 10000");
       }
       o.dpi = dpi;
       o.dpiGiven = true;
       return std::string();
     }},
    {"--frame-time", "S", "scripted runs (headless or in the window): seconds per frame (default 1/60)",
     [](GameOptions& o, std::string_view v) {
       float seconds = 0.0f;
       if (!ReadNumber(v, seconds) || !std::isfinite(seconds) || seconds <= 0.0f || seconds > 1.0f) {
         return std::string("must be a number of seconds above 0 and at most 1");
       }
       o.frameTime = seconds;
       return std::string();
     }},
    {"--clock-offset", "SECONDS", "seconds added to the wall clock the game reads (may be negative)",
     [](GameOptions& o, std::string_view v) {
       double seconds = 0.0;
       if (!ReadNumber(v, seconds) || !std::isfinite(seconds) || std::fabs(seconds) > 1e10) {
         return std::string("must be a number of seconds between -1e10 and 1e10");
       }
       o.clockOffset = seconds;
       return std::string();
     }},
    {"--start-utc", "SECONDS", "scripted runs: the wall clock at the start, in seconds since 1970 (default: now)",
     [](GameOptions& o, std::string_view v) {
       double seconds = 0.0;
       if (!ReadNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0.0 || seconds > 1e10) {
         return std::string("must be a number of seconds between 0 and 1e10");
       }
       o.startUtc = seconds;
       return std::string();
     }},
    {"--set", "NAME=VALUE", "a setting for this run (see settings.toml), over the file and the environment",
     [](GameOptions& o, std::string_view v) {
       const std::size_t eq = v.find('=');
       if (eq == std::string_view::npos || eq == 0) return std::string("must be NAME=VALUE");
       o.settings.emplace_back(std::string(v.substr(0, eq)), std::string(v.substr(eq + 1)));
       return std::string();
     }},
    {"--backups", "", "list the backup copies of the saved game (creature name and date) and exit",
     [](GameOptions& o, std::string_view) {
       o.listBackups = true;
       return std::string();
     }},
    {"--restore-backup", "N", "replace the saved game with backup copy N as --backups numbers them, and exit",
     [](GameOptions& o, std::string_view v) {
       int number = 0;
       if (!ReadNumber(v, number) || number < 1) return std::string("must be a copy number from --backups (1 = newest)");
       o.restoreBackup = number;
       return std::string();
     }},
    {"--record", "FILE", "window: write what the player does as a play script that replays headless",
     [](GameOptions& o, std::string_view v) {
       o.recordFile = std::filesystem::path(v);
       return NotEmpty(v);
     }},
    {"--trace", "", "play: keep the game's trace lines (per-frame and debugging) in the log, as scripts and tests do",
     [](GameOptions& o, std::string_view) {
       o.trace = true;
       return std::string();
     }},
    {"--lang", "TAG", "the device's language, as \"en\" or \"es-ES\" (default: the system's in play, Spanish in scripts); a language chosen in the options wins",
     [](GameOptions& o, std::string_view v) {
       o.language = std::string(v);
       return NotEmpty(v);
     }},
    {"--help", "", "show this help and exit",
     [](GameOptions& o, std::string_view) {
       o.help = true;
       return std::string();
     }},
};

const Flag* FindFlag(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const Flag& f : kFlags) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

}  // namespace

ParsedOptions ParseGameOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> value;
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const Flag* flag = FindFlag(arg);
    if (!flag) {
      parsed.error = arg.starts_with("-") ? "unknown flag \"" + std::string(arg) + "\""
                                          : "unexpected argument \"" + std::string(arg) + "\"";
      return parsed;
    }
    if (flag->value.empty()) {
      if (value) {
        parsed.error = std::string(flag->name) + " takes no value";
        return parsed;
      }
    } else if (!value) {
      if (i + 1 >= args.size()) {
        parsed.error = std::string(flag->name) + " needs a value: " + std::string(flag->name) + " " +
                       std::string(flag->value);
        return parsed;
      }
      value = args[++i];
    }
    // The saved game's folder is the first one given: the flags a script's "#!" line brings,
    // pasted after the player's own, never move it somewhere else.
    if (flag->name == "--data-dir" && !parsed.options.dataDir.empty()) {
      if (std::filesystem::path(value.value_or("")) != parsed.options.dataDir) {
        parsed.notes.push_back("--data-dir given again (\"" + std::string(value.value_or("")) + "\"); the first one, \"" +
                               parsed.options.dataDir.string() + "\", is kept");
      }
      continue;
    }
    if (std::string problem = flag->apply(parsed.options, value.value_or("")); !problem.empty()) {
      parsed.error = std::string(flag->name) + " " + problem + " (got \"" + std::string(value.value_or("")) + "\")";
      return parsed;
    }
  }
  if (parsed.options.recordFile && (parsed.options.headless || parsed.options.scriptFile)) {
    parsed.error = "--record records play in the window: it goes with neither --headless nor --script";
  }
  return parsed;
}

std::string GameUsage() {
  std::string text = "Usage: zuduvo [flags]\n";
#ifdef ZUDUVO_HAS_WINDOW
  text +=
      "A virtual pet. With no flags it opens in a window and plays in real time; a script\n"
      "(--script) plays in the window on a fixed frame time, and --headless runs with no window.\n\n";
#else
  text += "A virtual pet. This build has no window (built without it): run it with --headless.\n\n";
#endif
  for (const Flag& f : kFlags) {
    std::string left = "  " + std::string(f.name);
    if (!f.value.empty()) left += " " + std::string(f.value);
    if (left.size() < 26) left.resize(26, ' ');
    text += left + " " + std::string(f.help) + "\n";
  }
  text +=
      "\nThe game's log goes to standard output (error lines start with \"error: \").\n"
      "Exit status: 0 when the run ends cleanly and every check passes, 1 when a check or a script\n"
      "line fails, an error line was not expected or the game stopped on an error, 2 for a bad\n"
      "command line.\n";
  return text;
}

}  // namespace app
