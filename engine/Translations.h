#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One row of a translation table: a text as the game writes it and as the player reads it
// (empty: as written). In either, "{}" stands for a part copied as it is (a number, a name) and "{t}" for a part
// that is itself looked up (a food's name inside a sentence). Holes appear in the same order
// on both sides.
struct Translation {
  std::string_view source;
  std::string_view shown;
};

// The language the player reads. The game writes its texts in its own language; every text
// on screen passes through Show on its way to the renderer, so no text, key or stored value
// changes in the game's code. A text with letters that the table does not cover is shown
// as written and remembered as missing, which the tests read.
class Translations {
 public:
  // `code` names the language ("es", "en"). Until a language is chosen texts show as written.
  void Use(std::string code, std::span<const Translation> table);
  const std::string& Language() const { return code_; }
  // Counts the choices of language, so a text looked up under an earlier one can tell.
  unsigned Generation() const { return generation_; }

  // The text as the player reads it.
  const std::string& Show(const std::string& text) const;
  // Texts with letters that no row covered since the language was chosen.
  const std::set<std::string>& Missing() const { return missing_; }

 private:
  bool Match(const Translation& row, std::string_view text, std::string* out) const;

  std::string code_;
  unsigned generation_ = 0;
  std::span<const Translation> table_;
  std::unordered_map<std::string_view, std::string_view> whole_;
  std::vector<const Translation*> patterns_;  // the rows with holes, the most written first
  mutable std::unordered_map<std::string, std::string> memo_;
  mutable std::set<std::string> missing_;
};

}  // namespace engine
