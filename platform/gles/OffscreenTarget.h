#pragma once

#include <GLES2/gl2.h>

#include "engine/Math.h"

namespace platform {

// A picture drawn off the screen: a colour texture, with a depth buffer if asked, as a frame buffer
// to draw into and a texture to draw from. Needs a current GL context for its whole life.
class OffscreenTarget {
 public:
  OffscreenTarget() = default;
  ~OffscreenTarget() { Release(); }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // Made (again) at `size`, its texture sampled with `filter` (GL_NEAREST for a copy pixel
  // for pixel, GL_LINEAR to stretch it), with a depth buffer when `depth` says so (a picture
  // only flat things are drawn into needs none: at 1080x1920 it would hold 8 MB); kept as it
  // is when it already is so. False when the driver cannot draw into such a target (nothing
  // is kept then). `remade` says whether its pixels are new (undefined).
  bool Ensure(glm::ivec2 size, GLenum filter, bool depth, bool& remade);
  void Release();

  bool Made() const { return fbo_ != 0; }
  GLuint Framebuffer() const { return fbo_; }
  GLuint Texture() const { return texture_; }
  glm::ivec2 Size() const { return size_; }

 private:
  GLuint fbo_ = 0;
  GLuint texture_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
  GLenum filter_ = GL_NEAREST;
  bool hasDepth_ = false;
};

}  // namespace platform
