// What a camera sees: world points to the 720x1280 screen and back, and rays for taps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Camera;

// Checks how a Camera converts between world, viewport and screen points and how it casts rays.
// Simple poses are compared with values worked out from the field of view or the orthographic
// size; turned and parented ones are checked by converting there and back. Viewport x and y run
// from 0 to 1 starting at the bottom left, and z is the distance ahead of the camera, which the
// way back to world space needs. CameraScene makes the camera, and Near compares vectors within a
// tolerance and prints both on failure.
testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  // Each axis is held to the tolerance by itself. A NaN fails, since no comparison with it is
  // true.
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance)))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << engine::ToText(actual) << " is not " << engine::ToText(expected);
}

// Width over height, 0.5625: half the visible width is half the visible height times this.
constexpr float kAspect = 720.0f / 1280.0f;

struct CameraScene : testing_support::EngineFixture {
  Camera& Make(glm::vec3 position, glm::vec3 euler = {}, bool orthographic = false) {
    engine::GameObject& o = engine.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    Camera& c = o.AddComponent<Camera>();
    c.orthographic = orthographic;
    return c;
  }
};

struct ViewCase {
  glm::vec3 world;
  glm::vec3 viewport;
};

TEST(Camera, APerspectiveCameraLookingAlongZPlacesPointsOnTheViewport) {
  // About 5.77, so ten units ahead the top edge is at y = 1 + 5.77 and the right edge at x = 5.77
  // * 0.5625, about 3.25.
  const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));  // 60 degrees tall, 10 ahead
  const std::vector<ViewCase> cases = {
      {{0, 1, 0}, {0.5f, 0.5f, 10}},
      {{0, 1, 0 + 5}, {0.5f, 0.5f, 15}},
      {{0, 1 + halfHeight, 0}, {0.5f, 1.0f, 10}},
      {{0, 1 - halfHeight, 0}, {0.5f, 0.0f, 10}},
      {{halfHeight * kAspect, 1, 0}, {1.0f, 0.5f, 10}},
      {{-halfHeight * kAspect * 0.5f, 1, 0}, {0.25f, 0.5f, 10}},
  };
  CameraScene fx;
  Camera& camera = fx.Make({0, 1, -10});
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(engine::ToText(c.world));
    EXPECT_TRUE(Near(camera.WorldToViewportPoint(c.world), c.viewport));
    const glm::vec3 screen = camera.WorldToScreenPoint(c.world);
    // Only x and y scale to pixels; z stays a distance. The tolerance is wider because the values
    // run up to 1280.
    EXPECT_TRUE(Near(screen, {c.viewport.x * 720.0f, c.viewport.y * 1280.0f, c.viewport.z}, 1e-2f));
  }
  // Left-handed: +x is to the right of the screen, +y up it; behind the camera z is negative.
  EXPECT_GT(camera.WorldToViewportPoint({2, 1, 0}).x, 0.5f);
  EXPECT_GT(camera.WorldToViewportPoint({0, 3, 0}).y, 0.5f);
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 1, -20}).z, -10.0f, 1e-4f);
}

TEST(Camera, ARayThroughTheScreenCentreGoesStraightAhead) {
  CameraScene fx;
  Camera& camera = fx.Make({0, 1, -10});
  const engine::Ray centre = camera.ScreenPointToRay({360, 640});
  EXPECT_TRUE(Near(centre.direction, {0, 0, 1}));
  EXPECT_NEAR(centre.origin.x, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.origin.y, 1.0f, 1e-4f);
  // The ray may start at the camera or somewhere ahead of it, but not behind.
  EXPECT_GE(centre.origin.z, -10.0f);

  // Still at half height, so the ray turns sideways without tilting.
  const engine::Ray right = camera.ScreenPointToRay({700, 640});
  EXPECT_GT(right.direction.x, 0.0f);
  EXPECT_NEAR(right.direction.y, 0.0f, 1e-5f);
  const engine::Ray top = camera.ScreenPointToRay({360, 1270});
  EXPECT_GT(top.direction.y, 0.0f);
}

struct Rig {
  std::string name;
  glm::vec3 position;
  glm::vec3 euler;
  bool orthographic;
  bool underParent;  // placed by a moved, turned, scaled parent instead of directly
};

