#include <gtest/gtest.h>

#include <memory>

#include "engine/text/Utf.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

TEST(RichTextTest, TagsBecomeStyledRuns) {
    ParsedText parsed =
        ParseRichText("<b>Hi</b> <color=#FFC600>th<i>e</i>re</color><mspace=0.6em>12</mspace>", true);
    EXPECT_EQ(parsed.characters, u"Hi there12");
    ASSERT_EQ(parsed.runs.size(), 6u);
    EXPECT_TRUE(parsed.runs[0].style.bold);
    EXPECT_EQ(parsed.runs[1].text, u" ");
    EXPECT_FALSE(parsed.runs[1].style.bold);
    EXPECT_EQ(parsed.runs[2].style.color, Color::FromBytes(0xFF, 0xC6, 0x00));
    EXPECT_TRUE(parsed.runs[3].style.italic);
    EXPECT_EQ(parsed.runs[3].style.color, Color::FromBytes(0xFF, 0xC6, 0x00));  // nested in the colour
    EXPECT_EQ(parsed.runs[5].style.monospace, 0.6f);
    EXPECT_TRUE(parsed.runs[5].style.monospaceInEm);
}

TEST(RichTextTest, UnknownOrMalformedTagsStayAsText) {
    struct Case {
        const char* input;
        bool richText;
        std::u16string visible;
    };
    const Case cases[] = {
        {"a<foo>b", true, u"a<foo>b"},
        {"<color=red>x</color>", true, u"<color=red>x"},
        {"<mspace=wide>x", true, u"<mspace=wide>x"},
        {"1 < 2 > 0", true, u"1 < 2 > 0"},
        {"a <b", true, u"a <b"},
        {"<b>bold</b>", false, u"<b>bold</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRichText(c.input, c.richText).characters, c.visible) << c.input;
}

TEST(RichTextTest, EscapedTextShowsItsTagsAsWrittenAndLeavesTheStyleAlone) {
    const std::string inputs[] = {
        "<b>", "a<color=#FF0000>b</color>", "</b>x", "<noparse>", "x</noparse>y<i>", "1 < 2", "<<b>>"};
    for (const std::string& input : inputs) {
        ParsedText parsed = ParseRichText("<b>" + EscapeRichText(input) + "</b>", true);
        EXPECT_EQ(parsed.characters, ToUtf16(input)) << input;
        for (const TextRun& run : parsed.runs) {
            EXPECT_TRUE(run.style.bold) << input;
            EXPECT_FALSE(run.style.color.has_value()) << input;
        }
    }
    // A plain noparse span, and one left open, keep their tags as text.
    EXPECT_EQ(ParseRichText("<noparse><b>x</b></noparse><i>y</i>", true).characters, u"<b>x</b>y");
    EXPECT_EQ(ParseRichText("a<noparse><b>", true).characters, u"a<b>");
}

TEST(RichTextTest, LinksRecordTheirCharacters) {
    ParsedText parsed =
        ParseRichText("Read <link=\"terms\">terms</link> and <link=privacy>priv<b>acy</b>", true);
    ASSERT_EQ(parsed.links.size(), 2u);
    EXPECT_EQ(parsed.links[0].GetLinkID(), "terms");
    EXPECT_EQ(parsed.links[0].firstCharacterIndex, 5);
    EXPECT_EQ(parsed.links[0].characterCount, 5);
    EXPECT_EQ(parsed.links[1].GetLinkID(), "privacy");
    EXPECT_EQ(parsed.links[1].text, "privacy");  // an open link runs to the end
}

class TextTest : public testing::UiFixture {
  protected:
    Text& CreateText(Rect area, std::string text) {
        Text& label = CreateRect("Label", canvasRect, area).GetGameObject().AddComponent<Text>();
        label.SetFontSize(20);  // 10 units a character, lines 24 high
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(TextTest, LinkHitTestFindsTheLinkUnderThePoint) {
    Text& label =
        CreateText({100, 100, 600, 50}, "Read <link=\"terms\">terms</link> and <link=privacy>privacy</link>");
    EXPECT_EQ(label.FindIntersectingLink({160, 140}), 0);
    EXPECT_EQ(label.LinkInfo()[label.FindIntersectingLink({300, 140})].GetLinkID(), "privacy");
    EXPECT_EQ(label.FindIntersectingLink({120, 140}), -1);  // "Read"
    EXPECT_EQ(label.FindIntersectingLink({160, 110}), -1);  // below the line
}

TEST_F(TextTest, LinesAreAlignedInsideTheMargins) {
    Text& label = CreateText({0, 0, 200, 100}, "ab\nabcd");
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetMargin({20, 0, 0, 10});  // left, top, right, bottom
    TextLayoutResult layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.size, Vector2(40, 48));
    Rect area = label.GetRectTransform().GetRect();  // local, centred on the pivot
    // The text area is x 20..200 and y 10..100 from the lower-left corner.
    EXPECT_FLOAT_EQ(layout.lines[0].box.x - area.x, 20 + (180 - 20) / 2.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].box.x - area.x, 20 + (180 - 40) / 2.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].box.YMax() - area.y, 10 + (90 + 48) / 2.0f);
    EXPECT_EQ(label.PreferredWidth(), 40 + 20);
    EXPECT_EQ(label.PreferredHeight(), 48 + 10);
}

TEST_F(TextTest, WrapsAtSpacesAndNeverInsideAWord) {
    Text& label = CreateText({0, 0, 100, 200}, "one two three fourteenchars");
    auto layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 3u);    // "one two " | "three " | "fourteenchars"
    EXPECT_EQ(layout.lines[0].width, 70);  // trailing spaces do not count
    EXPECT_EQ(layout.lines[2].width, 130) << "a word wider than the line overflows it";
    EXPECT_EQ(layout.glyphs[layout.lines[2].firstGlyph].character, u'f');
    label.SetText("日本語のテキストです");  // written without spaces: any character may start a line
    EXPECT_EQ(label.LineCount(), 1);
    label.GetRectTransform().SetSizeDelta({50, 200});
    EXPECT_EQ(label.LineCount(), 2);
    label.SetWordWrapping(false);
    EXPECT_EQ(label.LineCount(), 1);
    label.SetText("one two three fourteenchars");
    EXPECT_EQ(label.PreferredWidth(), 270);
    label.SetText("");
    EXPECT_EQ(label.LineCount(), 0);
    EXPECT_EQ(label.PreferredHeight(), 0);
}

