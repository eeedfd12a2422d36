#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/render/Sdl.h"
#include "engine/ui/Font.h"

namespace engine::render {
namespace {

class FontLibraryTest : public ::testing::Test {
  protected:
    SdlVideo video;  // SDL_ttf
    FontLibrary fonts;
};

// A face opened from the library draws as the same file opened by SDL_ttf itself.
TEST_F(FontLibraryTest, AnOpenedFaceMeasuresAsItsFile) {
    const int face = fonts.PrimaryFace(nullptr);
    ASSERT_GE(face, 0) << "no default font is installed";
    TTF_Font* opened = fonts.Open(face, 40, FontLibrary::kBold);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(fonts.Open(face, 40, FontLibrary::kBold), opened) << "a face is opened once per size and style";
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> reference(TTF_OpenFont(fonts.FileOf(face).c_str(), 40),
                                                             TTF_CloseFont);
    ASSERT_NE(reference, nullptr);
    TTF_SetFontStyle(reference.get(), FontLibrary::kBold);
    TTF_SetFontHinting(reference.get(), TTF_HINTING_NONE);
    TTF_SetFontKerning(reference.get(), 0);
    EXPECT_EQ(TTF_FontAscent(opened), TTF_FontAscent(reference.get()));
    EXPECT_EQ(TTF_FontLineSkip(opened), TTF_FontLineSkip(reference.get()));
    for (const char32_t character : {U'W', U'g', U'é'}) {
        int a[5], b[5];
        ASSERT_EQ(TTF_GlyphMetrics32(opened, character, &a[0], &a[1], &a[2], &a[3], &a[4]), 0);
        ASSERT_EQ(TTF_GlyphMetrics32(reference.get(), character, &b[0], &b[1], &b[2], &b[3], &b[4]), 0);
        EXPECT_TRUE(std::equal(a, a + 5, b)) << static_cast<int>(character);
    }
}

// A font named by a file that is no font is reported once; its text falls back to the default faces.
TEST_F(FontLibraryTest, AFileThatIsNoFontIsReportedOnceAndPassedOver) {
    io::testing::TempFolder folder;
    struct Case {
        const char* name;
        const char* content;
    };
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
        EXPECT_EQ(fonts.Open(face, 30, 0), nullptr);
        EXPECT_EQ(log->Count(LogLevel::Error), 1u);
        EXPECT_NE(fonts.FaceFor(&font, U'A'), face) << "another face draws its letters";
        EXPECT_GE(fonts.FaceFor(&font, U'A'), 0);
    }
}

}  // namespace
}  // namespace engine::render
