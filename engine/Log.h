#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's diagnostic log. Each message is one line, kept exactly as given (control
// characters inside a message are escaped so a line stays a line). Tests read the lines back;
// headless runs also print them.
//
// Lines may come from two threads at once while the game starts (the window opening on one,
// the first room being built on the other): adding a line is locked. Reading them back is for
// the frame thread, once the start is over.
class Log {
 public:
  // Trace: the game's per-frame and debugging lines. Kept only while traces are on: on by
  // default (tests and scripts read them back), off in play so a player's log holds the
  // warnings, the errors and what the store, the network and the devices say.
  enum class Level { Info, Error, Trace };
  struct Line {
    Level level = Level::Info;
    std::string text;
  };

  void Write(std::string_view text);
  void Error(std::string_view text);
  void Trace(std::string_view text);
  void SetTraces(bool on) { traces_ = on; }
  bool TracesOn() const { return traces_; }

  const std::vector<Line>& Lines() const { return lines_; }
  // True if some line at or after `from` contains `needle`.
  bool Contains(std::string_view needle, std::size_t from = 0) const;
  std::size_t CountContaining(std::string_view needle) const;
  void Clear() { lines_.clear(); }

  // Called with every new line (for example to print it); at most one sink.
  void SetSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }

 private:
  void Add(Level level, std::string_view text);
  std::mutex adding_;
  std::vector<Line> lines_;
  std::function<void(const Line&)> sink_;
  bool traces_ = true;
};

}  // namespace engine
