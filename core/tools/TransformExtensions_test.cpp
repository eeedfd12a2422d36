#include "core/tools/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class TransformExtensionsTest : public engine::testing::AppFixture {
  protected:
    TransformExtensionsTest()
        : root(GameObject::Create("Root").GetTransform()),
          a(GameObject::Create("A", root).GetTransform()),
          b(GameObject::Create("B", a).GetTransform()) {
        root.SetLocalPosition({10, 20, 0});
        root.SetLocalScale({2, 2, 2});
        a.SetLocalPosition({1, 1, 1});
    }

    Transform& root;
    Transform& a;
    Transform& b;
};

TEST_F(TransformExtensionsTest, PositionSettersChangeOneComponent) {
    SetLocalPositionX(a, 5);
    SetLocalPositionY(a, 6);
    EXPECT_EQ(a.LocalPosition(), (Vector3{5, 6, 1}));

    SetPositionX(b, 100);
    SetPositionY(b, 50);
    EXPECT_EQ(b.Position(), (Vector3{100, 50, 2}));
    EXPECT_EQ(b.LocalPosition(), (Vector3{40, 9, 0}));
}

TEST_F(TransformExtensionsTest, ScaleSetters) {
    SetScale2D(a, 2);
    EXPECT_EQ(a.LocalScale(), (Vector3{2, 2, 1}));
    SetScale2D(a, 3, 4);
    EXPECT_EQ(a.LocalScale(), (Vector3{3, 4, 1}));
    a.SetLocalScale({1, 1, 7});
    SetScale2D(a, engine::Vector2{5, 6});
    EXPECT_EQ(a.LocalScale(), (Vector3{5, 6, 1}));
    SetScale(a, 2);
    EXPECT_EQ(a.LocalScale(), (Vector3{2, 2, 2}));
    SetScale(a, 1, 2, 3);
    EXPECT_EQ(a.LocalScale(), (Vector3{1, 2, 3}));
    SetScale(a, Vector3{4, 5, 6});
    EXPECT_EQ(a.LocalScale(), (Vector3{4, 5, 6}));
}

TEST_F(TransformExtensionsTest, FindPathFollowsTheNamesAndSkipsEmptyParts) {
    EXPECT_EQ(&FindPath(root, "A/B"), &b);
    EXPECT_EQ(&FindPath(root, "A//B"), &b);
    EXPECT_EQ(&FindPath(root, "/A/B/"), &b);
    EXPECT_EQ(&FindPath(root, ""), &root);
    EXPECT_EQ(&FindPath(root, "//"), &root);
}

TEST_F(TransformExtensionsTest, FindPathNamesTheMissingPart) {
    try {
        FindPath(root, "A/C/B");
        FAIL() << "no error";
    } catch (const NullReferenceError& error) {
        EXPECT_STREQ(error.what(), R"(Cant find part "C" of path "A/C/B")");
    }
    EXPECT_THROW(FindPath(root, "B"), NullReferenceError);  // only direct children
}

TEST_F(TransformExtensionsTest, TransformToMapsLocalPointsBetweenObjects) {
    Transform& other = GameObject::Create("Other").GetTransform();
    other.SetLocalPosition({-5, 0, 0});
    other.SetLocalEulerAngles({0, 0, 90});

    const Vector3 point{3, 4, 0};
    const Vector3 mapped = TransformTo(b, other).MultiplyPoint(point);
    const Vector3 expected = other.InverseTransformPoint(b.TransformPoint(point));
    EXPECT_NEAR(mapped.x, expected.x, 1e-4);
    EXPECT_NEAR(mapped.y, expected.y, 1e-4);
    EXPECT_NEAR(mapped.z, expected.z, 1e-4);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
