#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "platform/gles/FontAtlas.h"

namespace platform {

// The game's font and its atlases, one per pixel size, baked the first time a size is drawn
// (or ahead, see BakeAhead). Characters the font lacks come from the fallback fonts, if any
// were added, in order. Making one touches no GL: it can be made before the GL context.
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

  bool Ok() const { return !fonts_.empty(); }
  // Another font to draw what the ones before it lack; its bytes must outlive the library.
  // Only before the first atlas is baked; false (and a log line) if it cannot be read or is late.
  bool AddFallback(std::span<const unsigned char> ttf);
  // The atlas to draw `pixelSize` text with (its own size may differ: scale by the ratio);
  // nullptr when the font could not be read.
  FontAtlas* Atlas(int pixelSize);
  // Bakes the sizes in `pixelSizes` not baked yet side by side, a thread each, without GL:
  // a room's first frame asks for several sizes at once, and each takes milliseconds. Any
  // thread may call it while no other uses the library; Atlas then puts each in its texture
  // when it is first drawn. Sizes past the atlas limit and failed ones are left to Atlas.
  void BakeAhead(std::span<const int> pixelSizes);
  std::size_t AtlasCount() const { return atlases_.size(); }

 private:
  engine::Log* log_ = nullptr;
  std::vector<std::unique_ptr<stbtt_fontinfo>> fonts_;  // the game's font first
  int maxTextureSize_ = 2048;
  bool askedTextureSize_ = false;  // the GL limit, asked on the first Atlas call
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
  std::set<int> failed_;
  std::vector<int> fresh_;  // BakeAhead's sizes to bake, kept to spare an allocation a frame

  // The size an atlas is baked at for `pixelSize` text.
  static int ClampedSize(int pixelSize);
  // Keeps a baked atlas, or logs why it could not be baked and remembers the size.
  void Keep(int size, std::unique_ptr<FontAtlas> atlas, const std::string& error);
};

}  // namespace platform
