/*
 * Compares the library with fonts opened directly through SDL_ttf, and counts its error messages
 * and font listings to show that work is not repeated. The first test needs a default font on the
 * machine, as it takes its face from the default chain. The other two make fonts by name, one from
 * files written to a temporary folder and one over a font list that counts its calls.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/SystemFonts.h"
#include "engine/render/Sdl.h"
#include "engine/render/testing/SamePixels.h"
#include "engine/ui/Font.h"

namespace engine::render {
namespace {

class FontLibraryTest : public ::testing::Test {
  protected:
    // Declared before the library, so it is built first and destroyed last: the library's
    // destructor still closes SDL_ttf fonts.
    SdlVideo video;  // SDL_ttf
    FontLibrary fonts;
};

// A face is opened once per style and switched between sizes and outlines as they are asked for (text
// measured at the reference size in between): at each, it measures and renders as its file opened by SDL_ttf
// at that size.
TEST_F(FontLibraryTest, AFaceSwitchedBetweenSizesMeasuresAndRendersAsItsFileOpenedAtEach) {
    const int face = fonts.PrimaryFace(nullptr);
    ASSERT_GE(face, 0) << "no default font is installed";
    struct Visit {
        int pixelSize, style, outline;
    };
    // Sizes and outlines come back after others were set, so a setting left over from an earlier
    // visit would show: the regular style goes from 64 to 97 with outline 3, then to 97 without,
    // then back to 64.
    const Visit visits[] = {{40, FontLibrary::kBold, 0},
                            {12, FontLibrary::kBold, 0},
                            {64, 0, 0},
                            {40, FontLibrary::kBold, 0},
                            {97, 0, 3},
                            {12, FontLibrary::kBold, 0},
                            {97, 0, 0},
                            {23, FontLibrary::kItalic, 0},
                            {64, 0, 0}};
    char32_t measured = U'A';
    for (const Visit& visit : visits) {
        SCOPED_TRACE("size " + std::to_string(visit.pixelSize) + ", style " + std::to_string(visit.style) +
                     ", outline " + std::to_string(visit.outline));
        // Advances are cached by character, so each visit measures a new one, 'A' to 'I' over the
        // nine; a repeated one would return early and leave the font's size alone.
        fonts.AdvancePerSize(face, measured++, visit.style == FontLibrary::kBold);  // the reference size
        TTF_Font* opened = fonts.Open(face, visit.pixelSize, visit.style, visit.outline);
        ASSERT_NE(opened, nullptr);
        std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> reference(
            TTF_OpenFont(fonts.FileOf(face).c_str(), visit.pixelSize), TTF_CloseFont);
        ASSERT_NE(reference, nullptr);
        TTF_SetFontStyle(reference.get(), visit.style);
        // The same hinting and kerning as OpenedFace sets, or the metrics and pixels could differ
        // for reasons other than the switching.
        TTF_SetFontHinting(reference.get(), TTF_HINTING_NONE);
        TTF_SetFontKerning(reference.get(), 0);
        TTF_SetFontOutline(reference.get(), visit.outline);
        EXPECT_EQ(TTF_FontAscent(opened), TTF_FontAscent(reference.get()));
        EXPECT_EQ(TTF_FontDescent(opened), TTF_FontDescent(reference.get()));
        EXPECT_EQ(TTF_FontLineSkip(opened), TTF_FontLineSkip(reference.get()));
        for (const char32_t character : {U'W', U'g', U'é', U'ж', U'&'}) {
            SCOPED_TRACE(static_cast<int>(character));
            int a[5], b[5];
            ASSERT_EQ(TTF_GlyphMetrics32(opened, character, &a[0], &a[1], &a[2], &a[3], &a[4]), 0);
            ASSERT_EQ(TTF_GlyphMetrics32(reference.get(), character, &b[0], &b[1], &b[2], &b[3], &b[4]), 0);
            EXPECT_TRUE(std::equal(a, a + 5, b));
            const SDL_Color white{255, 255, 255, 255};
            SurfacePtr drawn(TTF_RenderGlyph32_Blended(opened, character, white));
            SurfacePtr expected(TTF_RenderGlyph32_Blended(reference.get(), character, white));
            ASSERT_TRUE(drawn && expected);
            EXPECT_TRUE(testing::SamePixels(drawn.get(), expected.get()));
        }
    }
    // Nine visits use regular, bold and italic; the reference fonts are not the library's and do
    // not count.
    EXPECT_EQ(fonts.OpenCount(), 3) << "one font per style of the face";
}

// A font named by a file that is no font is reported once; its text falls back to the default faces.
TEST_F(FontLibraryTest, AFileThatIsNoFontIsReportedOnceAndPassedOver) {
    io::testing::TempFolder folder;
    struct Case {
        const char* name;
        const char* content;
    };
    // The two files fail at different steps: the empty one cannot be mapped, while the text is
    // mapped and then refused by SDL_ttf.
    for (const Case& c : {Case{"empty.ttf", ""}, Case{"text.ttf", "not a font"}}) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder.Path() / c.name;
        io::WriteAllText(file, c.content);
        ui::Font font(file.string());
        ScopedLogCapture log;
        const int face = fonts.PrimaryFace(&font);
        ASSERT_GE(face, 0);
        ASSERT_EQ(fonts.FileOf(face), file.string());
        EXPECT_EQ(fonts.Open(face, 20, 0), nullptr);
        // A second size of the same style meets the failed entry of the first, so no second
        // message is logged.
        EXPECT_EQ(fonts.Open(face, 30, 0), nullptr);
        EXPECT_EQ(log->Count(LogLevel::Error), 1u);
        EXPECT_NE(fonts.FaceFor(&font, U'A'), face) << "another face draws its letters";
        EXPECT_GE(fonts.FaceFor(&font, U'A'), 0);
    }
}

// Texts have fonts of their own, mostly of a few names: a name found is looked up once.
TEST_F(FontLibraryTest, ANameFoundIsLookedUpOnce) {
    const std::vector<std::string> installed = platform::ListFontFiles();
    int listed = 0;
    // The fixture has already built the library, so looking up the default families is not in the
    // count.
    platform::SetFontFileList([&] {
        ++listed;
        return installed;
    });
    // Two objects have two chains, so only the cache of names can spare the second lookup.
    const ui::Font first("DejaVu Sans Bold"), second("DejaVu Sans Bold");
    const int face = fonts.PrimaryFace(&first);
    // One lookup may list the files more than once, as the whole name is tried before family and
    // style; the count is therefore compared with itself, not with 1.
    const int looked = listed;
    EXPECT_GT(looked, 0);
    EXPECT_EQ(fonts.PrimaryFace(&second), face);
    EXPECT_EQ(listed, looked) << "found once";
    // The lambda refers to locals of this test and must not stay installed after they are gone.
    platform::SetFontFileList(nullptr);
}

}  // namespace
}  // namespace engine::render
