#include "platform/gles/FontLibrary.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <string>

namespace platform {

namespace {

std::unique_ptr<stbtt_fontinfo> ReadFont(std::span<const unsigned char> ttf) {
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), ttf.data(), offset)) return nullptr;
  return info;
}

}  // namespace

FontLibrary::FontLibrary(std::span<const unsigned char> ttf, engine::Log& log) : log_(&log) {
  auto info = ReadFont(ttf);
  if (!info) {
    log.Error("renderer: the built-in font cannot be read; texts are not drawn");
    return;
  }
  fonts_.push_back(std::move(info));
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::AddFallback(std::span<const unsigned char> ttf) {
  if (!Ok()) return false;
  if (!atlases_.empty()) {
    log_->Error("renderer: a fallback font must be added before any text is drawn");
    return false;
  }
  auto info = ReadFont(ttf);
  if (!info) {
    log_->Error("renderer: a fallback font cannot be read; it is not used");
    return false;
  }
  fonts_.push_back(std::move(info));
  return true;
}

int FontLibrary::ClampedSize(int pixelSize) { return std::clamp(pixelSize, kMinBakedSize, kMaxBakedSize); }

void FontLibrary::Keep(int size, std::unique_ptr<FontAtlas> atlas, const std::string& error) {
  if (atlas) {
    atlases_.emplace(size, std::move(atlas));
  } else {
    // Logged once; this size then draws with a smaller atlas scaled up.
    log_->Error("renderer: " + error);
    failed_.insert(size);
  }
}

void FontLibrary::BakeAhead(std::span<const int> pixelSizes) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // The page has no threads: each size is baked as it is first drawn.
  (void)pixelSizes;
  return;
#endif
  if (!Ok()) return;
  fresh_.clear();
  for (int pixelSize : pixelSizes) {
    const int size = ClampedSize(pixelSize);
    if (atlases_.contains(size) || failed_.contains(size)) continue;
    if (std::find(fresh_.begin(), fresh_.end(), size) == fresh_.end()) fresh_.push_back(size);
  }
  const std::size_t room = kMaxAtlases - std::min(kMaxAtlases, atlases_.size());
  if (fresh_.size() > room) fresh_.resize(room);
  if (fresh_.empty()) return;
  std::vector<const stbtt_fontinfo*> fonts;
  for (const auto& font : fonts_) fonts.push_back(font.get());
  struct Bake {
    std::unique_ptr<FontAtlas> atlas;
    std::string error;
  };
  const auto bake = [this, fonts](int size) {
    Bake baked;
    baked.atlas = FontAtlas::BakeCommonSet(fonts, size, maxTextureSize_, *log_, baked.error);
    return baked;
  };
  // All but the last on threads of their own; the last on this one.
  std::vector<std::future<Bake>> others;
  for (std::size_t i = 0; i + 1 < fresh_.size(); ++i) others.push_back(std::async(std::launch::async, bake, fresh_[i]));
  Bake last = bake(fresh_.back());
  for (std::size_t i = 0; i < others.size(); ++i) {
    Bake baked = others[i].get();
    Keep(fresh_[i], std::move(baked.atlas), baked.error);
  }
  Keep(fresh_.back(), std::move(last.atlas), last.error);
}

FontAtlas* FontLibrary::Atlas(int pixelSize) {
  if (!Ok()) return nullptr;
  if (!askedTextureSize_) {
    askedTextureSize_ = true;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0) maxTextureSize_ = std::min(4096, static_cast<int>(maxSize));
  }
  const int size = ClampedSize(pixelSize);
  if (auto it = atlases_.find(size); it != atlases_.end()) {
    it->second->UploadFirstPage();  // one baked ahead goes in its texture when first drawn
    return it->second.get();
  }
  if (failed_.contains(size)) return size > kMinBakedSize ? Atlas(size / 2) : nullptr;
  if (atlases_.size() >= kMaxAtlases) {
    const auto nearest = std::min_element(atlases_.begin(), atlases_.end(), [size](const auto& a, const auto& b) {
      return std::abs(a.first - size) < std::abs(b.first - size);
    });
    return nearest->second.get();
  }
  std::string error;
  std::vector<const stbtt_fontinfo*> fonts;
  for (const auto& font : fonts_) fonts.push_back(font.get());
  std::unique_ptr<FontAtlas> atlas = FontAtlas::BakeCommonSet(std::move(fonts), size, maxTextureSize_, *log_, error);
  const bool baked = atlas != nullptr;
  Keep(size, std::move(atlas), error);
  if (!baked) return size > kMinBakedSize ? Atlas(size / 2) : nullptr;
  FontAtlas* kept = atlases_.at(size).get();
  kept->UploadFirstPage();
  return kept;
}

}  // namespace platform