TEST(Camera, ScreenToWorldPointUndoesWorldToScreenPointAndRaysPassThroughThePoint) {
  const std::vector<Rig> rigs = {
      {"perspective ahead", {0, 1, -10}, {0, 0, 0}, false, false},
      {"perspective turned", {3, 2, -5}, {20, 30, 0}, false, false},
      {"perspective under a parent", {3, 2, -5}, {-15, 200, 10}, false, true},
      {"orthographic ahead", {0, 1, -10}, {0, 0, 0}, true, false},
      {"orthographic turned", {3, 2, -5}, {20, 30, 0}, true, true},
  };
  for (const Rig& rig : rigs) {
    CameraScene fx;
    Camera& camera = fx.Make({}, {}, rig.orthographic);
    if (rig.underParent) {
      engine::GameObject& parent = fx.engine.CreateObject("rig");
      parent.transform().SetPosition({-1, 4, 2});
      parent.transform().SetEulerAngles({5, 40, 0});
      parent.transform().SetLocalScale({2, 2, 2});
      camera.transform().SetParent(&parent.transform());
    }
    // The pose is set after parenting, and the points below are built from the position and
    // rotation read back, so they fit however the parent contributes.
    camera.transform().SetPosition(rig.position);
    camera.transform().SetEulerAngles(rig.euler);
    const engine::Transform& t = camera.transform();
    for (glm::vec3 ahead : {glm::vec3(0, 0, 10), glm::vec3(1.5f, -2, 6), glm::vec3(-3, 2.5f, 20)}) {
      // Uses no scale, so the depth must come back as ahead.z even under the parent scaled by 2. A
      // view that took the scale in would give 5 instead of 10 for the first point.
      const glm::vec3 world = t.Position() + t.Rotation() * ahead;  // in the camera's frame
      SCOPED_TRACE(rig.name + " at " + engine::ToText(ahead));
      const glm::vec3 screen = camera.WorldToScreenPoint(world);
      EXPECT_NEAR(screen.z, ahead.z, 1e-3f);
      EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world, 2e-3f));
      EXPECT_TRUE(Near(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world, 2e-3f));

      const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
      const glm::vec3 toPoint = world - ray.origin;
      // With a unit direction, this dot product is the distance along the ray to the spot nearest
      // the point. That spot equals the point only when the ray really passes through it.
      const float along = glm::dot(toPoint, ray.direction);
      // Rules out a ray that points backwards, whose line would still run through the point.
      EXPECT_GT(along, 0.0f);
      EXPECT_TRUE(Near(ray.At(along), world, 2e-3f));
      if (rig.orthographic) {
        // Orthographic rays are parallel: the pixel moves the origin, not the direction.
        EXPECT_TRUE(Near(ray.direction, t.Forward()));
      }
    }
  }
}

TEST(Camera, AnOrthographicCameraSeesAFixedSizeWindowWhateverTheDistance) {
  CameraScene fx;
  Camera& camera = fx.Make({0, 1, -10}, {}, true);
  // This is half the window's height: from y = 1 the top edge is at 5, and the side edges are at 4
  // * 0.5625 = 2.25 either way.
  camera.orthographicSize = 4.0f;
  for (float distance : {1.0f, 10.0f, 50.0f}) {
    SCOPED_TRACE(distance);
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({4 * kAspect, 5, -10 + distance}), {1, 1, distance}));
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({0, 0.5f, distance}), {-4 * kAspect, 1, -10 + distance}));
  }
}

TEST(Camera, TheCamerasOwnScaleDoesNotChangeWhatItSees) {
  CameraScene fx;
  Camera& camera = fx.Make({0, 1, -10}, {10, 20, 0});
  const glm::vec3 point{1, 2, 3};
  const glm::vec3 before = camera.WorldToViewportPoint(point);
  // A different factor on each axis, so a stretch leaking into the view would not cancel out.
  camera.transform().SetLocalScale({3, 0.5f, 2});
  EXPECT_TRUE(Near(camera.WorldToViewportPoint(point), before));
  EXPECT_TRUE(Near(camera.ViewportToWorldPoint(before), point, 1e-3f));
}

}  // namespace
