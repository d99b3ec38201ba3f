#include "platform/gles/FontAtlas.h"

// stb_rect_pack first: its rectangle type is the one the stb library was built with.
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Beyond Latin-1: the quotes, dashes, ellipsis, bullet and euro sign that game texts use,
// baked up front with it. The last one, a white square, stands for any character no font
// can draw: visibly a missing glyph, never mistaken for a typed '?'.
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

void UploadTexture(GLuint texture, glm::ivec2 size, const std::uint8_t* texels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, size.x, size.y, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::BakeCommonSet(std::vector<const stbtt_fontinfo*> fonts, int pixelSize,
                                                    int maxTextureSize, engine::Log& log, std::string& error) {
  if (fonts.empty() || !fonts.front()) {
    error = "no font to bake";
    return nullptr;
  }
  const stbtt_fontinfo& font = *fonts.front();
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
  atlas->log_ = &log;
  atlas->fonts_ = std::move(fonts);
  atlas->pixelSize_ = pixelSize;
  atlas->maxTextureSize_ = maxTextureSize;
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
  atlas->missing_ = static_cast<std::size_t>(atlas->latin1_['?']);
  for (std::size_t i = 0; i < kExtraCodePoints.size(); ++i) {
    const auto codePoint = static_cast<char32_t>(kExtraCodePoints[i]);
    if (codePoint == static_cast<char32_t>(kMissingGlyph)) atlas->missing_ = atlas->glyphs_.size();
    atlas->others_.emplace(codePoint, atlas->glyphs_.size());
    atlas->glyphs_.push_back(toGlyph(extra[i]));
  }
  atlas->whiteUv_ = {2.0f * invW, 0.5f * static_cast<float>(kWhiteRows) * invH};

  // Luminance stays white so the vertex colour tints it; alpha carries the coverage.
  std::vector<std::uint8_t>& texels = atlas->firstPageTexels_;
  texels.resize(coverage.size() * 2);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    texels[2 * i] = 255;
    texels[2 * i + 1] = coverage[i];
  }
  std::fill(texels.begin(), texels.begin() + static_cast<std::ptrdiff_t>(kWhiteRows * width * 2), 255);
  return atlas;
}

void FontAtlas::UploadFirstPage() {
  if (texture_ || firstPageTexels_.empty()) return;
  glGenTextures(1, &texture_);
  // Every glyph so far is on the first page.
  for (Glyph& g : glyphs_) g.texture = texture_;
  UploadTexture(texture_, textureSize_, firstPageTexels_.data());
  firstPageTexels_ = {};
}

// The page characters beyond the common set are baked into when first drawn. It keeps its
// coverage in memory only while it may still be rebuilt bigger (GLES 2 cannot read a texture
// back); the copy from before the rebuild lives on until the atlas goes, as quads already
// batched this frame still point into it.
struct FontAtlas::SecondPage {
  GLuint texture = 0;
  glm::ivec2 size{0};
  std::vector<std::uint8_t> coverage;
  stbrp_context packer{};
  std::vector<stbrp_node> nodes;
  GLuint retired = 0;
  glm::ivec2 retiredSize{0};
  bool grown = false;

  void StartPacker() {
    nodes.assign(static_cast<std::size_t>(size.x), stbrp_node{});
    stbrp_init_target(&packer, size.x, size.y, nodes.data(), static_cast<int>(nodes.size()));
  }
};

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
  if (second_) {
    if (second_->texture) glDeleteTextures(1, &second_->texture);
    if (second_->retired) glDeleteTextures(1, &second_->retired);
  }
}

std::size_t FontAtlas::MemoryBytes() const {
  const auto area = [](glm::ivec2 s) { return static_cast<std::size_t>(s.x) * static_cast<std::size_t>(s.y); };
  std::size_t bytes = area(textureSize_) * 2;
  if (second_) bytes += area(second_->size) * 2 + area(second_->retiredSize) * 2 + second_->coverage.capacity();
  return bytes;
}

glm::ivec2 FontAtlas::SecondPageSize() const { return second_ ? second_->size : glm::ivec2(0); }

const Glyph& FontAtlas::Find(char32_t codePoint) {
  if (codePoint < 256) {
    const int index = latin1_[codePoint];
    return glyphs_[index >= 0 ? static_cast<std::size_t>(index) : missing_];
  }
  if (const auto it = others_.find(codePoint); it != others_.end()) return glyphs_[it->second];
  // New to this atlas: the first font that has it, baked now; else the square, remembered so
  // the fonts are asked once.
  std::size_t index = missing_;
  for (const stbtt_fontinfo* font : fonts_) {
    const int glyphIndex = font ? stbtt_FindGlyphIndex(font, static_cast<int>(codePoint)) : 0;
    if (glyphIndex <= 0) continue;
    Glyph glyph;
    if (BakeOnDemand(*font, glyphIndex, glyph)) {
      index = glyphs_.size();
      glyphs_.push_back(glyph);
      demand_.push_back(index);
    } else if (!fullLogged_) {
      fullLogged_ = true;
      log_->Write("renderer: the " + std::to_string(pixelSize_) +
                 " px font atlas is full; characters new to it show as a square");
    }
    break;
  }
  others_.emplace(codePoint, index);
  return glyphs_[index];
}

