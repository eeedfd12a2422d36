/*
 * Checks the queue through the list it wraps: themes go in by Enqueue or by parsing, and the keys
 * left in the list show which entries survived and in what order. Each test owns its list, which
 * must outlive the queue because the queue holds only a reference.
 */
#include "model/levels/ActualThemesQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace pb = com::orvanta::quintavo;
using Client::Protobuf::ActualThemesQueue;

// The key alone tells the themes apart in these tests.
pb::ThemeData Theme(int64_t key) {
    pb::ThemeData theme;
    theme.set_key(key);
    return theme;
}

// Reads the list itself, not the queue, so a change kept only inside the queue would not pass.
std::vector<int64_t> Keys(const pb::ActualThemesList& list) {
    std::vector<int64_t> keys;
    for (const auto& theme : list.themesdata()) {
        keys.push_back(theme.key());
    }
    return keys;
}

TEST(ActualThemesQueue, HoldsAtMostFourThemesDroppingTheOldest) {
    pb::ActualThemesList list;
    ActualThemesQueue queue(list);
    for (int key = 1; key <= 4; ++key) {
        // Asked before each add, so it covers sizes 0 to 3.
        EXPECT_FALSE(queue.IsFull());
        queue.Enqueue(Theme(key));
    }
    EXPECT_TRUE(queue.IsFull());

    // The fifth theme pushes out key 1, and the count stays at 4.
    queue.Enqueue(Theme(5));
    EXPECT_EQ(Keys(list), (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(queue.Count(), 4);
    EXPECT_TRUE(queue.IsFull());
}

TEST(ActualThemesQueue, AnAbsentThemeChangesNothing) {
    pb::ActualThemesList list;
    ActualThemesQueue queue(list);
    queue.Enqueue(std::nullopt);
    EXPECT_TRUE(queue.IsEmpty());
    queue.Enqueue(Theme(1));
    // Repeated on a filled list, where a wrong append or drop would show in the keys.
    queue.Enqueue(std::nullopt);
    EXPECT_EQ(Keys(list), (std::vector<int64_t>{1}));
}

TEST(ActualThemesQueue, AStoredLongerListKeepsItsLengthOnEnqueue) {
    pb::ActualThemesList stored;
    for (int key = 1; key <= 6; ++key) {
        *stored.add_themesdata() = Theme(key);
    }
    pb::ActualThemesList list;
    // Parsing bypasses Enqueue, so all 6 entries arrive although the limit is 4.
    ASSERT_TRUE(list.ParseFromString(stored.SerializeAsString()));
    ActualThemesQueue queue(list);
    EXPECT_EQ(queue.Count(), 6);

    // One out and one in: key 1 leaves, key 7 joins, and the length stays 6.
    queue.Enqueue(Theme(7));
    EXPECT_EQ(Keys(list), (std::vector<int64_t>{2, 3, 4, 5, 6, 7}));
}

TEST(ActualThemesQueue, DequeueAndPeekTakeTheHead) {
    pb::ActualThemesList list;
    ActualThemesQueue queue(list);
    // The empty case comes first, as both calls must answer without touching element 0.
    EXPECT_EQ(queue.Dequeue(), std::nullopt);
    EXPECT_EQ(queue.Peek(), nullptr);
    EXPECT_TRUE(queue.IsEmpty());

    queue.Enqueue(Theme(1));
    queue.Enqueue(Theme(2));
    ASSERT_NE(queue.Peek(), nullptr);
    EXPECT_EQ(queue.Peek()->key(), 1);
    // Still 2, so Peek removed nothing.
    EXPECT_EQ(queue.Count(), 2);

    const auto head = queue.Dequeue();
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->key(), 1);
    EXPECT_EQ(Keys(list), (std::vector<int64_t>{2}));

    // The read-only view follows the list.
    const auto& view = queue.AsReadOnly();
    queue.Clear();
    EXPECT_EQ(view.size(), 0);
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
