#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/CameraService.h"

namespace platform {

// Test cameras: one or two named "Synthetic camera N", each a moving test pattern of
// `width` x `height` at 30 frames a second of the frames' time, so a run repeats exactly.
// Camera 1: colour bars sliding right; camera 2: stripes rising. Both carry a dark square
// left of the centre and high up, so a mirrored image shows at a glance.
class SyntheticCameras final : public engine::CameraService {
 public:
  explicit SyntheticCameras(int count = 2, int width = 640, int height = 480);

  std::vector<std::string> Devices() override { return names_; }
  bool Select(const std::string& name) override;
  void Start() override;
  void Stop() override { running_ = false; }
  bool Running() const override { return running_; }
  std::shared_ptr<engine::Texture> texture() override { return texture_; }
  void Poll(double realSeconds) override;

  // Frames made since the start.
  long FramesMade() const { return framesMade_; }
  int Selected() const { return selected_; }

 private:
  void Paint();

  std::vector<std::string> names_;
  int width_ = 0;
  int height_ = 0;
  int selected_ = 0;
  bool running_ = false;
  double clock_ = 0.0;      // seconds this camera has run
  double nextFrame_ = 0.0;  // when the next frame is due
  long framesMade_ = 0;
  std::shared_ptr<engine::Texture> texture_;
};

}  // namespace platform
