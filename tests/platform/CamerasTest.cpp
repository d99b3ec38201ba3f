// The camera providers' contract, as the camera room relies on it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "platform/services/SyntheticCameras.h"
#ifndef __EMSCRIPTEN__
#include "platform/services/V4l2Cameras.h"
#endif

namespace {

TEST(SyntheticCameras, SendThirtyNewImagesASecondOnlyWhileRunning) {
  platform::SyntheticCameras cameras(2, 640, 480);
  EXPECT_EQ(cameras.Devices(), (std::vector<std::string>{"Synthetic camera 1", "Synthetic camera 2"}));
  const auto texture = cameras.texture();
  // Drawable from the start: black, at the stream's size.
  EXPECT_EQ(texture->width, 640);
  EXPECT_EQ(texture->pixels.size(), 640u * 480u * 4u);
  const std::uint32_t blank = texture->revision;
  for (int i = 0; i < 60; ++i) cameras.Poll(1.0 / 60.0);
  EXPECT_EQ(texture->revision, blank);
  EXPECT_FALSE(cameras.Select("Synthetic camera 3"));
  EXPECT_TRUE(cameras.Select("Synthetic camera 2"));
  cameras.Start();
  // The first image comes at once, then one every 1/30 s: 31 in a second, ends included.
  for (int i = 0; i < 60; ++i) cameras.Poll(1.0 / 60.0);
  EXPECT_EQ(texture->revision - blank, 31u);
  cameras.Stop();
  cameras.Poll(1.0);
  EXPECT_EQ(texture->revision - blank, 31u);
  EXPECT_EQ(platform::SyntheticCameras(1).Devices().size(), 1u);
  EXPECT_TRUE(platform::SyntheticCameras(0).Devices().empty());
}

#ifndef __EMSCRIPTEN__
TEST(V4l2Cameras, WithoutADeviceNothingStarts) {
  engine::Log log;
  platform::V4l2Cameras cameras(log);
  const std::vector<std::string> devices = cameras.Devices();
  if (!devices.empty()) GTEST_SKIP() << "this machine has a camera: " << devices.front();
  EXPECT_FALSE(cameras.Select("no such camera"));
  cameras.Start();
  EXPECT_FALSE(cameras.Running());
  EXPECT_TRUE(log.Contains("camera: no camera selected"));
  EXPECT_EQ(cameras.texture()->Pixels().size(), 640u * 480u * 4u);
  cameras.Stop();  // stopping a camera that does not run does nothing
  EXPECT_FALSE(cameras.Running());
}
#endif

}  // namespace
