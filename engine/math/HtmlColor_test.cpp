#include "engine/math/HtmlColor.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(HtmlColorTest, ReadsTheFourHexadecimalForms) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    for (const Case& c : {Case{"#FF8000", {255, 128, 0, 255}}, Case{"#ff800080", {255, 128, 0, 128}},
                          Case{"#F80", {255, 136, 0, 255}}, Case{"#f808", {255, 136, 0, 136}},
                          Case{"#000000", {0, 0, 0, 255}}, Case{"#aBcDeF01", {171, 205, 239, 1}}}) {
        const auto color = TryParseHtmlColor(c.text);
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(Color32::FromColor(*color), c.expected) << c.text;
    }
}

TEST(HtmlColorTest, RejectsEverythingElse) {
    for (const char* text : {"", "#", "FF8000", "#FF", "#FF800", "#FF80000", "#FF8000000", "#GG8000",
                             "#FF 800", " #FF8000", "#FF8000 ", "0xFF8000", "#-F8000", "red", "#red"}) {
        EXPECT_FALSE(TryParseHtmlColor(text).has_value()) << '"' << text << '"';
    }
}

TEST(Color32Test, ClampsScalesAndRoundsHalvesToEven) {
    EXPECT_EQ(Color32::FromColor({0.5f, 1.5f, -0.2f, 1.0f}), (Color32{128, 255, 0, 255}));
    // 0.5 / 255 and 1.5 / 255 sit on halves: they go to the even bytes 0 and 2.
    EXPECT_EQ(Color32::FromColor({0.5f / 255, 1.5f / 255, 2.5f / 255, 0}), (Color32{0, 2, 2, 0}));
    EXPECT_EQ(Color32::FromColor((Color32{12, 34, 56, 78}).ToColor()), (Color32{12, 34, 56, 78}));
}

}  // namespace
}  // namespace engine
