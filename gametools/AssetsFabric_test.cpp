/*
 * Checks the naming, parenting and failure handling of the copying helper against real engine
 * objects. A template named "Star" is copied under a "Stars" object, and a captured log shows
 * which errors were written. Failures are provoked by a null template and by a component whose
 * copy constructor throws.
 */
#include "gametools/AssetsFabric.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/Image.h"

namespace Client::Scripts::Tools {
namespace {

// A component whose copies fail while `failing` is set, as a copy the engine cannot make.
class Fragile : public engine::Component {
  public:
    // Shared by all instances, so a test that sets it has to clear it again before others copy
    // this type.
    static inline bool failing = false;
    Fragile() = default;
    Fragile(const Fragile& other) : engine::Component(other) {
        if (failing)
            throw std::runtime_error("cannot copy");
    }
};

class AssetsFabricTest : public engine::testing::AppFixture {
  protected:
    AssetsFabricTest() : prefab(&templateObject->AddComponent<engine::ui::Image>()) {}

    // Has to stay declared before prefab: members are initialised in this order, and prefab's
    // initialiser uses this object.
    std::shared_ptr<engine::GameObject> templateObject = engine::GameObject::CreateTemplate("Star");
    engine::ui::Image* prefab;
    engine::GameObject& parent = engine::GameObject::Create("Stars");
    engine::ScopedLogCapture log;
    AssetsFabric fabric;
};

TEST_F(AssetsFabricTest, CopiesTakeTheTemplatesNameOrANumberedOneUnderTheParent) {
    engine::ui::Image* single = fabric.Instantiate(prefab, &parent.GetTransform());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetGameObject().Name(), "Star");
    EXPECT_EQ(single->GetTransform().Parent(), &parent.GetTransform());

    const auto run = fabric.Instantiate(prefab, 3, &parent.GetTransform());
    ASSERT_TRUE(run.has_value());
    ASSERT_EQ(run->size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((*run)[i]->GetGameObject().Name(), "Star_" + std::to_string(i));
    // A count of 0 is no failure: the result holds an empty list and nothing is logged.
    EXPECT_TRUE(fabric.Instantiate(prefab, 0, &parent.GetTransform())->empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(AssetsFabricTest, FailuresAreLoggedAndLeftOutWithoutThrowing) {
    // A typed pointer is needed because the template argument cannot be deduced from a bare
    // nullptr.
    const engine::ui::Image* absent = nullptr;
    EXPECT_EQ(fabric.Instantiate(absent, &parent.GetTransform()), nullptr);
    EXPECT_EQ(fabric.Instantiate(absent, 2, &parent.GetTransform()), std::nullopt);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[AssetsFabric] Prefab is null."));

    const Fragile* fragile = &templateObject->AddComponent<Fragile>();
    Fragile::failing = true;
    EXPECT_EQ(fabric.Instantiate(fragile, &parent.GetTransform()), nullptr);
    const auto run = fabric.Instantiate(fragile, 2, &parent.GetTransform());
    Fragile::failing = false;
    // Both copies fail, yet the list itself is present and empty; only an absent template gives no
    // list at all.
    ASSERT_TRUE(run.has_value());
    EXPECT_TRUE(run->empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[AssetsFabric] Failed to instantiate prefab: Star"));
}

}  // namespace
}  // namespace Client::Scripts::Tools
