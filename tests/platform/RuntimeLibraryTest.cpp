// Libraries needed only for one room or one moment (HTTP for the backup, V4L2 for the camera
// room) are opened when first used, never at start-up, and their absence is a log line, not a
// crash.

#ifndef __EMSCRIPTEN__
#include <gtest/gtest.h>
#include <link.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "platform/services/CurlHttp.h"
#include "platform/services/RuntimeLibrary.h"
#include "platform/services/V4l2Cameras.h"
#include "tests/support/LocalHttpServer.h"

namespace {

const std::vector<std::string> kMissing{"libzuduvo-missing.so.9"};

// Whether a library whose file name starts with `prefix` is mapped into this process.
bool Mapped(const std::string& prefix) {
  struct Search {
    const std::string* prefix = nullptr;
    bool found = false;
  } search{&prefix};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
        s->found = path.substr(path.rfind('/') + 1).starts_with(*s->prefix);
        return s->found ? 1 : 0;
      },
      &search);
  return search.found;
}

// Runs `check` in a new run of this test program that runs nothing else, so no other test has
// loaded anything yet; `check` returns what went wrong, empty when all held.
void InFreshProcess(const std::function<std::string()>& check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string fault = check();
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::exit(fault.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(RuntimeLibrary, TriesEachNameInTurnAndSaysWhatIsMissing) {
  platform::RuntimeLibrary none({"libzuduvo-missing.so.9", "libzuduvo-missing.so.8"});
  EXPECT_FALSE(none.Loaded());
  EXPECT_NE(none.Error().find("libzuduvo-missing.so.9 or libzuduvo-missing.so.8 could not be loaded"),
            std::string::npos)
      << none.Error();
  double (*cosine)(double) = &std::cos;
  EXPECT_FALSE(none.Find(cosine, "cos"));
  EXPECT_EQ(cosine, nullptr);

  platform::RuntimeLibrary maths({"libzuduvo-missing.so.9", "libm.so.6"});
  ASSERT_TRUE(maths.Loaded()) << maths.Error();
  EXPECT_EQ(maths.Name(), "libm.so.6");
  EXPECT_EQ(maths.Error(), "");
  ASSERT_TRUE(maths.Find(cosine, "cos"));
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_FALSE(maths.Find(cosine, "zuduvo_no_such_function"));
  EXPECT_EQ(maths.Error(), "libm.so.6 has no zuduvo_no_such_function");
}

TEST(RuntimeLibrary, TheHttpLibraryLoadsWithTheFirstRequest) {
  InFreshProcess([]() -> std::string {
    if (Mapped("libcurl")) return "libcurl was loaded before any client was made";
    engine::Log log;
    platform::CurlHttp http(&log);
    if (Mapped("libcurl")) return "making the client loaded libcurl";
    const int port = testing_support::LocalHttpServer::ClosedPort();
    const auto reply = http.Get("http://127.0.0.1:" + std::to_string(port) + "/", 2.0);
    if (!Mapped("libcurl")) return "the first request did not load libcurl";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply->done && std::chrono::steady_clock::now() < deadline) {
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!reply->done || reply->ok || reply->error.empty()) {
      return "a refused connection must end in an error, got done=" + std::to_string(reply->done) +
             " ok=" + std::to_string(reply->ok) + " error=\"" + reply->error + "\"";
    }
    return "";
  });
}

TEST(RuntimeLibrary, TheCameraLibraryLoadsWhenTheCamerasAreFirstListed) {
  InFreshProcess([]() -> std::string {
    if (Mapped("libv4l2")) return "libv4l2 was loaded before any camera service was made";
    engine::Log log;
    platform::V4l2Cameras cameras(log);
    if (Mapped("libv4l2")) return "making the camera service loaded libv4l2";
    cameras.Devices();
    if (!Mapped("libv4l2")) return "listing the cameras did not load libv4l2";
    return "";
  });
}

TEST(RuntimeLibrary, WithoutTheHttpLibraryEveryReplyIsAnErrorLoggedOnce) {
  engine::Log log;
  platform::CurlHttp http(&log, kMissing);
  for (int i = 0; i < 2; ++i) {
    const auto reply = http.Get("http://127.0.0.1:1/", 1.0);
    EXPECT_TRUE(reply->done);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->error.rfind("the HTTP client could not be set up: libzuduvo-missing.so.9 could not be loaded", 0),
              0u)
        << reply->error;
    http.Poll();
  }
  EXPECT_EQ(http.Running(), 0u);
  EXPECT_EQ(log.CountContaining("http: the HTTP client could not be set up"), 1u);
}

TEST(RuntimeLibrary, WithoutTheCameraLibraryNoCameraIsListedAndTheRoomGoesOn) {
  engine::Log log;
  platform::V4l2Cameras cameras(log, 640, 480, kMissing);
  EXPECT_TRUE(cameras.Devices().empty());
  EXPECT_TRUE(cameras.Devices().empty());
  EXPECT_EQ(log.CountContaining("camera: no cameras, the camera library is missing: libzuduvo-missing.so.9"), 1u);
  cameras.Start();
  EXPECT_FALSE(cameras.Running());
  EXPECT_TRUE(log.Contains("camera: no camera selected"));
  EXPECT_EQ(cameras.texture()->Pixels().size(), 640u * 480u * 4u);  // black, still drawable
  cameras.Stop();
}

}  // namespace
#endif
