#include "data/prefs/PrefsValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/prefs/PrefsInt.h"
#include "data/prefs/testing/PrefsFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

using PrefsValueTest = testing::PrefsFixture;

TEST_F(PrefsValueTest, AMissingEntryReadsAsTheDefaultAndAStoredOneAsItself) {
    PrefsInt missingInt("missing_int", 7);
    PrefsString missingString("missing_string", "none");
    PrefsBool missingBool("missing_bool", true);
    EXPECT_EQ(missingInt.Value(), 7);
    EXPECT_EQ(missingString.Value(), "none");
    EXPECT_TRUE(missingBool.Value());
    EXPECT_EQ(PrefsInt("missing_int").Value(), 0);
    EXPECT_EQ(PrefsString("missing_string").Value(), "");
    EXPECT_FALSE(PrefsBool("missing_bool").Value());

    Store().SetInt("int", -3);
    Store().SetString("string", "text");
    EXPECT_EQ(PrefsInt("int", 7).Value(), -3);
    EXPECT_EQ(PrefsString("string", "none").Value(), "text");
    // Reading does not write the default back.
    EXPECT_FALSE(Store().HasKey("missing_int"));
}

TEST_F(PrefsValueTest, AFlagIsTrueOnlyForAStoredOne) {
    const struct {
        std::int32_t stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        Store().SetInt("flag", c.stored);
        EXPECT_EQ(PrefsBool("flag", true).Value(), c.expected) << c.stored;
    }
    PrefsBool flag("flag");
    flag.Set(true);
    EXPECT_EQ(Store().GetInt("flag"), 1);
    flag.Set(false);
    EXPECT_EQ(Store().GetInt("flag"), 0);
}

TEST_F(PrefsValueTest, TheEntryIsReadOnFirstUseAndThenKeptInMemory) {
    PrefsInt value("count", 1);
    Store().SetInt("count", 5);
    EXPECT_EQ(value.Value(), 5);
    Store().SetInt("count", 9);
    EXPECT_EQ(value.Value(), 5);
}

TEST_F(PrefsValueTest, EverySetWritesFlushesAndAnnounces) {
    PrefsInt value("count");
    std::vector<std::int32_t> updates;
    value.OnUpdate.Add([&](std::int32_t v) { updates.push_back(v); });

    value.Set(4);
    EXPECT_EQ(Flushed().GetInt("count"), 4);
    value.Add(3);
    EXPECT_EQ(Flushed().GetInt("count"), 7);
    value.Multiply(2);
    ++value;
    value.Multiply(0.5f);
    EXPECT_EQ(Flushed().GetInt("count"), 7);
    value.Set(100, true);
    EXPECT_EQ(Flushed().GetInt("count"), 100);
    EXPECT_EQ(static_cast<std::int32_t>(value), 100);

    EXPECT_EQ(updates, (std::vector<std::int32_t>{4, 7, 14, 15, 7}));
}

TEST_F(PrefsValueTest, CounterArithmeticWrapsAndFloatProductsTruncateTowardZero) {
    const struct {
        std::int32_t value;
        float mult;
        std::int32_t expected;
    } floatCases[] = {
        {5, 0.5f, 2},     {-5, 0.5f, -2}, {3, 2.9f, 8},       {-3, 2.9f, -8}, {Max, 2.0f, Max},
        {Min, 2.0f, Min}, {1, NAN, 0},    {1, INFINITY, Max}, {0, 1e30f, 0},
    };
    for (const auto& c : floatCases) {
        Store().DeleteKey("product");
        PrefsInt value("product", c.value);
        value.Multiply(c.mult);
        EXPECT_EQ(value.Value(), c.expected) << c.value << " × " << c.mult;
    }

    PrefsInt sum("sum", Max);
    sum.Add(1);
    EXPECT_EQ(sum.Value(), Min);
    PrefsInt product("int_product", 0x40000000);
    product.Multiply(4);
    EXPECT_EQ(product.Value(), 0);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
