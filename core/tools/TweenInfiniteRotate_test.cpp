#include "core/tools/TweenInfiniteRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

constexpr float kEighth = 0.125f;

void ExpectSameRotation(engine::Quaternion actual, engine::Quaternion expected) {
    const float dot =
        actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::abs(dot), 1, 1e-4f);
}

class TweenInfiniteRotateTest : public engine::testing::AppFixture {
  protected:
    TweenInfiniteRotateTest() { object.GetTransform().SetLocalEulerAngles({30, 0, 0}); }

    engine::Quaternion Turned(float degrees) const {
        return engine::Quaternion::Euler(30, 0, 0) * engine::Quaternion::Euler(0, 0, degrees);
    }

    engine::GameObject& object = engine::GameObject::Create("Spinner");
    engine::Transform& transform = object.GetTransform();
};

TEST_F(TweenInfiniteRotateTest, ByDefaultTurnsMinusFifteenDegreesASecondAboutTheLocalZ) {
    object.AddComponent<TweenInfiniteRotate>();
    Steps(20, kEighth);  // two and a half seconds
    ExpectSameRotation(transform.LocalRotation(), Turned(-37.5f));
    Steps(40, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Turned(-112.5f));
}

TEST_F(TweenInfiniteRotateTest, DisablingStopsWhereItStandsAndEnablingGoesOnFromThere) {
    auto& rotate = object.AddComponent<TweenInfiniteRotate>();
    rotate.SetRotationVector({0, 0, 90});
    rotate.SetTime(2);
    rotate.SetEnabled(false);
    rotate.SetEnabled(true);  // the settings apply from the next start
    Steps(4, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Turned(22.5f));

    rotate.SetEnabled(false);
    EXPECT_FALSE(rotate.RotateTween().IsActive());
    Steps(4, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Turned(22.5f));

    rotate.SetEnabled(true);
    Steps(4, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Turned(45));

    rotate.Dispose();
    Steps(4, kEighth);
    ExpectSameRotation(transform.LocalRotation(), Turned(45));
}

TEST_F(TweenInfiniteRotateTest, ACopyTurnsOnItsOwn) {
    auto& original = object.AddComponent<TweenInfiniteRotate>();
    Step(kEighth);
    auto& copy = engine::Instantiate(original);
    EXPECT_FALSE(copy.RotateTween() == original.RotateTween());
    engine::Destroy(copy.GetGameObject());
    Steps(7, kEighth);
    EXPECT_TRUE(original.RotateTween().IsActive());
    ExpectSameRotation(transform.LocalRotation(), Turned(-15));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