bool FontAtlas::BakeOnDemand(const stbtt_fontinfo& font, int glyphIndex, Glyph& glyph) {
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize_));
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&font, glyphIndex, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(&font, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0;
  const int h = y1 - y0;
  glyph.texture = texture_;
  if (w <= 0 || h <= 0) return true;  // a space: it only advances

  if (!second_) {
    second_ = std::make_unique<SecondPage>();
    int side = kSecondPageMinSide;
    while (side < 16 * pixelSize_ && side < kSecondPageMaxSide) side *= 2;
    side = std::max(std::min(side, maxTextureSize_) / kSecondPageGrowth, 1);
    second_->size = {side, side};
    second_->coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    second_->StartPacker();
    glGenTextures(1, &second_->texture);
    // White and clear, as on the first page: filtering at a glyph's edge then fades its
    // alpha without darkening its colour.
    std::vector<std::uint8_t> blank(second_->coverage.size() * 2, 0);
    for (std::size_t i = 0; i < blank.size(); i += 2) blank[i] = 255;
    UploadTexture(second_->texture, second_->size, blank.data());
  }
  // A pixel of clear border on every side keeps filtering from borrowing a neighbour's edge.
  stbrp_rect rect{};
  rect.w = w + 2;
  rect.h = h + 2;
  const auto place = [&] { return stbrp_pack_rects(&second_->packer, &rect, 1) != 0; };
  if (!place() && !(GrowSecondPage() && place())) return false;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  stbtt_MakeGlyphBitmap(&font, pixels.data(), w, h, w, scale, scale, glyphIndex);
  const int x = rect.x + 1;
  const int y = rect.y + 1;
  std::vector<std::uint8_t> texels(pixels.size() * 2);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    texels[2 * i] = 255;
    texels[2 * i + 1] = pixels[i];
  }
  if (!second_->coverage.empty()) {
    for (int row = 0; row < h; ++row) {
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                  second_->coverage.begin() + static_cast<std::ptrdiff_t>(y + row) * second_->size.x + x);
    }
  }
  glBindTexture(GL_TEXTURE_2D, second_->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

  const glm::vec2 inv = 1.0f / glm::vec2(second_->size);
  glyph.quadMin = {static_cast<float>(x0), static_cast<float>(y0)};
  glyph.quadMax = {static_cast<float>(x1), static_cast<float>(y1)};
  glyph.uvMin = glm::vec2(x, y) * inv;
  glyph.uvMax = glm::vec2(x + w, y + h) * inv;
  glyph.texture = second_->texture;
  return true;
}

bool FontAtlas::GrowSecondPage() {
  SecondPage& page = *second_;
  if (page.grown) return false;
  page.grown = true;
  const glm::ivec2 old = page.size;
  const glm::ivec2 size = glm::min(old * kSecondPageGrowth, glm::ivec2(std::max(maxTextureSize_, 1)));
  if (size.x <= old.x && size.y <= old.y) {
    page.coverage = std::vector<std::uint8_t>();
    return false;
  }
  // The old glyphs keep their pixels in the top-left corner, which the packer is told is taken.
  const auto width = static_cast<std::size_t>(size.x);
  const auto oldWidth = static_cast<std::size_t>(old.x);
  std::vector<std::uint8_t> texels(width * static_cast<std::size_t>(size.y) * 2, 0);
  for (std::size_t i = 0; i < texels.size(); i += 2) texels[i] = 255;
  for (std::size_t row = 0; row < static_cast<std::size_t>(old.y); ++row) {
    for (std::size_t col = 0; col < oldWidth; ++col) {
      texels[2 * (row * width + col) + 1] = page.coverage[row * oldWidth + col];
    }
  }
  page.coverage = std::vector<std::uint8_t>();  // no rebuild after this one: the copy goes
  page.size = size;
  page.StartPacker();
  stbrp_rect taken{};
  taken.w = old.x;
  taken.h = old.y;
  stbrp_pack_rects(&page.packer, &taken, 1);
  page.retired = page.texture;
  page.retiredSize = old;
  glGenTextures(1, &page.texture);
  UploadTexture(page.texture, size, texels.data());
  const glm::vec2 ratio = glm::vec2(old) / glm::vec2(size);
  for (const std::size_t index : demand_) {
    Glyph& glyph = glyphs_[index];
    if (glyph.texture != page.retired) continue;
    glyph.uvMin *= ratio;
    glyph.uvMax *= ratio;
    glyph.texture = page.texture;
  }
  return taken.was_packed && taken.x == 0 && taken.y == 0;
}

}  // namespace platform
