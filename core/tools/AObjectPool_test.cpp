/*
 * Tests the object pool through a small concrete pool whose limits are set per test. Idle and
 * newly made items sit under one parent object, so counting that parent's live children tells how
 * many items exist, while a counter in the pool tells how many it destroyed itself. Comparing the
 * two separates items the pool destroyed from items destroyed behind its back.
 */
#include "core/tools/AObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

class PooledView : public engine::Component {};

class ViewPool final : public AObjectPool<PooledView> {
  public:
    ViewPool(PooledView& original, engine::Transform& parent, int maxSize, int defaultSize)
        : _original(original), _parent(parent), _maxSize(maxSize), _defaultSize(defaultSize) {}

    int MaxSize() const override { return _maxSize; }
    int DefaultSize() const override { return _defaultSize; }
    PooledView& OriginalTemplate() const override { return *_original; }
    engine::Transform* OriginalParent() const override { return _parent.Get(); }

    int destroyed = 0;

  protected:
    // Called from DestroyItem only, so objects destroyed directly through the engine are not
    // counted.
    void OnBeforeDestroy(PooledView&) override { ++destroyed; }

  private:
    engine::Ref<PooledView> _original;
    engine::Ref<engine::Transform> _parent;
    int _maxSize;
    int _defaultSize;
};

class AObjectPoolTest : public engine::testing::AppFixture {
  protected:
    AObjectPoolTest() : original(engine::GameObject::CreateTemplate("View")) {
        original->AddComponent<PooledView>();
        original->GetTransform().SetLocalPosition({1, 2, 3});
    }

    // The pool can't be copied, but returning a temporary builds it directly in the caller's
    // variable.
    ViewPool MakePool(int maxSize, int defaultSize) {
        return ViewPool(*original->GetComponent<PooledView>(), parent.GetTransform(), maxSize, defaultSize);
    }
    // The items that exist: the pool's parent holds the idle ones and is where new items are made.
    int LiveItems() const {
        int count = 0;
        // A destroyed child may still be listed under its parent, so it is skipped rather than
        // counted.
        for (const auto& child : parent.Children())
            count += child->IsDestroyed() ? 0 : 1;
        return count;
    }

    std::shared_ptr<engine::GameObject> original;
    engine::GameObject& parent = engine::GameObject::Create("Pool");
};

TEST_F(AObjectPoolTest, InitializeMakesIdleCopiesUnderTheParentWithTheTemplatesLocalPose) {
    ViewPool pool = MakePool(5, 3);
    pool.Initialize();
    // The second call must do nothing; otherwise there would be 6 items instead of 3.
    pool.Initialize();
    ASSERT_EQ(LiveItems(), 3);
    for (const auto& item : parent.Children()) {
        EXPECT_FALSE(item->ActiveSelf());
        EXPECT_EQ(item->GetTransform().LocalPosition(), (engine::Vector3{1, 2, 3}));
    }
}

TEST_F(AObjectPoolTest, SpawnReusesAnIdleItemAndADespawnedOneComesBack) {
    ViewPool pool = MakePool(5, 1);
    pool.Initialize();
    PooledView& item = pool.Spawn();
    EXPECT_EQ(LiveItems(), 1);
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());

    pool.Despawn(item);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(&pool.Spawn(), &item);
    EXPECT_EQ(LiveItems(), 1);
}

// The first Spawn passes over the destroyed item and takes the second. The next finds no live idle
// item and makes a new one, which leaves two live items.
TEST_F(AObjectPoolTest, SpawnSkipsIdleItemsDestroyedElsewhere) {
    ViewPool pool = MakePool(5, 2);
    pool.Initialize();
    engine::GameObject& first = *parent.Children()[0];
    engine::GameObject& second = *parent.Children()[1];
    engine::Destroy(first);

    EXPECT_EQ(&pool.Spawn().GetGameObject(), &second);
    PooledView& made = pool.Spawn();
    EXPECT_NE(&made.GetGameObject(), &first);
    EXPECT_NE(&made.GetGameObject(), &second);
    EXPECT_EQ(LiveItems(), 2);
    Step();
}

