// Where objects are: parents, Euler angles in the left-handed, y-up space, turning and moving.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::Space;
using engine::Transform;

// Compares component by component with an absolute tolerance. A NaN fails, since no comparison
// with it is true.
testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance)))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << engine::ToText(actual) << " is not " << engine::ToText(expected);
}

// Two rotations are the same when they turn every axis the same way (q and -q included).
testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected) {
  // A rotation is fixed by where it sends the three axes, so comparing those is enough. Comparing
  // quaternion components would reject q against -q, although both turn everything alike.
  for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
    if (!Near(actual * axis, expected * axis, 1e-4f)) {
      return testing::AssertionFailure() << engine::ToText(actual) << " is not " << engine::ToText(expected);
    }
  }
  return testing::AssertionSuccess();
}

// The difference of two angles in degrees, as the shorter way round.
float AngleGap(float a, float b) {
  // Angles wrap at 360: for 359.9 and 0.1 the plain difference is 359.8, and the shorter way gives
  // 0.2. Without this, a reading just below 360 would fail against an expected 0.
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

testing::AssertionResult SameAngles(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  for (int i = 0; i < 3; ++i) {
    // Also demands that each angle lies in [0, 360). A reading of -10 is refused where 350 is
    // expected, though the gap between them is zero. Written as a negated range test, it rejects
    // NaN as well.
    if (!(actual[i] >= 0.0f && actual[i] < 360.0f) || AngleGap(actual[i], expected[i]) > tolerance) {
      return testing::AssertionFailure() << engine::ToText(actual) << " is not " << engine::ToText(expected);
    }
  }
  return testing::AssertionSuccess();
}

struct Scene : testing_support::EngineFixture {
  // Position, angles and scale are all local, and the parent is given when the object is created,
  // so they are read relative to that parent. The returned reference points into this fixture's
  // engine and must not be used after it.
  Transform& Make(const char* name, glm::vec3 position = {}, glm::vec3 euler = {}, glm::vec3 scale = glm::vec3(1.0f),
                  Transform* parent = nullptr) {
    Transform& t = engine.CreateObject(name, parent ? &parent->gameObject() : nullptr).transform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(scale);
    return t;
  }
};

// Each row expects childWorld = parentPosition + turn * (parentScale * childLocal): scale first,
// then turn, then move.
struct ParentCase {
  glm::vec3 parentPosition;
  glm::vec3 parentEuler;
  glm::vec3 parentScale;
  glm::vec3 childLocal;
  glm::vec3 childWorld;
};

TEST(Transform, AChildSitsWhereItsMovedScaledTurnedParentPutsIt) {
  // In the last row the scale takes (1, 1, 2) to (1, 2, 1), the half turn about y gives (-1, 2,
  // -1), and adding (-4, 0, 2) ends at (-5, 2, 1). The uneven scale there would expose a turn
  // applied before the scale.
  const std::vector<ParentCase> cases = {
      {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
      {{0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
      // A quarter turn about y takes the parent's +x to -z.
      {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 1}},
      // +x rotation tilts the parent's forward downwards.
      {{0, 5, 0}, {90, 0, 0}, {3, 3, 3}, {0, 0, 1}, {0, 2, 0}},
      {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
      {{-4, 0, 2}, {0, 180, 0}, {1, 2, 0.5f}, {1, 1, 2}, {-5, 2, 1}},
  };
  for (const ParentCase& c : cases) {
    Scene fx;
    Transform& parent = fx.Make("parent", c.parentPosition, c.parentEuler, c.parentScale);
    Transform& child = fx.Make("child", c.childLocal, {}, glm::vec3(1.0f), &parent);
    SCOPED_TRACE("parent at " + engine::ToText(c.parentPosition) + " turned " + engine::ToText(c.parentEuler));
    EXPECT_TRUE(Near(child.Position(), c.childWorld));
    // The inverse has to undo the same steps in reverse order, so the world point leads back to
    // the local one.
    EXPECT_TRUE(Near(parent.InverseTransformPoint(c.childWorld), c.childLocal));

    // Placing the child at a world point stores the local point that leads there.
    child.SetLocalPosition({9, 9, 9});
    child.SetPosition(c.childWorld);
    // The child was moved to (9, 9, 9) beforehand, so this passes only if SetPosition really
    // worked out and stored a new local point.
    EXPECT_TRUE(Near(child.LocalPosition(), c.childLocal));
    // The child has no turn of its own, so its world rotation is the parent's, and placing it must
    // leave that alone.
    EXPECT_TRUE(SameRotation(child.Rotation(), engine::EulerToQuat(c.parentEuler)));
  }
}

TEST(Transform, WorldValuesComposeDownAChainOfParents) {
  Scene fx;
  Transform& root = fx.Make("root", {10, 0, 0}, {0, 90, 0});
  Transform& middle = fx.Make("middle", {0, 0, 1}, {}, glm::vec3(1.0f), &root);
  Transform& leaf = fx.Make("leaf", {0, 0, 1}, {90, 0, 0}, glm::vec3(1.0f), &middle);
  // The root's quarter turn takes +z to +x, so each local step of 1 along z adds 1 to x: 10, then
  // 11, then 12. The leaf's own tilt does not move the leaf itself.
  EXPECT_TRUE(Near(middle.Position(), {11, 0, 0}));
  EXPECT_TRUE(Near(leaf.Position(), {12, 0, 0}));
  // The leaf faces where the root faces (+x), then tilts down.
  EXPECT_TRUE(Near(leaf.Forward(), {0, -1, 0}));
  // The leaf's tilt takes its up to +z, and the root's yaw then takes that to +x. Applying the two
  // turns in the other order would leave up at +z.
  EXPECT_TRUE(Near(leaf.Up(), {1, 0, 0}));
}

TEST(Transform, SetParentKeepsTheWorldPlaceTurnAndSizeUnlessToldNotTo) {
  Scene fx;
  Transform& parent = fx.Make("parent", {1, 1, 1}, {0, 90, 0}, {2, 2, 2});
  Transform& child = fx.Make("child", {3, 4, 5}, {10, 20, 30}, {2, 2, 2});
  // Copied by value before the parent changes, so it stays the reference for both the attach and
  // the detach below.
  const glm::quat worldTurn = child.Rotation();

  child.SetParent(&parent);
  EXPECT_EQ(child.Parent(), &parent);
  ASSERT_EQ(parent.Children().size(), 1u);
  EXPECT_TRUE(Near(child.Position(), {3, 4, 5}));
  EXPECT_TRUE(SameRotation(child.Rotation(), worldTurn));
  EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
  // The world size of 2 under a parent of size 2 is stored as a local 1. The world values stay put
  // because the local ones are recomputed.
  EXPECT_TRUE(Near(child.LocalScale(), {1, 1, 1}));

  child.SetParent(nullptr);
  EXPECT_TRUE(parent.Children().empty());
  // With no parent, local and world values are the same, so detaching must write the world values
  // back into the local ones.
  EXPECT_TRUE(Near(child.LocalPosition(), {3, 4, 5}));
  EXPECT_TRUE(SameRotation(child.LocalRotation(), worldTurn));
  EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));

  // Without keeping the world values the local ones stay and the world follows the parent.
  child.SetParent(&parent, false);
  EXPECT_TRUE(Near(child.LocalPosition(), {3, 4, 5}));
  EXPECT_TRUE(Near(child.Position(), parent.TransformPoint({3, 4, 5})));
  // Here the stored local scale of 2 is kept and the parent's 2 multiplies it, so the object grows
  // to 4.
  EXPECT_TRUE(Near(child.LossyScale(), {4, 4, 4}));
}

TEST(Transform, SetParentUnderAStretchedParentDividesTheScalePerAxis) {
  Scene fx;
  Transform& parent = fx.Make("parent", {0, 0, 0}, {}, {2, 4, 1});
  Transform& child = fx.Make("child", {2, 2, 2}, {}, {2, 2, 2});
  child.SetParent(&parent);
  // Each axis is divided by its own parent scale: 2/2 = 1, 2/4 = 0.5 and 2/1 = 2. The position at
  // (2, 2, 2) follows the same arithmetic because the parent is neither moved nor turned.
  EXPECT_TRUE(Near(child.LocalScale(), {1, 0.5f, 2}));
  EXPECT_TRUE(Near(child.LocalPosition(), {1, 0.5f, 2}));
  EXPECT_TRUE(Near(child.Position(), {2, 2, 2}));
}

TEST(Transform, AParentCannotBecomeTheChildOfItsOwnChild) {
  Scene fx;
  Transform& parent = fx.Make("parent");
  Transform& child = fx.Make("child", {}, {}, glm::vec3(1.0f), &parent);
  Transform& grandchild = fx.Make("grandchild", {}, {}, glm::vec3(1.0f), &child);
  // The request is refused and the hierarchy stays as it was. Accepting it would close a loop with
  // no root left from which to compose world values. A grandchild is used so that checking only
  // direct children would not be enough.
  parent.SetParent(&grandchild);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(grandchild.Children().size(), 0u);
}

// The angles read back may differ from those set, because readings are brought into [0, 360). The
// two directions pin down the actual rotation, which angles alone would not.
struct EulerCase {
  glm::vec3 set;
  glm::vec3 read;
  glm::vec3 forward;
  glm::vec3 up;
};

TEST(Transform, EulerAnglesFollowTheLeftHandedZThenXThenYConvention) {
  // An x of 350 is a tilt of -10 degrees. Positive x tips forward downwards, so this one raises it
  // to (0, sin 10, cos 10) and leans up backwards by the same amount.
  const float s10 = std::sin(glm::radians(10.0f));
  const float c10 = std::cos(glm::radians(10.0f));
  // In the {90, 90, 0} row, x takes up to +z and y then takes that to +x. With y applied first, up
  // would end at +z instead, so the row fails if the order is swapped.
  const std::vector<EulerCase> cases = {
      {{350, 0, 0}, {350, 0, 0}, {0, s10, c10}, {0, c10, -s10}},
      {{-10, 0, 0}, {350, 0, 0}, {0, s10, c10}, {0, c10, -s10}},
      {{0, 90, 0}, {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
      {{0, -90, 0}, {0, 270, 0}, {-1, 0, 0}, {0, 1, 0}},
      {{90, 0, 0}, {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {{0, 0, 90}, {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
      {{0, 0, -45}, {0, 0, 315}, {0, 0, 1}, {std::sqrt(0.5f), std::sqrt(0.5f), 0}},
      // The order shows when two angles are set: z first, then x, then y.
      {{90, 90, 0}, {90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
      {{0, 90, 90}, {0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
      {{360, 720, -360}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const EulerCase& c : cases) {
    Scene fx;
    Transform& t = fx.Make("pet", {}, c.set);
    SCOPED_TRACE("set " + engine::ToText(c.set));
    EXPECT_TRUE(SameAngles(t.EulerAngles(), c.read));
    EXPECT_TRUE(SameAngles(t.LocalEulerAngles(), c.read));
    EXPECT_TRUE(Near(t.Forward(), c.forward));
    EXPECT_TRUE(Near(t.Up(), c.up));
    // In this left-handed space up x forward gives right: y x z = x. The reversed product would
    // point left.
    EXPECT_TRUE(Near(t.Right(), glm::cross(c.up, c.forward)));
  }
}

TEST(Transform, EulerAnglesAwayFromStraightUpOrDownReadBackAsSet) {
  // Every x here is below 90 or above 270, where a rotation has only one such triple, so the
  // angles themselves can be compared. The values 89 and 271 sit one degree from the poles, where
  // small rounding errors grow in y and z, hence the wider tolerance.
  const std::vector<glm::vec3> triples = {
      {10, 20, 30}, {45, 300, 120}, {80, 10, 350}, {280, 190, 5}, {300, 45, 270}, {5, 355, 180}, {89, 30, 40},
      {271, 200, 100}, {0.5f, 0.25f, 359.75f},
  };
  for (glm::vec3 e : triples) {
    SCOPED_TRACE(engine::ToText(e));
    EXPECT_TRUE(SameAngles(engine::QuatToEuler(engine::EulerToQuat(e)), e, 2e-3f));
  }
}

TEST(Transform, EveryEulerReadingNamesTheSameRotation) {
  // Includes x = 90 and 270, where y and z turn about the same axis, and x past 90, which
  // reads back as another triple of the same rotation.
  for (float x : {0.0f, 37.0f, 89.99f, 90.0f, 100.0f, 180.0f, 269.0f, 270.0f, 333.0f}) {
    for (float y : {0.0f, 75.0f, 190.0f, 359.0f}) {
      for (float z : {0.0f, 60.0f, 181.0f, 300.0f}) {
        // The rotation is compared after the round trip, not the angles. For example, (100, 0, 0)
        // and (80, 180, 180) are the same turn, and at x = 90 many pairs of y and z give one
        // rotation.
        const glm::quat q = engine::EulerToQuat({x, y, z});
        const glm::vec3 read = engine::QuatToEuler(q);
        SCOPED_TRACE(engine::ToText(glm::vec3(x, y, z)) + " read " + engine::ToText(read));
        // The range is checked separately because comparing rotations would not notice a reading
        // of 360 or -10.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(read[i] >= 0.0f && read[i] < 360.0f);
        EXPECT_TRUE(SameRotation(engine::EulerToQuat(read), q));
      }
    }
  }
}

struct RotateCase {
  glm::vec3 start;
  glm::vec3 turn;
  Space space;
  bool underTurnedParent;  // start given as a parent's yaw of 90 instead of the object's own
  glm::vec3 forward;
  glm::vec3 up;
};

TEST(Transform, RotateTurnsAboutTheObjectsOwnAxesOrTheWorlds) {
  // For each start, the Self and World rows use the same turn and expect different results, so
  // mixing up the two spaces fails. A Self turn acts as if applied before the existing rotation, a
  // World turn as if applied after it.
  const std::vector<RotateCase> cases = {
      // Facing +x, a turn about its own x (which points to -z) tilts it to face down.
      {{0, 90, 0}, {90, 0, 0}, Space::Self, false, {0, -1, 0}, {1, 0, 0}},
      {{0, 90, 0}, {90, 0, 0}, Space::World, false, {1, 0, 0}, {0, 0, 1}},
      // Facing down, a turn about its own up (world +z) makes it face +x.
      {{90, 0, 0}, {0, 90, 0}, Space::Self, false, {1, 0, 0}, {0, 0, 1}},
      {{90, 0, 0}, {0, 90, 0}, Space::World, false, {0, -1, 0}, {1, 0, 0}},
      {{0, 90, 0}, {90, 0, 0}, Space::Self, true, {0, -1, 0}, {1, 0, 0}},
      {{0, 90, 0}, {90, 0, 0}, Space::World, true, {1, 0, 0}, {0, 0, 1}},
  };
  for (const RotateCase& c : cases) {
    Scene fx;
    // With the start given to the parent, the object's own local rotation is zero. The World row
    // then shows that the turn is about the world's axes and not the parent's: about the parent's
    // x, the object would face down instead of keeping +x.
    Transform& parent = fx.Make("parent", {}, c.underTurnedParent ? c.start : glm::vec3(0));
    Transform& t = fx.Make("pet", {}, c.underTurnedParent ? glm::vec3(0) : c.start, glm::vec3(1.0f), &parent);
    SCOPED_TRACE("from " + engine::ToText(c.start) + " turn " + engine::ToText(c.turn) +
                 (c.space == Space::Self ? " self" : " world") + (c.underTurnedParent ? " under parent" : ""));
    t.Rotate(c.turn, c.space);
    EXPECT_TRUE(Near(t.Forward(), c.forward));
    EXPECT_TRUE(Near(t.Up(), c.up));

    // The same turn given as an axis and an angle.
    Scene again;
    Transform& p2 = again.Make("parent", {}, c.underTurnedParent ? c.start : glm::vec3(0));
    Transform& t2 = again.Make("pet", {}, c.underTurnedParent ? glm::vec3(0) : c.start, glm::vec3(1.0f), &p2);
    // Each row turns about x or y alone, so the single non-zero component supplies both the axis
    // and the angle. A row turning about both could not be written as this one call.
    const glm::vec3 axis = c.turn.x != 0 ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    t2.Rotate(axis, c.turn.x != 0 ? c.turn.x : c.turn.y, c.space);
    EXPECT_TRUE(SameRotation(t2.Rotation(), t.Rotation()));
  }
}

TEST(Transform, SmallTurnsAddUp) {
  Scene fx;
  Transform& t = fx.Make("pet");
  // Six turns of 15 degrees make 90. All are about y, which the turning itself leaves in place, so
  // own and world axes give the same result.
  for (int i = 0; i < 6; ++i) t.Rotate({0, 15, 0});
  EXPECT_TRUE(SameAngles(t.EulerAngles(), {0, 90, 0}));
  EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
}

struct TranslateCase {
  glm::vec3 euler;
  glm::vec3 scale;
  bool underScaledParent;  // parent scaled 2 and turned 90 about y; the object itself unturned
  glm::vec3 delta;
  Space space;
  // The displacement in world units, not the change in local position. The two differ under the
  // scaled parent.
  glm::vec3 moved;
};

TEST(Transform, TranslateMovesAlongTheObjectsOwnAxesInWorldUnits) {
  // Under the scaled, turned parent, the Self step of 1 along own +z must come out as 1 along
  // world +x. The stored local position therefore changes by only 0.5, because the parent's scale
  // of 2 doubles it again.
  const std::vector<TranslateCase> cases = {
      {{0, 90, 0}, {1, 1, 1}, false, {0, 0, 1}, Space::Self, {1, 0, 0}},
      {{0, 90, 0}, {1, 1, 1}, false, {0, 0, 1}, Space::World, {0, 0, 1}},
      {{90, 0, 0}, {1, 1, 1}, false, {0, 0, 2}, Space::Self, {0, -2, 0}},
      // The object's own size does not stretch the step.
      {{0, 90, 0}, {3, 3, 3}, false, {0, 0, 1}, Space::Self, {1, 0, 0}},
      {{0, 0, 0}, {1, 1, 1}, true, {0, 0, 1}, Space::Self, {1, 0, 0}},
      {{0, 0, 0}, {1, 1, 1}, true, {0, 0, 1}, Space::World, {0, 0, 1}},
  };
  for (const TranslateCase& c : cases) {
    Scene fx;
    Transform& parent = fx.Make("parent", {5, 0, 0}, c.underScaledParent ? glm::vec3(0, 90, 0) : glm::vec3(0),
                                c.underScaledParent ? glm::vec3(2) : glm::vec3(1));
    Transform& t = fx.Make("pet", {1, 1, 1}, c.euler, c.scale, &parent);
    // Taking the difference from here removes the start point and the parent's offset, so each row
    // needs to state only the step.
    const glm::vec3 before = t.Position();
    t.Translate(c.delta, c.space);
    SCOPED_TRACE(engine::ToText(c.delta) + (c.space == Space::Self ? " self" : " world"));
    EXPECT_TRUE(Near(t.Position() - before, c.moved));
  }
}

struct LookCase {
  glm::vec3 from;
  glm::vec3 target;
};

TEST(Transform, LookAtPointsPlusZAtTheTargetWithoutRolling) {
  const std::vector<LookCase> cases = {
      {{0, 0, 0}, {0, 0, 5}}, {{1, 1, 1}, {4, 1, 1}}, {{0, 0, 0}, {3, 4, 0}},
      {{0, 0, 0}, {-1, 0, -1}}, {{2, 3, 4}, {-6, -1, 9}},
  };
  for (const LookCase& c : cases) {
    Scene fx;
    // The object starts out rolled by 30 degrees, so the checks below pass only if LookAt replaces
    // the old turn instead of adding to it.
    Transform& t = fx.Make("camera", c.from, {10, 20, 30});
    t.LookAt(c.target);
    SCOPED_TRACE(engine::ToText(c.from) + " -> " + engine::ToText(c.target));
    EXPECT_TRUE(Near(t.Forward(), glm::normalize(c.target - c.from)));
    // A level right axis means no roll, but an upside-down object has one too, so up must also
    // point above the horizon.
    EXPECT_NEAR(t.Right().y, 0.0f, 1e-4f);
    EXPECT_GT(t.Up().y, 0.0f);
  }
}

TEST(Transform, LookAtStraightDownStillFacesTheTarget) {
  Scene fx;
  Transform& t = fx.Make("camera", {0, 2, 0});
  t.LookAt({0, 0, 0});
  // Looking straight down puts forward parallel to the world's up, whose cross product is then
  // zero and gives no direction for right. Only the facing is fixed here, so the test does not
  // prescribe a particular roll.
  EXPECT_TRUE(Near(t.Forward(), {0, -1, 0}));
  // Whatever roll is chosen, the three axes must still form a proper left-handed set. A NaN from a
  // zero-length axis would fail here too.
  EXPECT_TRUE(Near(glm::cross(t.Up(), t.Forward()), t.Right()));
}

TEST(Transform, LookAtWhereTheObjectAlreadyIsChangesNothing) {
  Scene fx;
  Transform& t = fx.Make("camera", {1, 2, 3}, {10, 20, 30});
  const glm::quat before = t.Rotation();
  // The direction to the target is the zero vector, and normalising it would give NaN. The
  // rotation must stay as it was rather than be filled with NaN.
  t.LookAt({1, 2, 3});
  EXPECT_TRUE(SameRotation(t.Rotation(), before));
  EXPECT_FALSE(std::isnan(t.Rotation().w));
}

TEST(Transform, LookAtUnderATurnedScaledParentAimsInTheWorld) {
  Scene fx;
  Transform& parent = fx.Make("rig", {1, 0, 0}, {30, 60, 10}, {2, 2, 2});
  Transform& t = fx.Make("camera", {0, 1, 0}, {}, glm::vec3(1.0f), &parent);
  const glm::vec3 target{-3, 5, 8};
  t.LookAt(target);
  // The direction is taken from the camera's world position, which depends on the rig's offset,
  // turn and scale. Storing the aimed rotation as a local one without undoing the rig's turn would
  // miss the target.
  EXPECT_TRUE(Near(t.Forward(), glm::normalize(target - t.Position())));
}

TEST(Transform, QuaternionsReadAsXYZW) {
  // A turn by an angle stores the sine of half of it along the axis and the cosine in w. For 90
  // degrees both are sin 45 = cos 45 = sqrt(0.5), about 0.7071.
  const float h = std::sqrt(0.5f);
  const glm::quat yaw = engine::EulerToQuat({0, 90, 0});
  EXPECT_NEAR(yaw.x, 0.0f, 1e-6f);
  EXPECT_NEAR(yaw.y, h, 1e-6f);
  EXPECT_NEAR(yaw.z, 0.0f, 1e-6f);
  EXPECT_NEAR(yaw.w, h, 1e-6f);
  const glm::quat pitch = engine::EulerToQuat({90, 0, 0});
  EXPECT_NEAR(pitch.x, h, 1e-6f);
  EXPECT_NEAR(pitch.w, h, 1e-6f);

  Scene fx;
  EXPECT_EQ(fx.Make("pet").Rotation().w, 1.0f);
  // The members are set by name because the four-number constructor of glm::quat usually takes w
  // first. The values are not of unit length, which is fine as only the printed order, with w
  // last, is checked.
  glm::quat q;
  q.x = 1;
  q.y = 2;
  q.z = 3;
  q.w = 4;
  EXPECT_EQ(engine::ToText(q), "(1, 2, 3, 4)");
}

}  // namespace
