#include "platform/gles/GlFrameReader.h"

#include <GLES2/gl2.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/RenderModel.h"
#include "platform/gles/GlResourceCache.h"

namespace platform {

namespace {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The part of the rectangle that lies on the drawn frame.
Rect OnScreen(int x, int y, int width, int height) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int right = std::min(x + width, viewport[0] + viewport[2]);
  const int top = std::min(y + height, viewport[1] + viewport[3]);
  const int left = std::max(x, 0);
  const int bottom = std::max(y, 0);
  return {left, bottom, right - left, top - bottom};
}

// RGBA rows from the bottom up: the one read format every GLES 2 and WebGL context has.
std::vector<std::uint8_t> ReadRgba(const Rect& r) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool GlFrameReader::ReadInto(int x, int y, int width, int height, engine::Texture& into) {
  if (into.width <= 0 || into.height <= 0) return false;
  if (into.pixels.size() != static_cast<std::size_t>(into.width) * static_cast<std::size_t>(into.height) * 4) {
    into.pixels.assign(static_cast<std::size_t>(into.width) * static_cast<std::size_t>(into.height) * 4, 0);
  }
  const Rect r = OnScreen(x, y, std::min(width, into.width), std::min(height, into.height));
  if (r.Empty()) return false;
  // The rectangle's own (0, 0) lands at the texture's (0, 0); both run bottom-up.
  const int dx = r.x - x;
  const int dy = r.y - y;
  if (textures_ && dx == 0 && dy == 0 && textures_->CopyFromFrame(into, r.x, r.y, r.width, r.height)) return true;
  const std::vector<std::uint8_t> rgba = ReadRgba(r);
  const std::size_t rowBytes = static_cast<std::size_t>(r.width) * 4;
  for (int row = 0; row < r.height; ++row) {
    const std::size_t to = (static_cast<std::size_t>(row + dy) * static_cast<std::size_t>(into.width) +
                            static_cast<std::size_t>(dx)) * 4;
    std::memcpy(into.pixels.data() + to, rgba.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  }
  ++into.revision;
  return true;
}

std::vector<std::uint8_t> GlFrameReader::ReadPng(int x, int y, int width, int height) {
  const Rect r = OnScreen(x, y, width, height);
  if (r.Empty()) return {};
  const std::vector<std::uint8_t> rgba = ReadRgba(r);
  const auto w = static_cast<std::size_t>(r.width);
  const auto h = static_cast<std::size_t>(r.height);
  std::vector<std::uint8_t> rgb(w * h * 3);
  for (std::size_t row = 0; row < h; ++row) {
    const std::uint8_t* src = rgba.data() + (h - 1 - row) * w * 4;  // PNG rows start at the top
    std::uint8_t* dst = rgb.data() + row * w * 3;
    for (std::size_t i = 0; i < w; ++i) {
      dst[i * 3] = src[i * 4];
      dst[i * 3 + 1] = src[i * 4 + 1];
      dst[i * 3 + 2] = src[i * 4 + 2];
    }
  }
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(&AppendBytes, &png, r.width, r.height, 3, rgb.data(), r.width * 3)) return {};
  return png;
}

}  // namespace platform
