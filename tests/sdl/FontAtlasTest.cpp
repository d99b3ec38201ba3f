// The font atlas baking characters beyond its common set the first time text asks for them.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gles/EmbeddedFont.h"
#include "platform/gles/FontLibrary.h"
#include "platform/gles/QuadIndices.h"
#include "platform/gles/UiBatch.h"
#include "platform/gles/UiPainter.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::FontAtlas;
using platform::Glyph;

bool SameSpot(const Glyph& a, const Glyph& b) {
  return a.texture == b.texture && a.uvMin == b.uvMin && a.uvMax == b.uvMax;
}

struct FontFixture : testing_support::EngineFixture {
  sdl_test::GlTestWindow gl{engine, 256, 256};
  std::unique_ptr<platform::FontLibrary> fonts;
  FontFixture() {
    if (gl.window) fonts = std::make_unique<platform::FontLibrary>(platform::EmbeddedFont(), engine.log());
  }
};

#define SKIP_WITHOUT_GL(fx) \
  if (!(fx).gl.window) GTEST_SKIP() << "no GL here: " << (fx).gl.error

TEST(FontAtlas, GreekCyrillicAndLatinExtendedLettersDrawTheirOwnGlyphs) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  FontAtlas* atlas = fx.fonts->Atlas(28);
  ASSERT_NE(atlas, nullptr);
  const Glyph& missing = atlas->Missing();
  struct Case {
    char32_t codePoint;
    bool commonSet;  // baked up front
  };
  const std::vector<Case> cases = {
      {U'n', true},  {U'ñ', true},  {U'€', true},                                   // the common set
      {U'Κ', false}, {U'ί', false}, {U'τ', false}, {U'σ', false}, {U'ς', false},  // Greek
      {U'М', false}, {U'у', false}, {U'р', false}, {U'Ж', false}, {U'ё', false},  // Cyrillic
      {U'ő', false}, {U'Ł', false}, {U'ğ', false},                                // Latin Extended-A
  };
  std::vector<Glyph> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
    const Glyph glyph = atlas->Find(c.codePoint);
    EXPECT_FALSE(SameSpot(glyph, missing));
    EXPECT_GT(glyph.quadMax.x, glyph.quadMin.x);
    EXPECT_GT(glyph.quadMax.y, glyph.quadMin.y);
    EXPECT_GT(glyph.advance, 0.0f);
    EXPECT_NE(glyph.texture, 0u);
    EXPECT_EQ(glyph.texture == atlas->Texture(), c.commonSet);
    for (const Glyph& other : seen) EXPECT_FALSE(SameSpot(glyph, other));
    seen.push_back(glyph);
  }
  // Asked again, the same glyphs come back without another bake.
  const int baked = atlas->BakedOnDemand();
  EXPECT_EQ(baked, 13);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(SameSpot(atlas->Find(cases[i].codePoint), seen[i]));
  EXPECT_EQ(atlas->BakedOnDemand(), baked);
  // Another size bakes its own.
  EXPECT_EQ(fx.fonts->Atlas(40)->BakedOnDemand(), 0);
}

TEST(FontAtlas, ACharacterNoFontHasDrawsTheSquare) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  FontAtlas* atlas = fx.fonts->Atlas(28);
  // A cat in Chinese, an unassigned Greek slot, a private-use character, a control character.
  for (const char32_t codePoint : {U'\u732B', U'\u0378', U'\U0010FFFD', U'\u0085'}) {
    SCOPED_TRACE(static_cast<unsigned>(codePoint));
    EXPECT_TRUE(SameSpot(atlas->Find(codePoint), atlas->Missing()));
  }
  EXPECT_EQ(atlas->BakedOnDemand(), 0);
  EXPECT_GT(atlas->Missing().quadMax.x, atlas->Missing().quadMin.x);  // the square is visible
}

