#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

struct stbtt_fontinfo;

namespace platform {

// One baked character: where its quad sits from the pen (pixels, y down from the baseline)
// and where it lies in the atlas texture.
struct Glyph {
  glm::vec2 quadMin{0.0f};
  glm::vec2 quadMax{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  float advance = 0.0f;
};

// The game's character set (Latin-1 and the common punctuation beyond it) baked at one
// pixel size into one GL texture, luminance-alpha, with a white block the UI uses for plain
// rectangles so text and boxes share a texture and a draw call.
class FontAtlas {
 public:
  // Bakes at `pixelSize` (the em size in pixels); nullptr with `error` set if it cannot.
  static std::unique_ptr<FontAtlas> Bake(const stbtt_fontinfo& font, int pixelSize, int maxTextureSize,
                                         std::string& error);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The glyph of a code point; characters outside the set show as '?'.
  const Glyph& Find(char32_t codePoint) const;
  GLuint Texture() const { return texture_; }
  // A texture coordinate inside the white block.
  glm::vec2 WhiteUv() const { return whiteUv_; }
  int PixelSize() const { return pixelSize_; }
  float Ascent() const { return ascent_; }    // pixels above the baseline
  float Descent() const { return descent_; }  // pixels below the baseline (positive)
  float LineHeight() const { return lineHeight_; }
  glm::ivec2 TextureSize() const { return textureSize_; }

 private:
  FontAtlas() = default;

  GLuint texture_ = 0;
  int pixelSize_ = 0;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineHeight_ = 0.0f;
  glm::vec2 whiteUv_{0.0f};
  glm::ivec2 textureSize_{0};
  std::array<int, 256> latin1_{};                  // glyph index per Latin-1 code point, -1 = none
  std::vector<std::pair<char32_t, int>> extras_;   // sorted by code point
  std::vector<Glyph> glyphs_;
  int fallback_ = 0;
};

}  // namespace platform
