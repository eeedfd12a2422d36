/*
 * Checks which texts parse as numbers under which styles, and the values they give, including the
 * limits of the integer types and of the floating-point range.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(NumberParseTest, Integers) {
    struct Case {
        const char* text;
        NumberStyles styles;
        std::optional<std::int32_t> expected;
    };
    // The same text can pass or fail by style: "1,234" needs the thousands flag, and " 5" fails
    // when no white space is allowed. "1e3" is an integer because its exponent leaves no fraction.
    const Case cases[] = {
        {" -42 ", NumberStyles::Integer, -42},
        {"+7", NumberStyles::Integer, 7},
        {"007", NumberStyles::Integer, 7},
        {"1,234", NumberStyles::Integer, std::nullopt},
        {"1,234", NumberStyles::Number, 1234},
        {"1,,2,3", NumberStyles::Number, 123},
        {",1", NumberStyles::Number, std::nullopt},
        {"1.0", NumberStyles::Number, 1},
        {"1.5", NumberStyles::Number, std::nullopt},
        {"2147483647", NumberStyles::Integer, 2147483647},
        {"-2147483648", NumberStyles::Integer, INT32_MIN},
        {"2147483648", NumberStyles::Integer, std::nullopt},
        {"1e3", NumberStyles::Float, 1000},
        {" 5", NumberStyles::None, std::nullopt},
        {"", NumberStyles::Integer, std::nullopt},
        {"-", NumberStyles::Integer, std::nullopt},
        {"12a", NumberStyles::Integer, std::nullopt},
        {"0x1F", NumberStyles::Integer, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInt32(c.text, c.styles), c.expected) << '"' << c.text << '"';
    // The largest int64 and its successor have the same digit count, so the conversion itself must
    // detect the overflow.
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberParseTest, FloatingPoint) {
    EXPECT_EQ(ParseDouble("1,234.5e1"), 12345.0);
    EXPECT_EQ(ParseDouble(" .5 "), 0.5);
    EXPECT_EQ(ParseDouble("-1."), -1.0);
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // Negative zero equals zero, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(*ParseDouble("-0")));
    EXPECT_EQ(ParseDouble("1e400"), HUGE_VAL);
    EXPECT_EQ(ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(ParseFloat("1e39"), HUGE_VALF);
    // From here on the failures: an exponent without digits, a separator not allowed, no digits, a
    // second point.
    EXPECT_EQ(ParseDouble("1e"), std::nullopt);
    EXPECT_EQ(ParseDouble("1,5", NumberStyles::Float), std::nullopt);
    EXPECT_EQ(ParseDouble("abc"), std::nullopt);
    EXPECT_EQ(ParseDouble("1.2.3"), std::nullopt);
}

}  // namespace
}  // namespace engine