// Despawn does put the first item in the idle set, but Spawn ignores that set until Initialize has
// run.
TEST_F(AObjectPoolTest, SpawnBeforeInitializeAlwaysMakesANewItem) {
    ViewPool pool = MakePool(5, 1);
    PooledView& first = pool.Spawn();
    pool.Despawn(first);
    PooledView& second = pool.Spawn();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(LiveItems(), 2);
}

TEST_F(AObjectPoolTest, DespawnKeepsUpToMaxSizeAndForceDestroyAlwaysDestroys) {
    // With a default size of 0, Initialize makes no items but still lets Spawn reuse idle ones.
    ViewPool pool = MakePool(2, 0);
    pool.Initialize();
    // Held as handles, which turn false once their object is destroyed. The first two despawns
    // fill the idle set to 2, so the third item is destroyed.
    std::vector<engine::Ref<PooledView>> items{pool.Spawn(), pool.Spawn(), pool.Spawn()};
    for (const auto& item : items)
        pool.Despawn(item);
    EXPECT_TRUE(items[0]);
    EXPECT_TRUE(items[1]);
    EXPECT_FALSE(items[2]);
    EXPECT_EQ(pool.destroyed, 1);

    engine::Ref<PooledView> reused = pool.Spawn();
    EXPECT_TRUE(reused == items[0] || reused == items[1]);
    // One idle item remains, below the limit of 2, so only the force flag explains this
    // destruction.
    pool.Despawn(reused, true);
    EXPECT_FALSE(reused);
    EXPECT_EQ(pool.destroyed, 2);
}

TEST_F(AObjectPoolTest, DespawnPutsTheItemBackUnderTheParentKeepingItsLocalPose) {
    ViewPool pool = MakePool(5, 0);
    pool.Initialize();
    PooledView& item = pool.Spawn();
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    elsewhere.GetTransform().SetLocalPosition({100, 0, 0});
    item.GetTransform().SetParent(&elsewhere.GetTransform(), false);
    // Set after the move so that it is the local pose Despawn must keep; keeping the world pose
    // would give a different local position under the pool's parent.
    item.GetTransform().SetLocalPosition({5, 6, 0});

    pool.Despawn(item);
    EXPECT_EQ(item.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(item.GetTransform().LocalPosition(), (engine::Vector3{5, 6, 0}));
}

TEST_F(AObjectPoolTest, ClearAllKeepsOrDestroysEverything) {
    ViewPool pool = MakePool(5, 2);
    pool.Initialize();
    pool.Spawn();
    pool.Spawn();
    // Both idle items are in use by now, so this one is newly made.
    pool.Spawn();
    ASSERT_EQ(LiveItems(), 3);

    pool.ClearAll();
    EXPECT_EQ(LiveItems(), 3);
    EXPECT_EQ(pool.destroyed, 0);
    for (const auto& item : parent.Children())
        EXPECT_FALSE(item->ActiveSelf());

    // One item is spawned and two are idle, so the full clear destroys 1 + 2 = 3.
    pool.Spawn();
    pool.ClearAll(true);
    EXPECT_EQ(LiveItems(), 0);
    EXPECT_EQ(pool.destroyed, 3);
    // The full clear reset the pool, so Initialize works again and makes its two default items.
    pool.Initialize();
    EXPECT_EQ(LiveItems(), 2);
}

// One handle goes missing while spawned and one while idle. Despawn and ClearAll drop both without
// calling DestroyItem, so the counter stays 0.
TEST_F(AObjectPoolTest, ItemsDestroyedElsewhereAreForgottenByDespawnAndClearAll) {
    ViewPool pool = MakePool(5, 1);
    pool.Initialize();
    engine::Ref<PooledView> spawned = pool.Spawn();
    engine::Ref<PooledView> idle = pool.Spawn();
    pool.Despawn(idle);
    engine::Destroy(spawned->GetGameObject());
    engine::Destroy(idle->GetGameObject());

    pool.Despawn(spawned);
    pool.DespawnAll();
    pool.ClearAll(true);
    EXPECT_EQ(pool.destroyed, 0);
    EXPECT_EQ(LiveItems(), 0);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
