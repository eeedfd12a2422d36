#include "core/tools/ComponentExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::GameObject;

class Marker : public engine::Component {
  public:
    bool accepted = true;
};

// root (Marker) / a (Marker, inactive) / a1 (Marker); root / b / b1 (Marker)
class ComponentExtensionsTest : public engine::testing::AppFixture {
  protected:
    ComponentExtensionsTest()
        : root(GameObject::Create("root")),
          a(GameObject::Create("a", root.GetTransform())),
          a1(GameObject::Create("a1", a.GetTransform())),
          b(GameObject::Create("b", root.GetTransform())),
          b1(GameObject::Create("b1", b.GetTransform())) {
        for (GameObject* object : {&root, &a, &a1, &b1})
            object->AddComponent<Marker>().SetName(object->Name());
        a.SetActive(false);
    }

    static std::vector<std::string> Names(const std::vector<Marker*>& found) {
        std::vector<std::string> names;
        for (const Marker* marker : found)
            names.push_back(marker->GetGameObject().Name());
        return names;
    }

    GameObject& root;
    GameObject& a;
    GameObject& a1;
    GameObject& b;
    GameObject& b1;
};

TEST_F(ComponentExtensionsTest, SearchByDepthListsParentsBeforeChildren) {
    const engine::Component* self = &root.GetTransform();
    const struct {
        int depth;
        std::vector<std::string> names;
    } cases[] = {
        {-1, {}},
        {0, {"root"}},
        {1, {"root", "a"}},
        {2, {"root", "a", "a1", "b1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(GetComponentsInChildren<Marker>(self, c.depth)), c.names) << c.depth;

    std::vector<Marker*> results{nullptr};
    GetComponentsInChildren<Marker>(&b.GetTransform(), results, 5);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"b1"}));
    GetComponentsInChildren_Internal<Marker>(&a.GetTransform(), results, 0);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"b1", "a"}));

    engine::Destroy(b);
    GetComponentsInChildren<Marker>(&b.GetTransform(), results, 5);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(GetComponentsInChildren<Marker>(nullptr, 3).empty());
}

TEST_F(ComponentExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    Marker* existing = root.GetComponent<Marker>();
    EXPECT_EQ(GetOrAddComponent<Marker>(&root.GetTransform()), existing);
    Marker* added = GetOrAddComponent<Marker>(&b.GetTransform());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(b.GetComponent<Marker>(), added);

    engine::Destroy(b1);
    EXPECT_EQ(GetOrAddComponent<Marker>(&b1.GetTransform()), nullptr);
    EXPECT_EQ(GetOrAddComponent<Marker>(nullptr), nullptr);
}

TEST_F(ComponentExtensionsTest, GetRootComponentTakesTheHighest) {
    EXPECT_EQ(GetRootComponent<Marker>(a1.GetTransform()), root.GetComponent<Marker>());
    EXPECT_EQ(GetRootComponent<Marker>(b.GetTransform()), root.GetComponent<Marker>());
    engine::Destroy(*root.GetComponent<Marker>());
    EXPECT_EQ(GetRootComponent<Marker>(a1.GetTransform()), a.GetComponent<Marker>());
    EXPECT_EQ(GetRootComponent<Marker>(b.GetTransform()), nullptr);
}

TEST_F(ComponentExtensionsTest, GetComponentInParentWalksUpToStopAfter) {
    const auto any = [](Marker&) { return true; };
    const auto accepted = [](Marker& marker) { return marker.accepted; };
    const engine::Transform& self = a1.GetTransform();

    EXPECT_EQ(GetComponentInParent<Marker>(self, true, nullptr, any), a1.GetComponent<Marker>());
    EXPECT_EQ(GetComponentInParent<Marker>(self, false, nullptr, any), a.GetComponent<Marker>());
    a.GetComponent<Marker>()->accepted = false;
    EXPECT_EQ(GetComponentInParent<Marker>(self, false, nullptr, accepted), root.GetComponent<Marker>());
    // stopAfter is the direct parent: self and the parent only.
    EXPECT_EQ(GetComponentInParent<Marker>(self, false, &a.GetTransform(), accepted), nullptr);
    EXPECT_EQ(GetComponentInParent<Marker>(b1.GetTransform(), false, &b.GetTransform(), any), nullptr);
}

TEST_F(ComponentExtensionsTest, AddComponentOnChildrenReachesDirectChildrenOnly) {
    class Added : public engine::Component {};
    AddComponentOnChildren<Added>(&root.GetTransform(), false);
    EXPECT_EQ(root.GetComponent<Added>(), nullptr);
    EXPECT_NE(a.GetComponent<Added>(), nullptr);
    EXPECT_NE(b.GetComponent<Added>(), nullptr);
    EXPECT_EQ(b1.GetComponent<Added>(), nullptr);

    Added* existing = a.GetComponent<Added>();
    AddComponentOnChildren<Added>(&root.GetTransform(), true);
    EXPECT_NE(root.GetComponent<Added>(), nullptr);
    EXPECT_EQ(a.GetComponents<Added>(), (std::vector<Added*>{existing}));
    AddComponentOnChildren<Added>(nullptr, true);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
