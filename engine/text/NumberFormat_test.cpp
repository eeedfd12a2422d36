/*
 * Checks number formatting through tables of values, formats and expected texts, for custom
 * patterns, standard letters, the default form and rejected formats. The cases sit mostly at edges
 * where a digit carries, a sign vanishes or the notation changes.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

TEST(NumberFormatTest, CustomFormatsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // The values are doubles, so they pass through 15 significant digits first. 999.999 in "0.#k"
    // carries through all its nines to 1000, and -0.04 loses its sign because it rounds to zero.
    const Case cases[] = {
        {999, "#,0", "999"},
        {-5000000, "#,0", "-5,000,000"},
        {0, "#,0", "0"},
        {1, "0.#k", "1k"},
        {1.5, "0.#k", "1.5k"},
        {999.999, "0.#k", "1000k"},
        {123.456789, "0.#M", "123.5M"},
        {12.6, "0M", "13M"},
        {1.24, "0.#M", "1.2M"},
        {15.6, "0K", "16K"},
        {9.999, "0.#K", "10K"},
        {2.25, "0.#", "2.3"},
        {0.05, "0.#", "0.1"},
        {-0.04, "0.#", "0"},
        {0.5, "#.##", ".5"},
        {1234567, "#,##0.00", "1,234,567.00"},
        {1234567, "0,,.0M", "1.2M"},
        {5, "00.0", "05.0"},
        {5, "'#'0", "#5"},
        {5, "0 \\%", "5 %"},
        {-5, "$0", "-$5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // An integer argument takes the integer overload, which keeps all digits. Two commas before
    // the point divide by a million.
    EXPECT_EQ(FormatNumber(1500000000000000000, "0,,.#M"), "1500000000000M");
    EXPECT_EQ(FormatNumber(-1234, "#,0"), "-1,234");
    EXPECT_EQ(FormatNumber(0.15f, "0.#"), "0.2");  // 7 digits of the float, not its exact binary value
}

TEST(NumberFormatTest, StandardFormats) {
    EXPECT_EQ(FormatNumber(7, "D2"), "07");
    EXPECT_EQ(FormatNumber(-7, "D2"), "-07");
    EXPECT_EQ(FormatNumber(123, "D2"), "123");
    // The magnitude of this value is one more than INT64_MAX.
    EXPECT_EQ(FormatNumber(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatNumber(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(FormatNumber(1234.5, "N0"), "1,235");
    EXPECT_EQ(FormatNumber(1234, "N"), "1,234.00");
    EXPECT_EQ(FormatNumber(0.125, "F2"), "0.13");  // an exact half goes away from zero
    EXPECT_EQ(FormatNumber(2.675, "F2"), "2.67");  // just below a half in binary
    EXPECT_EQ(FormatNumber(59.95, "F1"), "60.0");
    EXPECT_EQ(FormatNumber(-0.001, "F1"), "0.0");
    EXPECT_EQ(FormatNumber(60.0f, "F1"), "60.0");
}

TEST(NumberFormatTest, DefaultFormIsTheShortestThatReadsBack) {
    EXPECT_EQ(FormatNumber(1.5), "1.5");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    // Fifteen digits before the point are the most this value's plain form may have; the next
    // power of ten switches to an exponent.
    EXPECT_EQ(FormatNumber(100000000000000.0), "100000000000000");
    EXPECT_EQ(FormatNumber(1e15), "1E+15");
    EXPECT_EQ(FormatNumber(0.0001), "0.0001");
    EXPECT_EQ(FormatNumber(0.00001), "1E-05");
    EXPECT_EQ(FormatNumber(-2.5e-300), "-2.5E-300");
    EXPECT_EQ(FormatNumber(0.0), "0");
    EXPECT_EQ(FormatNumber(std::nan("")), "NaN");
    // Infinity ignores the pattern.
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.#"), "-Infinity");
}

TEST(NumberFormatTest, RejectsFormatsItCannotHonour) {
    // Covers unknown letters, a precision on G, sections, percent, exponents, digits after a
    // literal and an unclosed quote.
    for (const char* format : {"X", "C2", "G5", "0;(0)", "0%", "0.0E+0", "00-00", "'open"}) {
        EXPECT_THROW(FormatNumber(5.0, format), ArgumentError) << format;
    }
    // D is accepted for integers only.
    EXPECT_THROW(FormatNumber(5.0, "D2"), ArgumentError);
}

}  // namespace
}  // namespace engine
