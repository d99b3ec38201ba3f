#pragma once

#include <GLES2/gl2.h>

namespace platform {

// A static 16-bit index buffer for lists of quads (two triangles per four vertices), shared
// by the UI and particle batches.
class QuadIndices {
 public:
  static constexpr int kMaxQuads = 16384;  // 65536 vertices: the reach of a 16-bit index

  QuadIndices();
  ~QuadIndices();
  QuadIndices(const QuadIndices&) = delete;
  QuadIndices& operator=(const QuadIndices&) = delete;

  void Bind() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_); }
  // Draws `quads` quads from the bound vertex arrays (the buffer must be bound).
  static void Draw(int quads) { glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr); }

 private:
  GLuint buffer_ = 0;
};

}  // namespace platform
