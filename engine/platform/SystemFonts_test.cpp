/*
 * Tests font listing and lookup against the fonts really installed, then against a replaced list.
 * The replacement is shared by the whole process, so the fixture clears it after each test.
 */
#include "engine/platform/SystemFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace engine::platform {
namespace {

class SystemFontsTest : public ::testing::Test {
  protected:
    // Runs even when an ASSERT ends a test early, so a replacement never leaks into the next test.
    void TearDown() override { SetFontFileList({}); }
};

// The machine's fonts come from the packages the install script adds (DejaVu, Noto, Noto CJK).
TEST_F(SystemFontsTest, ListsInstalledFilesSortedAndAbsolute) {
    const std::vector<std::string> files = ListFontFiles();
    ASSERT_FALSE(files.empty());
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    // In a sorted list equal paths are neighbours, so finding no equal pair proves there are no
    // repeats.
    EXPECT_EQ(std::adjacent_find(files.begin(), files.end()), files.end());
    for (const std::string& file : files) {
        EXPECT_TRUE(std::filesystem::path(file).is_absolute()) << file;
    }
}

TEST_F(SystemFontsTest, FindsFamiliesByStyle) {
    struct Case {
        const char* family;
        const char* style;
        const char* fileName;  // empty: no such face
    };
    // "Bold Oblique" and "Wobbly" are not weight names and go by the face's own style name;
    // "Regular", "Bold" and "Black" go by weight.
    const Case cases[] = {
        {"DejaVu Sans", "Regular", "DejaVuSans.ttf"},  // installed as "Book"
        {"DejaVu Sans", "Bold", "DejaVuSans-Bold.ttf"},
        {"DejaVu Sans", "Bold Oblique", "DejaVuSans-BoldOblique.ttf"},
        {"Noto Sans", "Regular", "NotoSans-Regular.ttf"},
        {"Noto Sans", "Black", ""},  // no face of that weight: no nearest match either
        {"Noto Sans CJK JP", "Regular", "NotoSansCJK-Regular.ttc"},
        {"DejaVu Sans", "Wobbly", ""},
        {"No Such Family", "Regular", ""},
        {"", "Regular", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.style);
        const std::optional<std::string> file = FindFontFile(c.family, c.style);
        if (*c.fileName == '\0') {
            // The streamed *file is evaluated only when the check fails, which is when there is a
            // value.
            EXPECT_FALSE(file.has_value()) << *file;
        } else {
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(std::filesystem::path(*file).filename(), c.fileName);
        }
    }
}

TEST_F(SystemFontsTest, AReplacedListIsWhatListingAndFindingSee) {
    const std::optional<std::string> dejaVu = FindFontFile("DejaVu Sans");
    ASSERT_TRUE(dejaVu.has_value());

    // The list is out of order and holds a repeat on purpose, to show that ListFontFiles sorts and
    // prunes a replacement too. The lambda refers to dejaVu, so it must not be called after this
    // test ends.
    SetFontFileList([&] { return std::vector<std::string>{"/z/b.ttf", *dejaVu, "/z/a.ttf", "/z/a.ttf"}; });
    EXPECT_EQ(ListFontFiles(), (std::vector<std::string>{*dejaVu, "/z/a.ttf", "/z/b.ttf"}));
    EXPECT_EQ(FindFontFile("DejaVu Sans"), dejaVu);
    // The font is installed, as the last check shows, but the replacement does not list it.
    EXPECT_FALSE(FindFontFile("Noto Sans").has_value());

    SetFontFileList({});
    EXPECT_TRUE(FindFontFile("Noto Sans").has_value());
}

}  // namespace
}  // namespace engine::platform
