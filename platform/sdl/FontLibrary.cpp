#include "platform/sdl/FontLibrary.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform {

FontLibrary::FontLibrary(std::span<const unsigned char> ttf, engine::Log& log) : log_(&log) {
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), ttf.data(), offset)) {
    log.Error("renderer: the built-in font cannot be read; texts are not drawn");
    return;
  }
  info_ = std::move(info);
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (maxSize > 0) maxTextureSize_ = std::min(4096, static_cast<int>(maxSize));
}

FontLibrary::~FontLibrary() = default;

const FontAtlas* FontLibrary::Atlas(int pixelSize) {
  if (!info_) return nullptr;
  const int size = std::clamp(pixelSize, kMinBakedSize, kMaxBakedSize);
  if (auto it = atlases_.find(size); it != atlases_.end()) return it->second.get();
  if (failed_.contains(size)) return size > kMinBakedSize ? Atlas(size / 2) : nullptr;
  if (atlases_.size() >= kMaxAtlases) {
    const auto nearest = std::min_element(atlases_.begin(), atlases_.end(), [size](const auto& a, const auto& b) {
      return std::abs(a.first - size) < std::abs(b.first - size);
    });
    return nearest->second.get();
  }
  std::string error;
  std::unique_ptr<FontAtlas> atlas = FontAtlas::Bake(*info_, size, maxTextureSize_, error);
  if (!atlas) {
    // Logged once; this size then draws with a smaller atlas scaled up.
    log_->Error("renderer: " + error);
    failed_.insert(size);
    return size > kMinBakedSize ? Atlas(size / 2) : nullptr;
  }
  return atlases_.emplace(size, std::move(atlas)).first->second.get();
}

}  // namespace platform
