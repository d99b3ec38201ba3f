#pragma once

#include <GLES2/gl2.h>

#include "engine/Log.h"
#include "platform/gles/GlProgram.h"

namespace platform {

// Copies a picture kept in a texture onto the whole bound frame buffer (within the scissor,
// when one is on): pixel for pixel when the texture has the frame's size, stretched by the
// texture's own filtering when it is smaller. Two triangles over the screen and the plainest
// shader, since under a software renderer the copy is paid for every pixel of every frame
// shown. Built on first use.
class PictureCopy {
 public:
  explicit PictureCopy(engine::Log& log) : log_(&log) {}
  ~PictureCopy();
  PictureCopy(const PictureCopy&) = delete;
  PictureCopy& operator=(const PictureCopy&) = delete;

  // False when its shader could not be built (the log says why); nothing is drawn then.
  bool Draw(GLuint texture);

 private:
  bool Build();

  engine::Log* log_ = nullptr;
  GlProgram program_;
  GLuint buffer_ = 0;
  GLint textureUniform_ = -1;
  bool tried_ = false;
  bool ok_ = false;
};

}  // namespace platform
