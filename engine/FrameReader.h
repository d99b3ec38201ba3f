#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Texture;

// Reads back the frame just drawn (from "after a camera renders" hooks and end-of-frame
// waits, before it is shown). Only a renderer has one; headless runs have none.
class FrameReader {
 public:
  virtual ~FrameReader() = default;
  // Copies the rectangle (pixels from the bottom-left) into `into` at (0, 0); the part of
  // the rectangle off the screen, or outside `into`, is left as it was. Bumps its revision.
  virtual bool ReadInto(int x, int y, int width, int height, Texture& into) = 0;
  // The rectangle as a 24-bit RGB PNG file's bytes; empty when nothing could be read.
  virtual std::vector<std::uint8_t> ReadPng(int x, int y, int width, int height) = 0;
};

}  // namespace engine
