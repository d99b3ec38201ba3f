#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"

struct stbtt_fontinfo;

namespace platform {

// One baked character: where its quad sits from the pen (pixels, y down from the baseline),
// which texture holds it and where it lies there.
struct Glyph {
  glm::vec2 quadMin{0.0f};
  glm::vec2 quadMax{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  float advance = 0.0f;
  GLuint texture = 0;
};

// The game's fonts at one pixel size in GL textures, luminance-alpha. The first page holds
// the common set (ASCII, Latin-1, the usual punctuation beyond it) and a white block the UI
// uses for plain rectangles, so most text and boxes share a texture and a draw call. Any
// other character is baked the first time it is asked for into a second page, from the
// first font that has it; one no font has shows as a white square.
class FontAtlas {
 public:
  // The second page starts at half its largest side and is rebuilt once at this many times
  // its width and height when it fills; past that new characters show the square. Its
  // largest side fits some 256 characters of the size, within these bounds, so a size's
  // characters beyond the common set cost it at most about 2.5 MB.
  static constexpr int kSecondPageGrowth = 2;
  static constexpr int kSecondPageMinSide = 256;
  static constexpr int kSecondPageMaxSide = 1024;

  // Bakes the common set of `fonts[0]` at `pixelSize` (the em size in pixels); nullptr with
  // `error` set if it cannot. The fonts must outlive the atlas; the rest are fallbacks, in order.
  // It touches no GL and only reads the fonts, so several sizes can be baked side by side on
  // other threads; UploadFirstPage then puts the common set in its texture, on the thread that
  // draws, before the atlas is used.
  static std::unique_ptr<FontAtlas> BakeCommonSet(std::vector<const stbtt_fontinfo*> fonts, int pixelSize,
                                                  int maxTextureSize, engine::Log& log, std::string& error);
  void UploadFirstPage();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The glyph of a code point, baked now if it is new; the reference stays valid for the
  // atlas's life, though a later call may move the glyph to a rebuilt page.
  const Glyph& Find(char32_t codePoint);
  // The white square that stands for a character no font has.
  const Glyph& Missing() const { return glyphs_[missing_]; }
  // The first page: the common set and the white block.
  GLuint Texture() const { return texture_; }
  // A texture coordinate inside the white block.
  glm::vec2 WhiteUv() const { return whiteUv_; }
  int PixelSize() const { return pixelSize_; }
  float Ascent() const { return ascent_; }    // pixels above the baseline
  float Descent() const { return descent_; }  // pixels below the baseline (positive)
  float LineHeight() const { return lineHeight_; }
  glm::ivec2 TextureSize() const { return textureSize_; }
  // The second page's size now; zero until a character needs it.
  glm::ivec2 SecondPageSize() const;
  // Bytes the atlas holds: its textures (with the second page's copy from before a rebuild)
  // and the second page's coverage kept in memory while it may still be rebuilt.
  std::size_t MemoryBytes() const;
  int BakedOnDemand() const { return static_cast<int>(demand_.size()); }

 private:
  struct SecondPage;
  FontAtlas();
  // Renders one glyph into the second page; false when it does not fit.
  bool BakeOnDemand(const stbtt_fontinfo& font, int glyphIndex, Glyph& glyph);
  // Rebuilds the full second page once, bigger; false when it cannot grow.
  bool GrowSecondPage();

  engine::Log* log_ = nullptr;
  std::vector<const stbtt_fontinfo*> fonts_;
  GLuint texture_ = 0;
  int pixelSize_ = 0;
  int maxTextureSize_ = 0;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineHeight_ = 0.0f;
  glm::vec2 whiteUv_{0.0f};
  glm::ivec2 textureSize_{0};
  std::array<int, 256> latin1_{};                // glyph index per Latin-1 code point, -1 = none
  std::unordered_map<char32_t, std::size_t> others_;  // every other code point asked for so far
  std::deque<Glyph> glyphs_;                     // a deque: references survive new glyphs
  std::vector<std::size_t> demand_;              // glyphs on the second page
  std::size_t missing_ = 0;
  std::unique_ptr<SecondPage> second_;
  std::vector<std::uint8_t> firstPageTexels_;  // baked, not yet uploaded
  bool fullLogged_ = false;
};

}  // namespace platform
