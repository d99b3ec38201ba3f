// Ray queries against boxes and spheres, falling bodies on the fixed step, and triggers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::BoxShape;
using engine::Collider;
using engine::GameObject;
using engine::Ray;
using engine::SphereShape;

testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance)))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << engine::ToText(actual) << " is not " << engine::ToText(expected);
}

struct World : testing_support::EngineFixture {
  GameObject& Solid(const char* name, std::variant<BoxShape, SphereShape> shape, glm::vec3 position,
                    glm::vec3 euler = {}, glm::vec3 scale = glm::vec3(1.0f)) {
    GameObject& o = engine.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    o.AddComponent<Collider>().shape = shape;
    return o;
  }
};

const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

struct HitCase {
  std::string what;
  std::variant<BoxShape, SphereShape> shape;
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec3 scale;
  Ray ray;
  float distance;
};

TEST(Physics, RaycastMeasuresTheWorldDistanceToScaledAndTurnedShapes) {
  const float diagonal = std::sqrt(50.0f) - std::sqrt(2.0f);
  const std::vector<HitCase> cases = {
      {"unit box", BoxShape{}, {0, 0, 10}, {}, {1, 1, 1}, kAlongZ, 9.5f},
      {"box stretched along z", BoxShape{}, {0, 0, 10}, {}, {1, 1, 4}, kAlongZ, 8.0f},
      {"box stretched along x, turned to lie along z", BoxShape{}, {0, 0, 10}, {0, 90, 0}, {4, 1, 1}, kAlongZ, 8.0f},
      {"box sized 2 with an offset centre", BoxShape{{0, 0, -1}, {2, 2, 2}}, {0, 0, 10}, {}, {1, 1, 1}, kAlongZ, 8.0f},
      {"box scaled 3 with an offset centre", BoxShape{{0, 0, -1}, {1, 1, 1}}, {0, 0, 10}, {}, {3, 3, 3}, kAlongZ,
       5.5f},
      {"box turned 45 degrees meets its edge", BoxShape{}, {0, 0, 10}, {0, 45, 0}, {2, 2, 2}, kAlongZ,
       10.0f - std::sqrt(2.0f)},
      {"diagonal ray into a scaled box", BoxShape{}, {0, 0, 0}, {}, {2, 2, 2},
       Ray{{-5, -5, 0}, glm::normalize(glm::vec3(1, 1, 0))}, diagonal},
      {"sphere", SphereShape{}, {0, 0, 10}, {}, {1, 1, 1}, kAlongZ, 9.5f},
      {"sphere scaled 2", SphereShape{}, {0, 0, 10}, {}, {2, 2, 2}, kAlongZ, 9.0f},
      {"sphere with an offset centre under a turn", SphereShape{{1, 0, 0}, 1.0f}, {0, 0, 10}, {0, 90, 0}, {1, 1, 1},
       kAlongZ, 8.0f},
  };
  for (const HitCase& c : cases) {
    World fx;
    GameObject& target = fx.Solid("target", c.shape, c.position, c.euler, c.scale);
    SCOPED_TRACE(c.what);
    const auto hit = fx.engine.physics().Raycast(c.ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->gameObject(), &target);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_TRUE(Near(hit->point, c.ray.At(c.distance)));
    // The length limit is measured the same way.
    EXPECT_FALSE(fx.engine.physics().Raycast(c.ray, c.distance - 0.01f).has_value());
    EXPECT_TRUE(fx.engine.physics().Raycast(c.ray, c.distance + 0.01f).has_value());
  }
}

TEST(Physics, RaycastMissesShapesBesideOrBehindTheRay) {
  World fx;
  fx.Solid("beside", BoxShape{}, {2, 0, 10});
  fx.Solid("behind", SphereShape{}, {0, 0, -5});
  fx.Solid("above", SphereShape{}, {0, 1.2f, 10}, {}, {2, 2, 2});
  EXPECT_FALSE(fx.engine.physics().Raycast(kAlongZ).has_value());
  EXPECT_TRUE(fx.engine.physics().RaycastAll(kAlongZ).empty());
}

TEST(Physics, RaycastReturnsTheNearestHitWhateverTheCreationOrder) {
  World fx;
  fx.Solid("far", BoxShape{}, {0, 0, 20});
  GameObject& nearBall = fx.Solid("near", SphereShape{}, {0, 0, 5});
  fx.Solid("middle", BoxShape{}, {0, 0, 12});
  const auto hit = fx.engine.physics().Raycast(kAlongZ);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->gameObject(), &nearBall);

  const std::vector<engine::RaycastHit> all = fx.engine.physics().RaycastAll(kAlongZ);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject().Name(), "near");
  EXPECT_EQ(all[1].gameObject().Name(), "middle");
  EXPECT_EQ(all[2].gameObject().Name(), "far");
  EXPECT_EQ(fx.engine.physics().RaycastAll(kAlongZ, 12.0f).size(), 2u);
}

TEST(Physics, SwitchedOffShapesAreNotHit) {
  enum class Off { ObjectInactive, ParentInactive, ColliderDisabled, ObjectDestroyed };
  for (Off off : {Off::ObjectInactive, Off::ParentInactive, Off::ColliderDisabled, Off::ObjectDestroyed}) {
    World fx;
    GameObject& nearBox = fx.Solid("near", BoxShape{}, {0, 0, 5});
    fx.Solid("far", BoxShape{}, {0, 0, 20});
    GameObject& holder = fx.engine.CreateObject("holder");
    nearBox.transform().SetParent(&holder.transform());
    switch (off) {
      case Off::ObjectInactive: nearBox.SetActive(false); break;
      case Off::ParentInactive: holder.SetActive(false); break;
      case Off::ColliderDisabled: nearBox.GetComponent<Collider>()->SetEnabled(false); break;
      case Off::ObjectDestroyed: fx.engine.Destroy(nearBox); break;
    }
    SCOPED_TRACE(static_cast<int>(off));
    const auto hit = fx.engine.physics().Raycast(kAlongZ);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject().Name(), "far");
    EXPECT_EQ(fx.engine.physics().RaycastAll(kAlongZ).size(), 1u);
  }
}

