/*
 * Checks the collection helpers against scripted random numbers, so that each expected order can
 * be worked out by hand. The script lists the numbers handed out, and Draws tells how many were
 * taken, which pins down the cases that must not draw at all. Where the shared generator is used
 * instead, a test compares two runs from one seed or checks bounds. SwapElements from
 * ListExtensions is covered here too.
 */
#include "core/tools/IEnumerableExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tools/ListExtensions.h"
#include "core/tools/OrderedDictionary.h"
#include "core/tools/testing/ScriptedRandomSource.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using Tools::testing::ScriptedRandomSource;

// Takes the stack by value, because reading it means popping it; the caller's stack keeps its
// entries.
template <class T>
std::vector<T> StackTopFirst(std::stack<T> stack) {
    std::vector<T> entries;
    for (; !stack.empty(); stack.pop())
        entries.push_back(stack.top());
    return entries;
}

// Copies the pairs in iteration order, so a comparison checks the order of the keys as well as
// their values.
template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> PairsOf(const Map& map) {
    return {map.begin(), map.end()};
}

TEST(ShuffleTest, DrawsFromTheEndDownToOneAndSwapsWithTheDrawnPosition) {
    // i = 3 draws 0 (swap 3 and 0), i = 2 draws 2 (stays), i = 1 draws 0 (swap 1 and 0).
    ScriptedRandomSource source({0, 2, 0});
    std::vector<char> list{'a', 'b', 'c', 'd'};
    Shuffle(list, source);
    // The list goes from a b c d to d b c a, stays so for i = 2, and ends as b d c a.
    EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(source.Draws(), 3u);
}

TEST(ShuffleTest, ShortListsDrawNothingAndTwoEntriesSwapOnlyOnAZeroDraw) {
    ScriptedRandomSource none({});
    std::vector<int> empty;
    std::vector<int> one{7};
    Shuffle(empty, none);
    Shuffle(one, none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(none.Draws(), 0u);

    // Two entries take one draw per shuffle: the first script number, 1, equals i and leaves the
    // list alone, the second, 0, swaps.
    ScriptedRandomSource source({1, 0});
    std::deque<int> two{1, 2};
    Shuffle(two, source);
    EXPECT_EQ(two, (std::deque<int>{1, 2}));
    Shuffle(two, source);
    EXPECT_EQ(two, (std::deque<int>{2, 1}));
}

TEST(ShuffleTest, SameSeedRepeatsTheSharedDrawsAndKeepsEveryElement) {
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Reseeds before anything else, so both runs start from the same generator state. The braced
    // tuple evaluates its elements from left to right, which keeps the order of the draws fixed;
    // reordering them changes the values but not the equality of the runs.
    auto run = [&] {
        IEnumerableExtensions::SetSeed(42);
        std::vector<int> shuffled = numbers;
        Shuffle(shuffled);
        OrderedDictionary<std::string, int> values{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
        ShuffleDictionaryValues(values);
        std::list<int> sequence(numbers.begin(), numbers.end());
        return std::tuple{shuffled, GetShuffled(numbers), GetShuffled(sequence), GetRandom(numbers),
                          PairsOf(values)};
    };
    const auto first = run();
    EXPECT_EQ(first, run());

    // Sorting the shuffled copy must give back 1 to 10, which shows that no element was lost or
    // doubled.
    auto sorted = std::get<0>(first);
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, numbers);
    EXPECT_NE(std::get<0>(first), numbers) << "seed 42 happens to leave the list in order";
}

TEST(GetShuffledTest, ReturnsAShuffledCopyOfTheSameTypeAndLeavesTheSourceAlone) {
    // Draws 0 and 0 turn x y z into z y x (i = 2), then into y z x (i = 1).
    ScriptedRandomSource source({0, 0});
    const std::vector<std::string> list{"x", "y", "z"};
    std::vector<std::string> copy = GetShuffled(list, source);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(copy, (std::vector<std::string>{"y", "z", "x"}));

    // A fresh script with the same numbers, since the first is used up. std::list has no random
    // access, so this call takes the overload that copies into a vector.
    ScriptedRandomSource again({0, 0});
    const std::list<std::string> sequence(list.begin(), list.end());
    EXPECT_EQ(GetShuffled(sequence, again), copy);
}

TEST(ShuffleDictionaryTest, InsertsThePairsStablySortedByOneDrawnKeyEach) {
    // Keys drawn are the numbers halved: c and a tie at 1 and keep their order, b comes last with 2.
    ScriptedRandomSource source({2, 4, 2});
    const OrderedDictionary<std::string, int> dictionary{{"a", 1}, {"b", 2}, {"c", 3}};
    const auto shuffled = ShuffleDictionary(dictionary, source);
    EXPECT_EQ(PairsOf(shuffled), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"c", 3}, {"b", 2}}));
    EXPECT_EQ(dictionary.begin()->first, "a");
    // Without a source this overload draws from a new generator with an unpredictable seed, so the
    // order cannot be checked, just the size.
    EXPECT_EQ(ShuffleDictionary(dictionary).size(), 3u);
}

