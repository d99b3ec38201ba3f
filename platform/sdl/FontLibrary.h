#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>

#include "engine/Log.h"
#include "platform/sdl/FontAtlas.h"

namespace platform {

// The game's font and its atlases, one per pixel size, baked the first time a size is drawn.
class FontLibrary {
 public:
  // Sizes above this are drawn by scaling the largest atlas, so a huge label costs no huge texture.
  static constexpr int kMaxBakedSize = 160;
  static constexpr int kMinBakedSize = 6;
  // Past this many atlases a new size borrows the nearest baked one instead of baking.
  static constexpr std::size_t kMaxAtlases = 24;

  FontLibrary(std::span<const unsigned char> ttf, engine::Log& log);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool Ok() const { return info_ != nullptr; }
  // The atlas to draw `pixelSize` text with (its own size may differ: scale by the ratio);
  // nullptr when the font could not be read.
  const FontAtlas* Atlas(int pixelSize);

 private:
  engine::Log* log_ = nullptr;
  std::unique_ptr<stbtt_fontinfo> info_;
  int maxTextureSize_ = 2048;
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
  std::set<int> failed_;
};

}  // namespace platform
