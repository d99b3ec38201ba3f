#include "platform/sdl/FontAtlas.h"

// stb_rect_pack first: its rectangle type is the one the stb library was built with.
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Beyond Latin-1: the quotes, dashes, ellipsis, bullet and euro sign that game texts use.
// The last one, a white square, stands for any character the atlas cannot draw: visibly a
// missing glyph, never mistaken for a typed '?'.
constexpr int kMissingGlyph = 0x25A1;
constexpr std::array<int, 18> kExtraCodePoints = {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E,
                                                  0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                                  0x2026, 0x20AC, 0x2122, kMissingGlyph};
constexpr int kAsciiFirst = 32;
constexpr int kAsciiCount = 95;    // ' ' .. '~'
constexpr int kLatin1First = 160;
constexpr int kLatin1Count = 96;   // NBSP .. 'ÿ'
// Rows at the top of the atlas kept white for untextured UI rectangles.
constexpr int kWhiteRows = 4;

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Bake(const stbtt_fontinfo& font, int pixelSize, int maxTextureSize,
                                           std::string& error) {
  std::vector<stbtt_packedchar> ascii(kAsciiCount);
  std::vector<stbtt_packedchar> latin1(kLatin1Count);
  std::vector<stbtt_packedchar> extra(kExtraCodePoints.size());
  std::array<int, kExtraCodePoints.size()> extraCodes = kExtraCodePoints;
  std::array<stbtt_pack_range, 3> ranges{};
  const float size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
  ranges[0] = {size, kAsciiFirst, nullptr, kAsciiCount, ascii.data(), 0, 0};
  ranges[1] = {size, kLatin1First, nullptr, kLatin1Count, latin1.data(), 0, 0};
  ranges[2] = {size, 0, extraCodes.data(), static_cast<int>(extraCodes.size()), extra.data(), 0, 0};

  // The smallest square-ish power-of-two texture that holds every glyph. Each try only packs
  // the glyphs' boxes; rendering them, most of a bake's work, happens once, at the size found.
  std::vector<unsigned char> coverage;
  std::vector<stbrp_rect> rects(ascii.size() + latin1.size() + extra.size());
  int width = 128;
  int height = 128;
  bool packed = false;
  while (!packed && width <= maxTextureSize && height <= maxTextureSize) {
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    stbtt_pack_context context{};
    if (stbtt_PackBegin(&context, coverage.data() + static_cast<std::size_t>(kWhiteRows) * static_cast<std::size_t>(width),
                        width, height - kWhiteRows, width, 1, nullptr)) {
      const int n = stbtt_PackFontRangesGatherRects(&context, &font, ranges.data(), static_cast<int>(ranges.size()),
                                                    rects.data());
      stbtt_PackFontRangesPackRects(&context, rects.data(), n);
      packed = std::all_of(rects.begin(), rects.begin() + n, [](const stbrp_rect& r) { return r.was_packed != 0; });
      if (packed) {
        packed = stbtt_PackFontRangesRenderIntoRects(&context, &font, ranges.data(), static_cast<int>(ranges.size()),
                                                     rects.data()) != 0;
      }
      stbtt_PackEnd(&context);
    }
    if (!packed) (width <= height ? width : height) *= 2;
  }
  if (!packed) {
    error = "font size " + std::to_string(pixelSize) + " does not fit a " + std::to_string(maxTextureSize) +
            " texture";
    return nullptr;
  }

  auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
  atlas->pixelSize_ = pixelSize;
  atlas->textureSize_ = {width, height};
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize));
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
  atlas->ascent_ = static_cast<float>(ascent) * scale;
  atlas->descent_ = static_cast<float>(-descent) * scale;
  atlas->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

  const float invW = 1.0f / static_cast<float>(width);
  const float invH = 1.0f / static_cast<float>(height);
  const auto toGlyph = [&](const stbtt_packedchar& pc) {
    Glyph g;
    g.quadMin = {pc.xoff, pc.yoff};
    g.quadMax = {pc.xoff2, pc.yoff2};
    g.uvMin = {static_cast<float>(pc.x0) * invW, static_cast<float>(pc.y0 + kWhiteRows) * invH};
    g.uvMax = {static_cast<float>(pc.x1) * invW, static_cast<float>(pc.y1 + kWhiteRows) * invH};
    g.advance = pc.xadvance;
    return g;
  };
  atlas->latin1_.fill(-1);
  for (int i = 0; i < kAsciiCount; ++i) {
    atlas->latin1_[static_cast<std::size_t>(kAsciiFirst + i)] = static_cast<int>(atlas->glyphs_.size());
    atlas->glyphs_.push_back(toGlyph(ascii[static_cast<std::size_t>(i)]));
  }
  for (int i = 0; i < kLatin1Count; ++i) {
    atlas->latin1_[static_cast<std::size_t>(kLatin1First + i)] = static_cast<int>(atlas->glyphs_.size());
    atlas->glyphs_.push_back(toGlyph(latin1[static_cast<std::size_t>(i)]));
  }
  for (std::size_t i = 0; i < kExtraCodePoints.size(); ++i) {
    atlas->extras_.emplace_back(static_cast<char32_t>(kExtraCodePoints[i]), static_cast<int>(atlas->glyphs_.size()));
    atlas->glyphs_.push_back(toGlyph(extra[i]));
  }
  std::sort(atlas->extras_.begin(), atlas->extras_.end());
  atlas->fallback_ = atlas->latin1_['?'];
  for (const auto& [codePoint, index] : atlas->extras_) {
    if (codePoint == static_cast<char32_t>(kMissingGlyph)) atlas->fallback_ = index;
  }
  atlas->whiteUv_ = {2.0f * invW, 0.5f * static_cast<float>(kWhiteRows) * invH};

  // Luminance stays white so the vertex colour tints it; alpha carries the coverage.
  std::vector<std::uint8_t> texels(coverage.size() * 2);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    texels[2 * i] = 255;
    texels[2 * i + 1] = coverage[i];
  }
  std::fill(texels.begin(), texels.begin() + static_cast<std::ptrdiff_t>(kWhiteRows * width * 2), 255);
  glGenTextures(1, &atlas->texture_);
  glBindTexture(GL_TEXTURE_2D, atlas->texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
               texels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return atlas;
}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

const Glyph& FontAtlas::Find(char32_t codePoint) const {
  if (codePoint < 256) {
    const int index = latin1_[codePoint];
    return glyphs_[static_cast<std::size_t>(index >= 0 ? index : fallback_)];
  }
  const auto it = std::lower_bound(extras_.begin(), extras_.end(), std::pair<char32_t, int>(codePoint, -1));
  if (it != extras_.end() && it->first == codePoint) return glyphs_[static_cast<std::size_t>(it->second)];
  return glyphs_[static_cast<std::size_t>(fallback_)];
}

}  // namespace platform
