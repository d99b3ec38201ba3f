// A sphere's box on the screen, against the pictures of many points of its surface: it
// holds every one of them, and each edge is within a pixel of the outermost.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gles/SphereOnScreen.h"

namespace {

constexpr glm::vec2 kScreen{720.0f, 1280.0f};

glm::vec4 Sampled(glm::vec3 center, float radius, const glm::mat4& projection) {
  glm::vec2 lo(1e30f);
  glm::vec2 hi(-1e30f);
  constexpr int kSteps = 400;
  for (int i = 0; i <= kSteps; ++i) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    for (int j = 0; j < kSteps; ++j) {
      const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / kSteps;
      const glm::vec3 p = center + radius * glm::vec3(std::sin(polar) * std::cos(around),
                                                      std::sin(polar) * std::sin(around), std::cos(polar));
      const glm::vec4 clip = projection * glm::vec4(p, 1.0f);
      const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * kScreen;
      lo = glm::min(lo, pixel);
      hi = glm::max(hi, pixel);
    }
  }
  return {lo, hi};
}

TEST(SphereOnScreen, HoldsEveryPointOfTheSphereAndNoMore) {
  const glm::mat4 perspective = glm::perspectiveLH_NO(glm::radians(60.0f), kScreen.x / kScreen.y, 0.3f, 100.0f);
  const glm::mat4 orthographic = glm::orthoLH_NO(-2.8125f, 2.8125f, -5.0f, 5.0f, 0.3f, 100.0f);
  struct Case {
    const char* what;
    glm::vec3 center;
    float radius;
    bool ortho;
  };
  for (const Case& c : {Case{"straight ahead", {0.0f, 0.0f, 6.0f}, 1.0f, false},
                        Case{"low and to the left", {-1.5f, -2.0f, 5.0f}, 0.8f, false},
                        Case{"high, right, far", {4.0f, 9.0f, 30.0f}, 2.0f, false},
                        Case{"close, half the view", {0.3f, 0.2f, 2.0f}, 1.2f, false},
                        Case{"just off the eye's plane", {0.0f, 0.0f, 1.01f}, 1.0f, false},
                        Case{"orthographic", {1.0f, -2.0f, 7.0f}, 1.5f, true}}) {
    SCOPED_TRACE(c.what);
    const glm::mat4& projection = c.ortho ? orthographic : perspective;
    const std::optional<glm::vec4> box = platform::SphereOnScreen(c.center, c.radius, projection, c.ortho, kScreen);
    ASSERT_TRUE(box);
    const glm::vec4 sampled = Sampled(c.center, c.radius, projection);
    // The box holds them all (a thousandth of a pixel for rounding) ...
    EXPECT_LE(box->x, sampled.x + 1e-3f);
    EXPECT_LE(box->y, sampled.y + 1e-3f);
    EXPECT_GE(box->z, sampled.z - 1e-3f);
    EXPECT_GE(box->w, sampled.w - 1e-3f);
    // ... and is no bigger than they need, but for what the samples missed between them.
    const float slack = c.center.z - c.radius < 0.1f ? 40.0f : 1.0f;
    EXPECT_GE(box->x, sampled.x - slack);
    EXPECT_GE(box->y, sampled.y - slack);
    EXPECT_LE(box->z, sampled.z + slack);
    EXPECT_LE(box->w, sampled.w + slack);
  }
}

TEST(SphereOnScreen, ASphereReachingTheEyeHasNoBox) {
  const glm::mat4 perspective = glm::perspectiveLH_NO(glm::radians(60.0f), kScreen.x / kScreen.y, 0.3f, 100.0f);
  for (const float z : {1.0f, 0.5f, -3.0f}) {
    SCOPED_TRACE(z);
    EXPECT_FALSE(platform::SphereOnScreen({0.0f, 0.0f, z}, 1.0f, perspective, false, kScreen));
  }
  EXPECT_TRUE(platform::SphereOnScreen({0.0f, 0.0f, 1.001f}, 1.0f, perspective, false, kScreen));
}

}  // namespace
