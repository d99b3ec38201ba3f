#pragma once

#include "engine/FrameReader.h"

namespace platform {

class GlResourceCache;

// Reads the bound frame buffer (the back buffer after drawing, before the swap) with
// glReadPixels. Needs a current GL context whenever it is called.
//
// Given the renderer's textures (SetTextures), ReadInto copies on the GPU instead into a
// texture the renderer has drawn already (the mirror's, every frame): no read-back, no
// upload, and `into.pixels` keep what they held. Before its first draw, a texture is read
// back as without.
class GlFrameReader final : public engine::FrameReader {
 public:
  void SetTextures(GlResourceCache* textures) { textures_ = textures; }
  bool ReadInto(int x, int y, int width, int height, engine::Texture& into) override;
  std::vector<std::uint8_t> ReadPng(int x, int y, int width, int height) override;

 private:
  GlResourceCache* textures_ = nullptr;
};

}  // namespace platform
