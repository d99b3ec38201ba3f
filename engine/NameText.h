#pragma once

#include <string>
#include <string_view>

namespace engine {

// Characters a typed text never keeps: C0 and C1 control characters and DEL, and the
// bidirectional embedding, override and isolate controls (U+202A..U+202E, U+2066..U+2069),
// which would reorder what is drawn after them.
bool IsDroppedFromText(char32_t codePoint);
// Characters that draw nothing (spaces, joiners, the byte-order mark, fillers).
bool IsInvisible(char32_t codePoint);

// Decodes the UTF-8 sequence at `i` into `codePoint`; returns its length in bytes, or 0
// when it is not valid UTF-8 (overlong, a surrogate, beyond U+10FFFF, cut short).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& codePoint);

// A name as the player typed it, made safe to keep and show: invalid UTF-8 and the dropped
// characters go, and a name with nothing visible left is empty.
std::string CleanName(std::string_view typed);

}  // namespace engine