TEST(ShuffleDictionaryValuesTest, KeepsTheKeysInPlaceAndDealsTheValuesOut) {
    // The values 1 2 3 become 3 2 1, then 2 3 1, and are written back to a, b and c in that order.
    ScriptedRandomSource source({0, 0});
    OrderedDictionary<std::string, int> dictionary{{"a", 1}, {"b", 2}, {"c", 3}};
    ShuffleDictionaryValues(dictionary, source);
    EXPECT_EQ(PairsOf(dictionary), (std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", 3}, {"c", 1}}));
}

TEST(GetRandomTest, PicksTheElementAtTheDrawnPositionOrTheDefaultWhenEmpty) {
    ScriptedRandomSource source({2});
    const std::list<std::string> names{"a", "b", "c"};
    EXPECT_EQ(GetRandom(names, source), "c");

    // For an empty collection the range is [0, 0), which IntRandom answers with 0 without drawing,
    // so the count below stays at 1.
    EXPECT_EQ(GetRandom(std::vector<std::string>{}, source), "");
    EXPECT_EQ(GetRandom(std::vector<const char*>{}, source), nullptr);
    EXPECT_EQ(source.Draws(), 1u);
}

TEST(GetRandomTest, ExcludingDrawsAgainUntilAnElementIsNotExcluded) {
    // The draws pick 10, 20 and 10 again, all excluded, and then 30, which is returned after the
    // fourth draw.
    ScriptedRandomSource source({0, 1, 0, 2});
    const std::vector<int> numbers{10, 20, 30};
    EXPECT_EQ(GetRandom(numbers, std::vector<int>{10, 20}, source), 30);
    EXPECT_EQ(source.Draws(), 4u);
}

TEST(GetRandomTest, ExcludingGivesTheDefaultWhenNothingCanBePicked) {
    const std::vector<int> numbers{10, 20};
    // As many excluded numbers as elements, even other ones: one draw, then the default.
    ScriptedRandomSource source({1});
    EXPECT_EQ(GetRandom(numbers, std::vector<int>{1, 2}, source), 0);
    EXPECT_EQ(source.Draws(), 1u);
    // Every element excluded while the counts differ ends as well.
    ScriptedRandomSource more({0});
    // The counts are 2 and 1, so the count test does not end the loop; the check made up front
    // that no element is left does.
    EXPECT_EQ(GetRandom(std::vector<int>{10, 10}, std::vector<int>{10}, more), 0);
}

TEST(StackTest, RemoveElementDropsEveryEqualEntryAndKeepsTheOrder) {
    // Pushed in this order the stack reads x b x a x from the top, so removal is tried at the top,
    // in the middle and at the bottom.
    std::stack<std::string> stack;
    for (const char* entry : {"x", "a", "x", "b", "x"})
        stack.push(entry);
    RemoveElement(stack, std::string("x"));
    EXPECT_EQ(StackTopFirst(stack), (std::vector<std::string>{"b", "a"}));
    RemoveElement(stack, std::string("missing"));
    EXPECT_EQ(StackTopFirst(stack), (std::vector<std::string>{"b", "a"}));
}

TEST(StackTest, ReplaceElementKeepsTheNewEntryInTheOldPlace) {
    std::stack<int> stack;
    for (int entry : {1, 2, 3})
        stack.push(entry);
    // The top entry is replaced first and the bottom one next; the 2 between them must not move.
    ReplaceElement(stack, 3, 9);
    ReplaceElement(stack, 1, 7);
    EXPECT_EQ(StackTopFirst(stack), (std::vector<int>{9, 2, 7}));
}

TEST(AddRangeTest, AddKeepsExistingValuesAndOverrideTakesTheNewOnes) {
    const std::unordered_map<std::string, int> additional{{"a", 10}, {"c", 30}};
    OrderedDictionary<std::string, int> kept{{"a", 1}, {"b", 2}};
    AddRange(kept, additional);
    EXPECT_EQ(kept.at("a"), 1);
    EXPECT_EQ(kept.at("c"), 30);

    OrderedDictionary<std::string, int> overridden{{"a", 1}, {"b", 2}};
    AddRangeWithOverride(overridden, additional);
    EXPECT_EQ(overridden.at("a"), 10);
    EXPECT_EQ(overridden.at("c"), 30);
    EXPECT_EQ(overridden.begin()->first, "a") << "an overridden key keeps its place";

    // An empty addition changes nothing, so the three keys are a, b and the c added above.
    AddRange(kept, std::unordered_map<std::string, int>{});
    EXPECT_EQ(kept.size(), 3u);
}

TEST(AnyForTest, StopsAtTheFirstMatchAndCallsOncePerElementOtherwise) {
    const std::vector<int> numbers{4, 5, 6};
    int calls = 0;
    // The comma operator counts the call and then yields the result, so calls shows how many
    // elements were tried.
    EXPECT_FALSE(AnyFor(numbers, [&](int) { return ++calls, false; }));
    EXPECT_EQ(calls, 3);
    calls = 0;
    EXPECT_TRUE(AnyFor(numbers, [&](int n) { return ++calls, n == 4; }));
    EXPECT_EQ(calls, 1);

    EXPECT_FALSE(AnyFor(std::vector<int>{}, [](int) { return true; }));
    // An empty std::function compares equal to nullptr, so AnyFor returns false before calling it;
    // a call would throw std::bad_function_call.
    EXPECT_FALSE(AnyFor(numbers, std::function<bool(int)>{}));
}

TEST(AnyForTest, ReadsTheCountBeforeEachStep) {
    // The predicate grows the list it is run on: 1 appends 2, 2 appends 3, and 3 matches. It takes
    // n by value because push_back may reallocate and leave a reference to the element dangling.
    std::vector<int> numbers{1};
    EXPECT_TRUE(AnyFor(numbers, [&](int n) {
        if (numbers.size() < 3)
            numbers.push_back(n + 1);
        return n == 3;
    }));
}

TEST(SwapElementsTest, SwapsTwoEntriesAndRejectsAnIndexOutsideTheList) {
    std::vector<std::string> list{"a", "b", "c"};
    SwapElements(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    SwapElements(list, 1, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // Both entries are read before either is written, so a bad index throws while the list is
    // still unchanged. The index -1 becomes a huge size_t, which at() rejects like 3.
    EXPECT_THROW(SwapElements(list, 0, 3), std::out_of_range);
    EXPECT_THROW(SwapElements(list, -1, 0), std::out_of_range);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(IntRandomTest, StaysInRangeGivesMinForAnEmptyRangeAndRejectsAReversedOne) {
    // The shared generator's state depends on what ran before, so this checks the bounds and not
    // particular numbers.
    for (int i = 0; i < 100; ++i) {
        const int drawn = IEnumerableExtensions::IntRandom(-3, 4);
        EXPECT_GE(drawn, -3);
        EXPECT_LT(drawn, 4);
    }
    EXPECT_EQ(IEnumerableExtensions::IntRandom(5, 5), 5);
    EXPECT_THROW(IEnumerableExtensions::IntRandom(6, 5), std::invalid_argument);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
