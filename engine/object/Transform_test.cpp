/*
 * Builds small hierarchies of game objects and checks that the poses and matrices read from a
 * transform agree with values worked out by hand or from the local poses. The transform tests
 * share the app fixture and create their objects anew; the quaternion test is plain arithmetic and
 * uses no fixture. Between them they cover composition through parents, rereading a matrix after a
 * change, reparenting, sibling order, lookup by path and Euler conversion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

// Compares by component with an absolute tolerance, because rotations go through float
// trigonometry and rarely give exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using TransformTest = testing::AppFixture;

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});

    // The parent scales (1, 0, 0) to (2, 0, 0), its quarter turn about z makes that (0, 2, 0), and
    // its position adds (10, 0, 0).
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});

    // The way back undoes the parent's steps in reverse: (10, 4, 0) less (10, 0, 0) is (0, 4, 0),
    // turned back (4, 0, 0), halved (2, 0, 0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
}

// The world matrix is kept between reads; every change that moves a descendant must end the kept one.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        // The child is not passed in, so a case can change its world matrix only from above, not
        // through the child's own setters.
        std::function<void(Transform& grandparent, Transform& parent, Transform& other)> change;
    };
    const std::vector<Case> cases = {
        {"grandparent moved",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalPosition({3, 4, 0});
         }},
        {"grandparent turned",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent scaled",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalScale({2, 3, 1});
         }},
        {"parent rotated in the world",
         [](Transform&, Transform& p, Transform&) {
             p.SetRotation(Quaternion::Euler({0, 0, 45}));
         }},
        {"parent moved under another, keeping its local pose",
         [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }},
        {"parent moved to the root",
         [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }},
        {"grandparent moved twice, the parent read in between",
         [](Transform& g, Transform& p, Transform&) {
             g.SetLocalPosition({1, 1, 0});
             // This read brings the parent up to date while the child stays unread, so the second
             // move must still reach a child below a freshly read parent.
             p.LocalToWorldMatrix();
             g.SetLocalPosition({2, -3, 0});
         }},
        {"another root moved",
         [](Transform&, Transform&, Transform& o) {
             // Nothing above the child changes here, so its origin must stay at (10, 0, 0) + (0,
             // 5, 0) + (1, 1, 0) = (11, 6, 0).
             o.SetLocalPosition({8, 8, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& grandparent = GameObject::Create("Grandparent").GetTransform();
        grandparent.SetLocalPosition({10, 0, 0});
        Transform& parent = GameObject::Create("Parent", grandparent).GetTransform();
        parent.SetLocalPosition({0, 5, 0});
        Transform& child = GameObject::Create("Child", parent).GetTransform();
        child.SetLocalPosition({1, 1, 0});
        Transform& other = GameObject::Create("Other").GetTransform();
        other.SetLocalPosition({-7, 2, 0});
        child.LocalToWorldMatrix();  // kept

        c.change(grandparent, parent, other);
        // The expected origin comes from the local poses alone, without any world matrix, by
        // climbing the parents as they are after the change. For the moved grandparent, (1, 1, 0)
        // becomes (1, 6, 0) in the parent's step and (4, 10, 0) in the grandparent's.
        Vector3 expected = child.LocalPosition();
        for (Transform* above = child.Parent(); above; above = above->Parent())
            expected = above->LocalPosition() +
                       above->LocalRotation() * Vector3::Scale(above->LocalScale(), expected);
        ExpectNear(child.LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), expected);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    Transform& a = GameObject::Create("A").GetTransform();
    a.SetLocalPosition({5, 5, 0});
    Transform& b = GameObject::Create("B").GetTransform();
    b.SetLocalPosition({1, 2, 0});

    // Without a second argument the world pose is kept, so the local position becomes (1, 2, 0) -
    // (5, 5, 0).
    b.SetParent(&a);
    ExpectNear(b.Position(), {1, 2, 0});
    ExpectNear(b.LocalPosition(), {-4, -3, 0});
    // With false the local pose is kept instead, and at the root it is also the world pose.
    b.SetParent(nullptr, false);
    ExpectNear(b.Position(), {-4, -3, 0});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
    Transform& root = GameObject::Create("Root").GetTransform();
    Transform& first = GameObject::Create("First", root).GetTransform();
    Transform& second = GameObject::Create("Second", root).GetTransform();
    GameObject::Create("Leaf", second);

    // The path starts below the searched transform, so it does not name the root itself.
    EXPECT_EQ(root.Find("Second/Leaf"), &second.GetChild(0));
    EXPECT_EQ(root.Find("Missing"), nullptr);
    second.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &second);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    EXPECT_THROW(root.GetChild(5), ArgumentError);
    // This makes the chain Root, Second, Leaf, First, so putting Root under First would close a
    // cycle.
    first.SetParent(&second.GetChild(0));
    root.SetParent(&first);  // a descendant: refused
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    for (Vector3 angles :
         {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{10, 200, 350}, Vector3{0, 0, 270}}) {
        Vector3 back = Quaternion::Euler(angles).EulerAngles();
        // Different angle triples can describe one rotation, so the angles that come back are not
        // compared with the originals; what they do to a vector is.
        Quaternion a = Quaternion::Euler(angles), b = Quaternion::Euler(back);
        // The same rotation: both turn a test vector alike.
        ExpectNear(a * Vector3{1, 2, 3}, b * Vector3{1, 2, 3});
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90).EulerAngles(), {0, 0, 90});
}

}  // namespace
}  // namespace engine
