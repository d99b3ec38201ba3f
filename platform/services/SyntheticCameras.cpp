#include "platform/services/SyntheticCameras.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/RenderModel.h"

namespace platform {

namespace {

constexpr double kFramePeriod = 1.0 / 30.0;

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kBars[] = {{235, 235, 235, 255}, {235, 235, 16, 255}, {16, 235, 235, 255}, {16, 235, 16, 255},
                          {235, 16, 235, 255},  {235, 16, 16, 255},  {16, 16, 235, 255},  {40, 40, 40, 255}};

}  // namespace

SyntheticCameras::SyntheticCameras(int count, int width, int height)
    : width_(std::max(width, 8)), height_(std::max(height, 8)), texture_(std::make_shared<engine::Texture>()) {
  for (int i = 1; i <= std::clamp(count, 0, 2); ++i) names_.push_back("Synthetic camera " + std::to_string(i));
  texture_->name = "CameraTexture";
  // Black until the first frame, so the plane can show it from the start.
  texture_->width = width_;
  texture_->height = height_;
  texture_->pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

bool SyntheticCameras::Select(const std::string& name) {
  const auto it = std::find(names_.begin(), names_.end(), name);
  if (it == names_.end()) return false;
  selected_ = static_cast<int>(it - names_.begin());
  return true;
}

void SyntheticCameras::Start() {
  if (running_ || names_.empty()) return;
  running_ = true;
  nextFrame_ = clock_;
}

void SyntheticCameras::Poll(double realSeconds) {
  if (!running_) return;
  clock_ += realSeconds;
  if (clock_ < nextFrame_) return;
  // A long stall makes one frame, not a burst of them.
  nextFrame_ = std::max(nextFrame_ + kFramePeriod, clock_);
  Paint();
}

void SyntheticCameras::Paint() {
  engine::Texture& t = *texture_;
  const auto w = static_cast<std::size_t>(width_);
  const auto h = static_cast<std::size_t>(height_);
  t.width = width_;
  t.height = height_;
  t.pixels.resize(w * h * 4);
  const int shift = static_cast<int>(framesMade_ * 4);
  const std::size_t rowBytes = w * 4;
  if (selected_ == 0) {
    // One row of sliding bars, copied down the image.
    std::vector<std::uint8_t> row(rowBytes);
    const int bar = std::max(width_ / 16, 1);
    for (std::size_t x = 0; x < w; ++x) {
      const int index = ((static_cast<int>(x) + width_ - shift % width_) / bar) % 8;
      std::memcpy(row.data() + x * 4, kBars[index].data(), 4);
    }
    for (std::size_t y = 0; y < h; ++y) std::memcpy(t.pixels.data() + y * rowBytes, row.data(), rowBytes);
  } else {
    // Rising stripes: each row one colour.
    const int band = std::max(height_ / 6, 1);
    for (std::size_t y = 0; y < h; ++y) {
      const int index = ((static_cast<int>(y) + shift) / band) % 4;
      const Rgba c = index == 0   ? Rgba{250, 140, 40, 255}
                     : index == 1 ? Rgba{40, 160, 250, 255}
                     : index == 2 ? Rgba{250, 250, 250, 255}
                                  : Rgba{60, 200, 90, 255};
      std::uint8_t* p = t.pixels.data() + y * rowBytes;
      for (std::size_t x = 0; x < w; ++x) std::memcpy(p + x * 4, c.data(), 4);
    }
  }
  // The marker, left of the centre and high up, where a portrait view of the image still
  // shows it (rows run bottom-up).
  const std::size_t side = std::min(w, h) / 6;
  const std::size_t left = w * 34 / 100;
  const std::size_t bottom = h * 3 / 4 - side / 2;
  for (std::size_t y = bottom; y < bottom + side; ++y) {
    for (std::size_t x = left; x < left + side; ++x) {
      std::uint8_t* p = t.pixels.data() + (y * w + x) * 4;
      p[0] = p[1] = p[2] = 20;
      p[3] = 255;
    }
  }
  ++t.revision;
  ++framesMade_;
}

}  // namespace platform
