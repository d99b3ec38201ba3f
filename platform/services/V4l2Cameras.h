#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/CameraService.h"

namespace engine {
class Log;
}

namespace platform {

// The desktop's cameras through V4L2 (libv4l2, which converts whatever the camera sends to
// RGB24). Devices are the /dev/video* nodes that capture video, named by their card name.
// A capture thread reads frames, turns them into the texture's RGBA rows and hands the
// newest over; Poll, on the frame thread, only swaps it into the texture, once per new frame.
//
// libv4l2 is loaded when the cameras are first listed, not at start-up (only the camera room
// lists them). Without it no camera is listed, the log says why once, and the room goes on
// without a picture as on a machine with no camera.
class V4l2Cameras final : public engine::CameraService {
 public:
  // The name libv4l2 goes by on Debian.
  static std::vector<std::string> DefaultLibraryNames() { return {"libv4l2.so.0"}; }

  explicit V4l2Cameras(engine::Log& log, int width = 640, int height = 480,
                       std::vector<std::string> libraryNames = DefaultLibraryNames());
  ~V4l2Cameras() override;
  V4l2Cameras(const V4l2Cameras&) = delete;
  V4l2Cameras& operator=(const V4l2Cameras&) = delete;

  std::vector<std::string> Devices() override;
  bool Select(const std::string& name) override;
  void Start() override;
  void Stop() override;
  bool Running() const override { return fd_ >= 0; }
  std::shared_ptr<engine::Texture> texture() override { return texture_; }
  void Poll(double realSeconds) override;

 private:
  struct Device {
    std::string name;
    std::string path;
  };
  struct V4l2;
  // Loads libv4l2 the first time; false (logged once) when it or one of its functions is missing.
  bool Load();
  void Capture(int width, int height, std::size_t frameBytes);
  void Fail(const std::string& why);

  engine::Log* log_ = nullptr;
  std::vector<std::string> libraryNames_;
  std::unique_ptr<V4l2> v4l2_;  // null until the cameras are first listed
  int requestedWidth_ = 0;
  int requestedHeight_ = 0;
  std::vector<Device> devices_;
  std::string selected_;
  int fd_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::shared_ptr<engine::Texture> texture_;

  // Shared with the capture thread.
  std::mutex mutex_;
  std::vector<std::uint8_t> ready_;  // the newest converted frame
  int readyWidth_ = 0;
  int readyHeight_ = 0;
  bool fresh_ = false;
  std::string failure_;  // logged by Poll, on the frame thread
};

}  // namespace platform