// Best fit in a box of two lines at the font size (100 x 48, size 20, down to 10): the largest size at which
// each word fits the width and the lines the height, by whole units; at the minimum the rest overflows.
TEST_F(TextTest, BestFitTakesTheLargestSizeAtWhichTheWordsAndLinesFit) {
    const struct {
        const char* text;
        float shown;
        int lines;
        float preferredHeight;  // at the largest size whose words fit the width
    } cases[] = {
        {"one two", 20, 1, 24},
        {"fourteenchars", 15, 1, 18},                // 13 characters of 7.5 fill 97.5 of the 100
        {"one two three four five six", 15, 2, 72},  // three lines at 20 do not fit the height
        {"abcdefghijklmnopqrstuvwxyz", 10, 1, 12},   // 130 wide even at the minimum
    };
    for (const auto& c : cases) {
        Text& label = CreateText({0, 0, 100, 48}, c.text);
        label.SetBestFit(0.5f);
        EXPECT_EQ(label.ShownFontSize(), c.shown) << c.text;
        EXPECT_EQ(label.LineCount(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(label.PreferredHeight(), c.preferredHeight) << c.text;
        EXPECT_EQ(label.FontSize(), 20) << "the font size stays the largest";
    }
    Text& label = CreateText({0, 0, 100, 48}, "fourteenchars");
    EXPECT_EQ(label.ShownFontSize(), 20) << "without best fit the size stays";
    label.SetBestFit(0.5f);
    label.GetRectTransform().SetSizeDelta({200, 48});
    EXPECT_EQ(label.ShownFontSize(), 20) << "a wider box grows the text back";
    label.SetWordWrapping(false);
    label.SetText("one two three four five six");  // 27 characters on one line
    EXPECT_EQ(label.ShownFontSize(), 14);
}

TEST_F(TextTest, MonospaceTagsFixTheAdvance) {
    Text& label = CreateText({0, 0, 500, 50}, "<mspace=0.6em>12</mspace><mspace=5>34</mspace>5");
    EXPECT_EQ(label.PreferredWidth(), 2 * 12 + 2 * 5 + 10);
}

// Metrics of a font where every character is as wide as its font size.
class SquareMetrics : public ITextMetrics {
  public:
    float Advance(const Font*, float fontSize, char16_t, bool bold) const override {
        return bold ? fontSize * 2 : fontSize;
    }
    float LineHeight(const Font*, float fontSize) const override { return fontSize; }
};

TEST_F(TextTest, RendererCanReplaceTheMetrics) {
    Text& label = CreateText({0, 0, 500, 50}, "a<b>b</b>");
    TextMetrics::Set(std::make_shared<SquareMetrics>());
    EXPECT_EQ(label.PreferredWidth(), 20 + 40);
    EXPECT_EQ(label.PreferredHeight(), 20);
    TextMetrics::Set(nullptr);
    EXPECT_EQ(label.PreferredWidth(), 20);
}

}  // namespace
}  // namespace engine::ui
