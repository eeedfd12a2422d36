/*
 * Checks how the real value, the visible value and the store entry of a preference move together
 * or apart. The tests plant entries through Store(), act on a wrapper and compare its two values
 * with what was written; Flushed() shows what has reached storage. A wrapper loads once and then
 * keeps its values, so tests that need a fresh read build a new one. The later tests cover counter
 * arithmetic and how each value type is stored.
 */
#include "data/prefs/ComplexPrefsValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "data/prefs/ComplexPrefsEnum.h"
#include "data/prefs/ComplexPrefsInt.h"
#include "data/prefs/testing/PrefsFixture.h"

namespace Orvanta::Core::DataManager {
namespace {

// The gap between 1 and 5 leaves 3 as a number without a member, and the fixed underlying type
// makes it valid to hold.
enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 5 };

class ComplexPrefsValueTest : public Tools::Extensions::testing::PrefsFixture {
  protected:
    // Records every visible value the wrapper announces in `seen`.
    void Watch(ComplexPrefsInt& value) {
        // The handler captures the fixture, so announcements from every watched wrapper end up in
        // the same list.
        value.OnVisibleChanged.Add([this](std::int32_t v) { seen.push_back(v); });
    }

    std::vector<std::int32_t> seen;
};

TEST_F(ComplexPrefsValueTest, TheVisibleValueLagsUntilItIsLetCatchUp) {
    Store().SetInt("coins", 100);
    ComplexPrefsInt coins("coins");
    Watch(coins);
    // This first read loads 100 into both values and announces nothing.
    EXPECT_EQ(coins.GetVisibleValue(), 100);

    coins.Add(50, false);
    EXPECT_EQ(coins.GetValue(), 150);
    EXPECT_EQ(coins.GetVisibleValue(), 100);
    EXPECT_EQ(coins.ToString(), "100");
    EXPECT_EQ(Store().GetInt("coins"), 150);
    EXPECT_TRUE(seen.empty());

    coins.UpdateVisible();
    EXPECT_EQ(coins.GetVisibleValue(), 150);
    coins.SetVisible(120);
    EXPECT_EQ(coins.GetVisibleValue(), 120);
    EXPECT_EQ(coins.GetValue(), 150);
    EXPECT_EQ(Store().GetInt("coins"), 150);
    // Counting starts from the real 150, not from the shown 120, so this gives 130; the next two
    // steps give 129 and 130.
    coins.Add(-20);
    --coins;
    ++coins;
    EXPECT_EQ(coins.GetVisibleValue(), 130);
    EXPECT_EQ(static_cast<std::int32_t>(coins), 130);

    // The hidden Add left no entry; UpdateVisible, SetVisible and the three visible changes left
    // one each.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{150, 120, 130, 129, 130}));
}

TEST_F(ComplexPrefsValueTest, AHiddenSetAsTheFirstUseLeavesTheVisibleValueEmpty) {
    Store().SetInt("coins", 100);
    ComplexPrefsInt coins("coins", 5);
    coins.Set(30, false);
    // Set marks the wrapper as loaded without reading the store, so neither the stored 100 nor the
    // default 5 reaches the visible value.
    EXPECT_EQ(coins.GetVisibleValue(), 0);
    coins.UpdateVisible();
    EXPECT_EQ(coins.GetVisibleValue(), 30);
}

TEST_F(ComplexPrefsValueTest, UpdateVisibleBeforeAnyLoadPublishesTheEmptyValueAndLoadsNothing) {
    Store().SetInt("coins", 100);
    ComplexPrefsInt coins("coins", 5);
    Watch(coins);
    coins.UpdateVisible();
    EXPECT_EQ(seen, std::vector<std::int32_t>{0});
    // UpdateVisible did not mark the wrapper as loaded, so this read still fetches the stored 100.
    EXPECT_EQ(coins.GetVisibleValue(), 100);
}

TEST_F(ComplexPrefsValueTest, TheDefaultCountsOnlyBeforeTheFirstLoad) {
    ComplexPrefsInt early("early", 5);
    early.UpdateDefaultValue(8);
    EXPECT_EQ(early.GetValue(), 8);

    ComplexPrefsInt late("late", 5);
    EXPECT_EQ(late.GetValue(), 5);
    late.UpdateDefaultValue(8);
    EXPECT_EQ(late.GetValue(), 5);
    EXPECT_EQ(late.GetVisibleValue(), 5);
    // Falling back to the default does not write it to the store.
    EXPECT_FALSE(Store().HasKey("late"));
}

TEST_F(ComplexPrefsValueTest, ASetWritesTheEntryWithoutFlushing) {
    ComplexPrefsInt coins("coins");
    EXPECT_TRUE(coins.IsNew());
    coins.Set(10);
    EXPECT_FALSE(coins.IsNew());
    EXPECT_EQ(Store().GetInt("coins"), 10);
    EXPECT_FALSE(Flushed().HasKey("coins"));
    engine::PlayerPrefs::Save();
    EXPECT_EQ(Flushed().GetInt("coins"), 10);
}

TEST_F(ComplexPrefsValueTest, CounterOperations) {
    ComplexPrefsInt value("value", 5);
    // 5 × 0.5 is 2.5, cut to 2.
    value.Multiply(0.5f);
    EXPECT_EQ(value.GetValue(), 2);
    value.Set(-5);
    // −2.5 is cut toward zero to −2, where rounding down would give −3.
    value.Multiply(0.5f, false);
    EXPECT_EQ(value.GetValue(), -2);
    EXPECT_EQ(value.GetVisibleValue(), -5);
    // Works on the hidden −2, not the visible −5, so the result is 6.
    value.Multiply(-3);
    EXPECT_EQ(value.GetVisibleValue(), 6);
    value.Set(std::numeric_limits<std::int32_t>::max());
    ++value;
    EXPECT_EQ(value.GetValue(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(ComplexPrefsValueTest, FlagsFloatsAndTexts) {
    Store().SetInt("flag", 2);
    // The stored 2 is not 1, so it reads as false; the default of true applies only when the entry
    // is missing.
    EXPECT_FALSE(ComplexPrefsBool("flag", true).GetValue());
    EXPECT_TRUE(ComplexPrefsBool("missing", true).GetValue());
    ComplexPrefsBool flag("flag");
    flag.Set(true);
    EXPECT_EQ(Store().GetInt("flag"), 1);
    EXPECT_EQ(flag.ToString(), "True");

    ComplexPrefsFloat volume("volume", 0.75f);
    EXPECT_EQ(volume.GetValue(), 0.75f);
    volume.Set(0.25f);
    EXPECT_EQ(Store().GetFloat("volume"), 0.25f);
    EXPECT_EQ(volume.ToString(), "0.25");

    ComplexPrefsString name("name", "guest");
    EXPECT_EQ(name.GetVisibleValue(), "guest");
    name.Set("Ada", false);
    EXPECT_EQ(Store().GetString("name"), "Ada");
    // The text follows the visible value, which the hidden Set left alone.
    EXPECT_EQ(name.ToString(), "guest");
}

TEST_F(ComplexPrefsValueTest, AnEnumerationIsStoredAsItsIntegerValue) {
    ComplexPrefsEnum<Difficulty> difficulty("difficulty", Difficulty::Normal);
    EXPECT_EQ(difficulty.GetValue(), Difficulty::Normal);
    EXPECT_TRUE(difficulty.IsNew());
    difficulty.Set(Difficulty::Hard);
    EXPECT_EQ(Store().GetInt("difficulty"), 5);
    EXPECT_EQ(ComplexPrefsEnum<Difficulty>::ConvertToInt(Difficulty::Hard), 5);

    Store().SetInt("difficulty", 3);
    // A new wrapper is needed because the first one keeps Hard in memory and would not see the
    // changed entry.
    ComplexPrefsEnum<Difficulty> unnamed("difficulty");
    EXPECT_EQ(static_cast<std::int32_t>(unnamed.GetValue()), 3);
    EXPECT_EQ(unnamed.ToString(), "3");
    // Without a given default the enumeration falls back to its zero value, here Easy.
    EXPECT_EQ(ComplexPrefsEnum<Difficulty>("missing").GetValue(), Difficulty::Easy);
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
