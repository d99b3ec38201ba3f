#include "engine/Translations.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

// Drawn texts that change every frame (a clock, a score) would grow the memo without end;
// past this many it starts again.
constexpr std::size_t kMemoLimit = 4096;

bool HasLetters(std::string_view text) {
  // Any byte of a multi-byte character counts: accented letters and ¡¿ are the language's.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalpha(u) != 0;
  });
}

struct Piece {
  std::string_view literal;  // text before the hole
  bool looked_up = false;    // the hole after it is "{t}"
  bool hole = false;         // false for the last literal
};

std::vector<Piece> Split(std::string_view pattern) {
  std::vector<Piece> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plain = pattern.find("{}", start);
    const std::size_t looked = pattern.find("{t}", start);
    const std::size_t at = std::min(plain, looked);
    if (at == std::string_view::npos) {
      pieces.push_back({pattern.substr(start), false, false});
      return pieces;
    }
    pieces.push_back({pattern.substr(start, at - start), at == looked, true});
    start = at + (at == looked ? 3 : 2);
  }
}

bool HasHoles(std::string_view pattern) {
  return pattern.find("{}") != std::string_view::npos || pattern.find("{t}") != std::string_view::npos;
}

// Fills `holes` with the parts of `text` that the holes of `pieces` stand for; the shortest
// part that lets the rest match wins, so "{} de {}" splits at the first " de ".
bool Fit(const std::vector<Piece>& pieces, std::size_t i, std::string_view text, std::vector<std::string_view>& holes) {
  const Piece& p = pieces[i];
  if (text.substr(0, p.literal.size()) != p.literal) return false;
  text.remove_prefix(p.literal.size());
  if (!p.hole) return text.empty();
  for (std::size_t len = 1; len <= text.size(); ++len) {
    holes.push_back(text.substr(0, len));
    if (Fit(pieces, i + 1, text.substr(len), holes)) return true;
    holes.pop_back();
  }
  return false;
}

// How much of a pattern is fixed text rather than holes.
std::size_t Written(std::string_view pattern) {
  std::size_t holes = 0;
  for (const Piece& p : Split(pattern)) holes += p.hole ? (p.looked_up ? 3 : 2) : 0;
  return pattern.size() - holes;
}

}  // namespace

void Translations::Use(std::string code, std::span<const Translation> table) {
  code_ = std::move(code);
  ++generation_;
  table_ = table;
  whole_.clear();
  patterns_.clear();
  for (const Translation& row : table_) {
    if (!HasHoles(row.source)) {
      whole_.emplace(row.source, row.shown.empty() ? row.source : row.shown);
    } else {
      patterns_.push_back(&row);
    }
  }
  // "{} · texto copiado" before "{} · {}": a text is read by the pattern that fixes most of it.
  std::stable_sort(patterns_.begin(), patterns_.end(), [](const Translation* a, const Translation* b) {
    return Written(a->source) > Written(b->source);
  });
  memo_.clear();
  missing_.clear();
}

bool Translations::Match(const Translation& row, std::string_view text, std::string* out) const {
  const std::vector<Piece> from = Split(row.source);
  std::vector<std::string_view> holes;
  if (!Fit(from, 0, text, holes)) return false;
  std::string shown;
  std::size_t next = 0;
  for (const Piece& p : Split(row.shown.empty() ? row.source : row.shown)) {
    shown += p.literal;
    if (!p.hole || next >= holes.size()) continue;
    const std::string hole(holes[next]);
    // A hole is looked up when either side marks it so.
    const bool look = p.looked_up || from[next].looked_up;
    shown += look ? std::string(Show(hole)) : hole;
    ++next;
  }
  *out = std::move(shown);
  return true;
}

const std::string& Translations::Show(const std::string& text) const {
  if (code_.empty() || !HasLetters(text)) return text;
  if (auto hit = memo_.find(text); hit != memo_.end()) return hit->second;
  if (memo_.size() >= kMemoLimit) memo_.clear();

  std::string shown;
  bool found = false;
  if (auto hit = whole_.find(text); hit != whole_.end()) {
    shown = std::string(hit->second);
    found = true;
  } else {
    for (const Translation* row : patterns_) {
      if (Match(*row, text, &shown)) {
        found = true;
        break;
      }
    }
  }
  if (!found) {
    missing_.insert(text);
    shown = text;
  }
  return memo_.emplace(text, std::move(shown)).first->second;
}

}  // namespace engine
