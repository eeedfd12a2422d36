/*
 * Runs transform tweens on a child object under a parent and compares the transform after a known
 * number of frames. The parent's position, scale and rotation make world and local values differ,
 * so a tween working in the wrong space would miss its numbers. Linear default ease lets each test
 * work out intermediate values as plain fractions of the way.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/TransformEffects.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kEighth = 0.125f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same rotation, whichever way round the quaternion is written.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // The dot product of unit quaternions is 1 for equal ones and -1 for negated ones, which are
    // the same rotation, so only its size is compared.
    float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::abs(dot), 1, 1e-4f);
}

class TransformTweensTest : public testing::AppFixture {
  protected:
    void SetUp() override { tween::SetDefaultEase(Ease::Linear); }

    // These three fields must stay in this order, since each later one is initialised from the one
    // before.
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    Transform& transform = child.GetTransform();
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndAlongOneAxis) {
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    tween::Move(transform, {30, 20, 0}, 0.25f);
    Steps(2, kEighth);
    ExpectNear(transform.Position(), {30, 20, 0});
    // World (30, 20) less the parent's 10 on x, divided by its scale of 2, gives local (10, 10).
    ExpectNear(transform.LocalPosition(), {10, 10, 0});

    // Two tweens run on one transform, one in local and one in world space. World x 10 is local x
    // 0, and neither may undo the other's axis.
    tween::LocalMoveY(transform, 0, 0.25f);
    tween::MoveX(transform, 10, 0.25f);
    Steps(2, kEighth);
    ExpectNear(transform.LocalPosition(), {0, 0, 0});
}

TEST_F(TransformTweensTest, ScalesUniformlyOrToAVector) {
    tween::Scale(transform, 3, 0.25f);
    Step(kEighth);
    // Halfway from scale 1 to 3.
    ExpectNear(transform.LocalScale(), {2, 2, 2});
    Step(kEighth);
    tween::Scale(transform, Vector3(1, 2, 1), 0.25f);
    Steps(2, kEighth);
    ExpectNear(transform.LocalScale(), {1, 2, 1});
}

TEST_F(TransformTweensTest, FullTurnsGoBeyond360AndShortestTakesTheShortWay) {
    tween::LocalRotate(transform, {0, 0, 720}, 1, RotateMode::FullTurns);
    Steps(3, kEighth);  // 270 degrees on the way to two full turns
    ExpectSameRotation(transform.LocalRotation(), Quaternion::Euler(0, 0, 270));
    Steps(5, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Quaternion::Identity());

    tween::LocalRotate(transform, {0, 0, 270}, 1);  // the short way round is -90
    Steps(4, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Quaternion::Euler(0, 0, -45));
}

TEST_F(TransformTweensTest, WorldRotationCountsTheParentsRotation) {
    // The child's local rotation stays zero, so its world rotation starts at the parent's 90
    // degrees.
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    tween::Rotate(transform, {0, 0, -360}, 1, RotateMode::FullTurns);
    Steps(2, kEighth);  // from 90 towards -360: a quarter of 450 degrees gone
    ExpectSameRotation(transform.Rotation(), Quaternion::Euler(0, 0, 90 - 112.5f));
}

TEST_F(TransformTweensTest, EndlessIncrementalTurnAboutTheLocalAxesKeepsGoing) {
    transform.SetLocalEulerAngles({30, 0, 0});
    // Two and a half loops of -15 degrees make -37.5, turned after the tilt of 30 and about the
    // tilted axes.
    tween::LocalRotateBy(transform, {0, 0, -15}, 1).SetLoops(-1, LoopType::Incremental);
    Steps(20, kEighth);  // two and a half seconds
    ExpectSameRotation(transform.LocalRotation(),
                       Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, -37.5f));
}

TEST_F(TransformTweensTest, RelativeFullTurnRotatesByTheAngle) {
    transform.SetLocalEulerAngles({0, 0, 10});
    // Relative makes the end 10 - 360 = -350, so a quarter of the way is 10 - 90 = -80 degrees.
    tween::LocalRotate(transform, {0, 0, -360}, 1, RotateMode::FullTurns).SetRelative();
    Steps(2, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Quaternion::Euler(0, 0, 10 - 90));
}

TEST_F(TransformTweensTest, PunchAndShakeReturnToWhereTheyStarted) {
    transform.SetLocalPosition({5, 5, 0});
    Tween punch = tween::PunchScale(transform, {0.1f, 0.1f, 0.1f}, 0.5f, 2, 0.2f);
    Tween shake = tween::ShakePosition(transform, 0.5f, {20, 0, 0}, 20, 90, false, true);
    float widest = 0, highest = 1, lowest = 1;
    // Sixteen of these frames make the half second exactly. The loop runs fifteen, so the tweens
    // are still under way in every check inside it, and the single step afterwards ends them.
    constexpr float kFrame = 1.0f / 32;
    for (int frame = 0; frame < 15; ++frame) {
        Step(kFrame);
        widest = std::max(widest, std::abs(transform.LocalPosition().x - 5));
        highest = std::max(highest, transform.LocalScale().x);
        lowest = std::min(lowest, transform.LocalScale().x);
        // The shake has no strength on y, so y must not move at all.
        EXPECT_FLOAT_EQ(transform.LocalPosition().y, 5);
        EXPECT_LE(std::abs(transform.LocalPosition().x - 5), 20);
    }
    EXPECT_GT(widest, 0);
    EXPECT_GT(highest, 1);
    EXPECT_LT(lowest, 1);
    // The swing back may reach only 0.2 of the strength of 0.1, so the scale stays at 0.98 or
    // above.
    EXPECT_GE(lowest, 1 - 0.1f * 0.2f - 1e-4f) << "elasticity limits the swing back";
    Step(kFrame);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(shake.IsActive());
    ExpectNear(transform.LocalScale(), {1, 1, 1});
    ExpectNear(transform.LocalPosition(), {5, 5, 0});
}

TEST_F(TransformTweensTest, TransformTweensTargetAndFollowTheirTransform) {
    Tween move = tween::LocalMove(transform, {1, 1, 1}, 1);
    Tween spin = tween::LocalRotate(parent.GetTransform(), {0, 0, 90}, 1);
    // Kill returns how many tweens it ended: the child's move, not the spin that targets the
    // parent.
    EXPECT_EQ(tween::Kill(transform), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(spin.IsActive());
    // Destroying the linked object ends the spin without a call to Kill.
    Destroy(parent);
    Step();
    EXPECT_FALSE(spin.IsActive());
}

}  // namespace
}  // namespace engine
