#include "core/tools/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tools/ListPool.h"

namespace Orvanta::Core::Tools {
namespace {

using Item = std::shared_ptr<std::string>;

// A pool of texts that counts what its callbacks see.
struct CountingPool {
    int created = 0;
    std::vector<std::string> checked;
    std::vector<std::string> reset;
    bool accept = true;
    ObjectPool<Item> pool{
        [this] { return std::make_shared<std::string>("new " + std::to_string(++created)); },
        [this](const Item& item) {
            checked.push_back(*item);
            return accept;
        },
        [this](Item& item) { reset.push_back(*item); }};
};

TEST(ObjectPoolTest, RentsTheLastReturnedObjectFirst) {
    CountingPool counting;
    Item first = counting.pool.Rent();
    Item second = counting.pool.Rent();
    EXPECT_EQ(counting.created, 2);
    const std::string* firstObject = first.get();
    const std::string* secondObject = second.get();

    counting.pool.Return(first);
    counting.pool.Return(second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(counting.reset, (std::vector<std::string>{"new 1", "new 2"}));

    EXPECT_EQ(counting.pool.Rent().get(), secondObject);
    EXPECT_EQ(counting.pool.Rent().get(), firstObject);
    EXPECT_EQ(counting.created, 2);
}

TEST(ObjectPoolTest, ADoubleReturnKeepsTheObjectOnceAndLeavesTheHandle) {
    CountingPool counting;
    Item item = counting.pool.Rent();
    Item secondHandle = item;
    counting.pool.Return(item);
    counting.pool.Return(secondHandle);
    EXPECT_NE(secondHandle, nullptr);
    EXPECT_EQ(counting.reset.size(), 1u);

    EXPECT_EQ(counting.pool.Rent(), secondHandle);
    EXPECT_EQ(*counting.pool.Rent(), "new 2");
}

TEST(ObjectPoolTest, ReturningNoneDoesNothing) {
    CountingPool counting;
    Item none;
    counting.pool.Return(none);
    EXPECT_TRUE(counting.reset.empty());
    EXPECT_EQ(*counting.pool.Rent(), "new 1");
    EXPECT_TRUE(counting.checked.empty());
}

TEST(ObjectPoolTest, RejectedObjectsAreDroppedAndANewOneIsMade) {
    CountingPool counting;
    Item first = counting.pool.Rent();
    Item second = counting.pool.Rent();
    std::weak_ptr<std::string> dropped = first;
    counting.pool.Return(first);
    counting.pool.Return(second);

    counting.accept = false;
    EXPECT_EQ(*counting.pool.Rent(), "new 3");
    EXPECT_EQ(counting.checked, (std::vector<std::string>{"new 2", "new 1"}));
    EXPECT_TRUE(dropped.expired());

    counting.checked.clear();
    EXPECT_EQ(*counting.pool.Rent(), "new 4");
    EXPECT_TRUE(counting.checked.empty());
}

TEST(ListPoolTest, AReturnedListComesBackEmptyWithItsCapacity) {
    // An element type of its own, so that no other test shares the pool.
    struct Entry {
        int value;
    };
    ListPool<Entry>::Handle list = ListPool<Entry>::Rent();
    EXPECT_TRUE(list->empty());
    list->assign(5, Entry{7});
    const auto* object = list.get();
    const std::size_t capacity = list->capacity();

    ListPool<Entry>::Return(list);
    EXPECT_EQ(list, nullptr);
    ListPool<Entry>::Handle again = ListPool<Entry>::Rent();
    EXPECT_EQ(again.get(), object);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);

    ListPool<Entry>::Handle secondHandle = again;
    ListPool<Entry>::Return(again);
    ListPool<Entry>::Return(secondHandle);
    EXPECT_EQ(secondHandle.get(), object);
    ListPool<Entry>::Handle once = ListPool<Entry>::Rent();
    ListPool<Entry>::Handle fresh = ListPool<Entry>::Rent();
    EXPECT_EQ(once.get(), object);
    EXPECT_NE(fresh.get(), object);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
