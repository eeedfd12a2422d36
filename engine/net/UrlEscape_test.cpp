/*
 * Checks both escaping variants against literal results and then reverses them, so each row tests
 * four functions; a second test covers malformed escapes.
 */
#include "engine/net/UrlEscape.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(UrlEscapeTest, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* form;     // EscapeUrl
        const char* percent;  // EscapeUrlPercent
    };
    const Case cases[] = {
        {"", "", ""},
        {"a b", "a+b", "a%20b"},
        {"  ", "++", "%20%20"},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"a+b", "a%2Bb", "a%2Bb"},
        {"a&b=c/d?e#f:g@h", "a%26b%3Dc%2Fd%3Fe%23f%3Ag%40h", "a%26b%3Dc%2Fd%3Fe%23f%3Ag%40h"},
        {"100%", "100%25", "100%25"},
        {"\xC3\xBC\xE2\x82\xAC", "%C3%BC%E2%82%AC", "%C3%BC%E2%82%AC"},  // UTF-8 of "ü€"
        {"line\nbreak", "line%0Abreak", "line%0Abreak"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeUrl(c.text), c.form) << "text \"" << c.text << "\"";
        EXPECT_EQ(EscapeUrlPercent(c.text), c.percent) << "text \"" << c.text << "\"";
        // Each result goes back through its own inverse. The pairs cannot be crossed:
        // UnescapeUrlPercent would leave "a+b" as it is instead of giving "a b".
        EXPECT_EQ(UnescapeUrlPercent(c.percent), c.text) << "text \"" << c.text << "\"";
        EXPECT_EQ(UnescapeUrl(c.form), c.text) << "text \"" << c.text << "\"";
    }
}

TEST(UrlEscapeTest, UnescapingLeavesWhatIsNotAnEscapeAsItIs) {
    // "%4" and "x%2" end too early, and "%zz1" has no hexadecimal digits after the sign. Both
    // cases of digit in "%4a%4A" give "J".
    const std::pair<const char*, const char*> cases[] = {
        {"a+b", "a+b"}, {"%", "%"}, {"%4", "%4"}, {"%zz1", "%zz1"}, {"%4a%4A", "JJ"}, {"x%2", "x%2"},
    };
    for (const auto& [text, unescaped] : cases)
        EXPECT_EQ(UnescapeUrlPercent(text), unescaped) << text;
    EXPECT_EQ(UnescapeUrl("a+b%2B%zz+"), "a b+%zz ") << "the form's inverse reads \"+\" as a space";
}

}  // namespace
}  // namespace engine::net
