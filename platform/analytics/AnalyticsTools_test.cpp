/*
 * Runs ScalarParameterValue over a table of JSON texts, covering the scalar kinds as well as an
 * array and an object, which must give no value.
 */
#include "platform/analytics/AnalyticsTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Orvanta::Analytics::Tools {
namespace {

TEST(ScalarParameterValueTest, EachJsonScalarKeepsItsKindAndOtherValuesAreNone) {
    struct Case {
        const char* json;
        std::optional<ParameterValue> expected;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row fails if whole numbers
    // ever pass through one.
    const Case cases[] = {
        {R"("campaign")", ParameterValue(std::string("campaign"))},
        {"true", ParameterValue(true)},
        {"-7", ParameterValue(std::int64_t{-7})},
        {"9007199254740993", ParameterValue(std::int64_t{9007199254740993})},
        {"2.5", ParameterValue(2.5)},
        {"null", ParameterValue(std::monostate{})},
        {"[1, 2]", std::nullopt},
        {R"({"a": 1})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Variants are equal only when they hold the same alternative, so the kind is checked
        // along with the value.
        EXPECT_EQ(ScalarParameterValue(engine::json::Document::parse(c.json)), c.expected);
    }
}

}  // namespace
}  // namespace Orvanta::Analytics::Tools
