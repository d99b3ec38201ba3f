#include "platform/gles/OffscreenTarget.h"

#include <string_view>

namespace platform {

bool OffscreenTarget::Ensure(glm::ivec2 size, GLenum filter, bool depth, bool& remade) {
  remade = false;
  if (fbo_ && size_ == size && filter_ == filter && hasDepth_ == depth) return true;
  Release();
  remade = true;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (depth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // The depth the window has (24 bits) where the driver offers it, so surfaces close
    // together (a rug on the floor) resolve as they do on the screen.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool depth24 = extensions && std::string_view(extensions).find("GL_OES_depth24") != std::string_view::npos;
    constexpr GLenum kDepth24 = 0x81A6;  // GL_DEPTH_COMPONENT24_OES
    glRenderbufferStorage(GL_RENDERBUFFER, depth24 ? kDepth24 : GL_DEPTH_COMPONENT16, size.x, size.y);
  }
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  size_ = size;
  filter_ = filter;
  hasDepth_ = depth;
  return true;
}

void OffscreenTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = depth_ = texture_ = 0;
  size_ = {0, 0};
}

}  // namespace platform
