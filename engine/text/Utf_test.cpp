/*
 * Checks that conversion round-trips, counts UTF-16 units, replaces malformed input and strips
 * only a leading byte-order mark.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UtfTest, RoundTripsAndCountsUtf16Units) {
    const std::string text = "İstanbul ’ 😀";
    const std::u16string letters = ToUtf16(text);
    EXPECT_EQ(letters, u"İstanbul ’ 😀");
    // 8 letters, a space, the apostrophe, a space and 2 units make 13.
    EXPECT_EQ(letters.size(), 13u);  // the emoji takes two units
    EXPECT_EQ(ToUtf8(letters), text);
    EXPECT_EQ(ToUtf8(u'ё'), "ё");
    EXPECT_EQ(ToUtf16(""), u"");
}

TEST(UtfTest, MalformedInputBecomesTheReplacementCharacter) {
    // The literal is split because \xFF would otherwise take the b as another hex digit.
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(UtfTest, DropsOnlyALeadingByteOrderMark) {
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(WithoutByteOrderMark("{}\xEF\xBB\xBF"), "{}\xEF\xBB\xBF");
    EXPECT_EQ(WithoutByteOrderMark(""), "");
}

}  // namespace
}  // namespace engine
