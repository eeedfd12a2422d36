#include "core/tools/MathExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/tools/testing/ScriptedRandomSource.h"
#include "engine/errors/Errors.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using Tools::testing::ScriptedRandomSource;

std::set<int> AllDrawn(auto draw) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(draw());
    return drawn;
}

TEST(GetRandomNumberTest, SkipsTheExcludedNumbers) {
    EXPECT_EQ(AllDrawn([] { return MathExtensions::GetRandomNumber(0, 3, 1); }), (std::set<int>{0, 2}));
    EXPECT_EQ(AllDrawn([] { return MathExtensions::GetRandomNumber(0, 3, 7); }), (std::set<int>{0, 1, 2}));
    const std::vector<int> excluded{10, 12};
    EXPECT_EQ(AllDrawn([&] { return MathExtensions::GetRandomNumber(10, 13, excluded); }), std::set<int>{11});
    const std::vector<int> some{2, 3, 6};
    EXPECT_EQ(AllDrawn([&] { return MathExtensions::GetRandomNumber(0, 8, some); }),
              (std::set<int>{0, 1, 4, 5, 7}));
}

TEST(GetRandomNumberTest, ShiftsTheDrawPastEachExcludedNumber) {
    // Drawn offsets 0..4 of [0, 8) without 2, 3, 6 map to 0, 1, 4, 5, 7.
    ScriptedRandomSource source({0, 1, 2, 3, 4});
    const std::vector<int> excluded{2, 3, 6};
    std::vector<int> numbers;
    for (int i = 0; i < 5; ++i)
        numbers.push_back(MathExtensions::GetRandomNumber(0, 8, excluded, source));
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 4, 5, 7}));

    ScriptedRandomSource none({});
    EXPECT_EQ(MathExtensions::GetRandomNumber(10, 13, std::vector<int>{10, 12}, none), 11);
    EXPECT_EQ(none.Draws(), 0u) << "one number left needs no draw";
}

TEST(GetRandomNumberTest, FailsWhenNothingIsLeft) {
    EXPECT_THROW(MathExtensions::GetRandomNumber(5, 6, 5), engine::InvalidOperationError);
    EXPECT_THROW(MathExtensions::GetRandomNumber(5, 5, 9), engine::InvalidOperationError);
    EXPECT_THROW(MathExtensions::GetRandomNumber(0, 2, std::vector<int>{0, 1}),
                 engine::InvalidOperationError);
}

TEST(MathIntRandomTest, StaysInRangeAndRejectsAReversedOne) {
    EXPECT_EQ(AllDrawn([] { return MathExtensions::IntRandom(-2, 2); }), (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(MathExtensions::IntRandom(3, 3), 3);
    EXPECT_THROW(MathExtensions::IntRandom(4, 3), engine::ArgumentError);
    EXPECT_EQ(
        MathExtensions::IntRandom(INT32_MIN, INT32_MAX,
                                  *std::make_unique<ScriptedRandomSource>(std::vector<std::uint32_t>{5})),
        INT32_MIN + 5);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
