#include "engine/Log.h"

namespace engine {

namespace {
std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

void Log::Write(std::string_view text) { Add(Level::Info, text); }
void Log::Error(std::string_view text) { Add(Level::Error, text); }
void Log::Trace(std::string_view text) {
  if (traces_) Add(Level::Trace, text);
}

void Log::Add(Level level, std::string_view text) {
  const std::lock_guard lock(adding_);
  lines_.push_back({level, OneLine(text)});
  if (sink_) sink_(lines_.back());
}

bool Log::Contains(std::string_view needle, std::size_t from) const {
  for (std::size_t i = from; i < lines_.size(); ++i) {
    if (lines_[i].text.find(needle) != std::string::npos) return true;
  }
  return false;
}

std::size_t Log::CountContaining(std::string_view needle) const {
  std::size_t n = 0;
  for (const Line& line : lines_) {
    if (line.text.find(needle) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace engine
