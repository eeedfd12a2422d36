/*
 * Checks the text that Format builds from numbered items, and that malformed format strings or
 * unknown number formats throw ArgumentError.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

TEST(FormatTest, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(Format("{0} of {1}", 3, "five"), "3 of five");
    EXPECT_EQ(Format("{1}:{1:D2}:{0:D2}", 7, 5), "5:05:07");
    EXPECT_EQ(Format("FPS: {0:F1}", 59.95), "FPS: 60.0");
    EXPECT_EQ(Format("{0:0.#K} {1}", 1.25, true), "1.3K True");
    // Doubled braces are read as literal ones and the remaining pair as the item, so three braces
    // in a row are valid.
    EXPECT_EQ(Format("{{{0}}}", std::string("x")), "{x}");
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", "ab"), "[  ab|ab  ]");
    EXPECT_EQ(Format("[{0,3}]", "ёж"), "[ ёж]");  // padded by characters, not bytes
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0:D2}", 7u), "07");
}

TEST(FormatTest, MalformedFormatsThrow) {
    for (const char* format : {"{", "{0", "{x}", "a}b", "{0:D2", "{0,}", "{1}"}) {
        EXPECT_THROW(Format(format, 1), ArgumentError) << format;
    }
    EXPECT_THROW(Format("{0:Q}", 1), ArgumentError);
}

}  // namespace
}  // namespace engine