// Draws `text` white on black at the top-left and reads back the pixels it covers.
std::vector<std::uint8_t> DrawnPixels(platform::FontLibrary& fonts, engine::Log& log, std::string_view text,
                                      int fontSize = 40) {
  platform::QuadIndices indices;
  platform::UiBatch batch(log, indices);
  platform::UiPainter painter(batch, fonts, 0);
  glViewport(0, 0, 256, 256);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  batch.Begin({256.0f, 256.0f});
  platform::TextStyle style;
  style.fontSize = fontSize;
  style.horizontal = platform::TextStyle::Horizontal::Left;
  style.vertical = platform::TextStyle::Vertical::Top;
  painter.Text({{0.0f, 0.0f}, {256.0f, 64.0f}}, text, style);
  batch.End();
  std::vector<std::uint8_t> pixels(256 * 256 * 4);
  glReadPixels(0, 0, 256, 256, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

int Lit(const std::vector<std::uint8_t>& pixels) {
  int lit = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 128 ? 1 : 0;
  return lit;
}

TEST(FontAtlas, BakedLettersReachTheScreen) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  const auto cyrillic = DrawnPixels(*fx.fonts, fx.engine.log(), "Ж");
  const auto greek = DrawnPixels(*fx.fonts, fx.engine.log(), "Ψ");
  const auto square = DrawnPixels(*fx.fonts, fx.engine.log(), "\u25A1");
  const auto nothing = DrawnPixels(*fx.fonts, fx.engine.log(), "猫");
  EXPECT_GT(Lit(cyrillic), 40);
  EXPECT_GT(Lit(greek), 40);
  EXPECT_NE(cyrillic, square);
  EXPECT_NE(greek, square);
  EXPECT_NE(cyrillic, greek);
  EXPECT_EQ(nothing, square);
}

TEST(FontAtlas, TheSecondPageGrowsOnceThenNewCharactersShowTheSquare) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  FontAtlas* atlas = fx.fonts->Atlas(platform::FontLibrary::kMinBakedSize);
  const auto bytes = [](glm::ivec2 size) { return static_cast<std::size_t>(size.x * size.y) * 2; };
  const Glyph first = atlas->Find(U'Ж');
  const GLuint before = first.texture;
  const glm::ivec2 start = atlas->SecondPageSize();
  EXPECT_EQ(start, glm::ivec2(FontAtlas::kSecondPageMinSide / FontAtlas::kSecondPageGrowth));
  const glm::vec2 firstTexel = first.uvMin * glm::vec2(start);
  // Every character of the font from Latin Extended on, until the page is full.
  int full = 0;
  for (char32_t cp = 0x100; cp < 0x10000 && full == 0; ++cp) {
    const int bakedBefore = atlas->BakedOnDemand();
    atlas->Find(cp);
    const bool refused = atlas->BakedOnDemand() == bakedBefore && fx.engine.log().Contains("font atlas is full");
    if (refused) full = static_cast<int>(cp);
  }
  ASSERT_NE(full, 0) << "the page never filled";
  EXPECT_EQ(fx.engine.log().CountContaining("font atlas is full"), 1u);
  // The first glyph moved to the rebuilt page, onto the same pixels, and the old page still
  // stands for quads batched before the rebuild.
  const Glyph moved = atlas->Find(U'Ж');
  EXPECT_NE(moved.texture, before);
  EXPECT_TRUE(glIsTexture(before));
  const glm::ivec2 grown = start * FontAtlas::kSecondPageGrowth;
  EXPECT_EQ(atlas->SecondPageSize(), grown);
  EXPECT_EQ(moved.uvMin * glm::vec2(grown), firstTexel);
  // Bounded: the first page, the second at its first and its grown size.
  EXPECT_EQ(atlas->MemoryBytes(), bytes(atlas->TextureSize()) + bytes(start) + bytes(grown));
  // Past the full page, characters already baked still draw; new ones show the square.
  EXPECT_FALSE(SameSpot(atlas->Find(U'Ж'), atlas->Missing()));
  EXPECT_TRUE(SameSpot(atlas->Find(static_cast<char32_t>(full)), atlas->Missing()));
}

TEST(FontAtlas, AFallbackFontDrawsWhatTheGamesFontLacks) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  const std::filesystem::path path = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no CJK font on this machine";
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_TRUE(fx.fonts->AddFallback(bytes));
  FontAtlas* atlas = fx.fonts->Atlas(28);
  EXPECT_FALSE(SameSpot(atlas->Find(U'\u732B'), atlas->Missing()));  // from the fallback
  EXPECT_FALSE(SameSpot(atlas->Find(U'Ж'), atlas->Missing()));       // still from the game's font
  EXPECT_TRUE(SameSpot(atlas->Find(U'\U0010FFFD'), atlas->Missing()));
  // Too late once text has been drawn: atlases already baked would not know it.
  EXPECT_FALSE(fx.fonts->AddFallback(bytes));
  fx.ExpectError("fallback font must be added before");
}

TEST(FontLibrary, SizesBakedSideBySideDrawAsTheSameSizesBakedWhenFirstDrawn) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  platform::FontLibrary prepared(platform::EmbeddedFont(), fx.engine.log());
  // A repeat, and one past the largest size baked (it bakes that one).
  prepared.BakeAhead(std::vector<int>{12, 20, 20, 33, 400});
  EXPECT_EQ(prepared.AtlasCount(), 4u);
  for (const int size : {12, 20, 33, 160}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(prepared.Atlas(size)->TextureSize(), fx.fonts->Atlas(size)->TextureSize());
    // The common set and a letter from beyond it, on the second page.
    EXPECT_EQ(DrawnPixels(prepared, fx.engine.log(), "Año ñandú Ж", size),
              DrawnPixels(*fx.fonts, fx.engine.log(), "Año ñandú Ж", size));
  }
  EXPECT_EQ(prepared.AtlasCount(), 4u) << "drawing the prepared sizes baked nothing more";
}

TEST(FontLibrary, BakingAheadMoreSizesThanTheLimitBakesUpToIt) {
  FontFixture fx;
  SKIP_WITHOUT_GL(fx);
  std::vector<int> sizes;
  for (int size = 8; size < 8 + static_cast<int>(platform::FontLibrary::kMaxAtlases) + 6; ++size) sizes.push_back(size);
  fx.fonts->Atlas(8);
  fx.fonts->BakeAhead(sizes);
  EXPECT_EQ(fx.fonts->AtlasCount(), platform::FontLibrary::kMaxAtlases);
}

}  // namespace
