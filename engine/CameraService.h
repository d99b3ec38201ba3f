#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture;

// The device's cameras as one live texture: list them by name, select one, start and stop
// it. While running, Poll (called by the engine once a frame) puts the newest camera frame
// into the texture and bumps its revision, only when a new frame has come.
class CameraService {
 public:
  virtual ~CameraService() = default;
  virtual std::vector<std::string> Devices() = 0;
  // Chooses the camera the next Start opens; false for a name not in Devices().
  virtual bool Select(const std::string& name) = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Running() const = 0;
  // The live image (kept between starts; blank until the first frame).
  virtual std::shared_ptr<Texture> texture() = 0;
  virtual void Poll(double realSeconds) = 0;
};

// A device without cameras.
class NoCameras final : public CameraService {
 public:
  std::vector<std::string> Devices() override { return {}; }
  bool Select(const std::string&) override { return false; }
  void Start() override {}
  void Stop() override {}
  bool Running() const override { return false; }
  std::shared_ptr<Texture> texture() override;
  void Poll(double) override {}

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