TEST(Physics, ABodyFallsUnderGravityOnTheFixedStep) {
  World fx;
  GameObject& ball = fx.Solid("ball", SphereShape{}, {0, 100, 0});
  auto& body = ball.AddComponent<engine::Rigidbody>();
  fx.Step(60);  // one second of 1/60 s frames: fifty 0.02 s steps
  const float g = 9.81f;
  const float t = 1.0f;
  const float dt = fx.engine.time().FixedDeltaTime();
  const float fall = 100.0f - ball.transform().Position().y;
  // Stepwise integration is off the exact parabola by at most about g * t * dt / 2.
  EXPECT_NEAR(fall, 0.5f * g * t * t, g * t * dt * 0.5f + 1e-3f);
  EXPECT_NEAR(body.velocity.y, -g * t, 1e-3f);
  EXPECT_FLOAT_EQ(ball.transform().Position().x, 0.0f);
}

TEST(Physics, KinematicAndSwitchedOffBodiesStayPut) {
  enum class Kind { Kinematic, Disabled, Inactive, NoGravity };
  for (Kind kind : {Kind::Kinematic, Kind::Disabled, Kind::Inactive, Kind::NoGravity}) {
    World fx;
    GameObject& box = fx.Solid("box", BoxShape{}, {1, 2, 3});
    auto& body = box.AddComponent<engine::Rigidbody>();
    if (kind == Kind::Kinematic) body.isKinematic = true;
    if (kind == Kind::Disabled) body.SetEnabled(false);
    if (kind == Kind::Inactive) box.SetActive(false);
    if (kind == Kind::NoGravity) body.useGravity = false;
    fx.Step(30);
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_TRUE(Near(box.transform().Position(), {1, 2, 3}));
  }
}

TEST(Physics, ABodyWithoutGravityCoastsAtItsVelocity) {
  World fx;
  GameObject& box = fx.Solid("box", BoxShape{}, {0, 0, 0});
  auto& body = box.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  body.velocity = {2, 0, -1};
  fx.Step(60);
  EXPECT_TRUE(Near(box.transform().Position(), {2, 0, -1}, 1e-3f));
}

class TriggerLog : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "TriggerLog"; }
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().Name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().Name()); }
  std::vector<std::string> events;
};

struct TriggerWorld : World {
  GameObject* zone = nullptr;
  GameObject* ball = nullptr;
  TriggerLog* zoneLog = nullptr;
  TriggerLog* ballLog = nullptr;

  explicit TriggerWorld(bool ballIsTrigger = false, bool ballHasBody = true) {
    zone = &Solid("zone", BoxShape{{0, 0, 0}, {2, 2, 2}}, {0, 0, 0});
    zone->GetComponent<Collider>()->isTrigger = true;
    zoneLog = &zone->AddComponent<TriggerLog>();
    ball = &Solid("ball", SphereShape{}, {0, 5, 0});
    ball->GetComponent<Collider>()->isTrigger = ballIsTrigger;
    if (ballHasBody) ball->AddComponent<engine::Rigidbody>().isKinematic = true;
    ballLog = &ball->AddComponent<TriggerLog>();
  }
  void MoveBall(glm::vec3 to) {
    ball->transform().SetPosition(to);
    Step(3);  // long enough for a fixed step to see it
  }
};

TEST(Physics, ATriggerReportsOneEnterAndOneExitToBothSides) {
  TriggerWorld fx;
  fx.MoveBall({0, 5, 0});
  EXPECT_TRUE(fx.zoneLog->events.empty());
  fx.MoveBall({0, 1.2f, 0});
  fx.MoveBall({0.5f, 0.5f, 0});  // still inside: nothing new
  fx.MoveBall({0, 4, 0});
  EXPECT_EQ(fx.zoneLog->events, (std::vector<std::string>{"enter ball", "exit ball"}));
  EXPECT_EQ(fx.ballLog->events, (std::vector<std::string>{"enter zone", "exit zone"}));
}

TEST(Physics, TwoOverlappingTriggersEachHearOneEnterAndOneExit) {
  TriggerWorld fx(/*ballIsTrigger=*/true);
  fx.MoveBall({0, 0, 0});
  fx.MoveBall({0, 6, 0});
  EXPECT_EQ(fx.zoneLog->events, (std::vector<std::string>{"enter ball", "exit ball"}));
  EXPECT_EQ(fx.ballLog->events, (std::vector<std::string>{"enter zone", "exit zone"}));
}

TEST(Physics, TriggersNeedABodyOnOneSide) {
  TriggerWorld fx(/*ballIsTrigger=*/false, /*ballHasBody=*/false);
  fx.MoveBall({0, 0, 0});
  fx.MoveBall({0, 6, 0});
  EXPECT_TRUE(fx.zoneLog->events.empty());
  EXPECT_TRUE(fx.ballLog->events.empty());
}

TEST(Physics, AFallingBodyEntersATriggerBelowIt) {
  TriggerWorld fx;
  fx.ball->GetComponent<engine::Rigidbody>()->isKinematic = false;
  fx.ball->transform().SetPosition({0, 3, 0});
  fx.StepSeconds(0.7);  // falls about 2.4 m: from above the zone's top (y = 1) into it
  EXPECT_EQ(fx.zoneLog->events, (std::vector<std::string>{"enter ball"}));
}

}  // namespace
