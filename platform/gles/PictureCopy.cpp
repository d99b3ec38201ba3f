#include "platform/gles/PictureCopy.h"

namespace platform {

namespace {

// The texture's rows run bottom to top like the frame buffer's, so a screen position is
// its own texture coordinate.
const char* const kVertexShader = R"(
attribute vec2 a_position;
varying vec2 v_uv;
void main() {
  v_uv = a_position * 0.5 + 0.5;
  gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
  gl_FragColor = texture2D(u_texture, v_uv);
}
)";

// The screen as two triangles.
constexpr GLfloat kCover[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

PictureCopy::~PictureCopy() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool PictureCopy::Build() {
  tried_ = true;
  if (!program_.Build("picture copy", kVertexShader, kFragmentShader, *log_)) return false;
  textureUniform_ = program_.Uniform("u_texture");
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCover, kCover, GL_STATIC_DRAW);
  ok_ = true;
  return true;
}

bool PictureCopy::Draw(GLuint texture) {
  if (!tried_) Build();
  if (!ok_) return false;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Pixel for pixel: no blending, and no dithering to nudge a colour by one.
  glDisable(GL_BLEND);
  glDisable(GL_DITHER);
  glUseProgram(program_.Id());
  glUniform1i(textureUniform_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  UseAttributes(Bit(Attribute::Position));
  glVertexAttribPointer(Slot(Attribute::Position), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glEnable(GL_DITHER);
  return true;
}

}  // namespace platform
