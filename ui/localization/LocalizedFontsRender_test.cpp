/*
 * Draws one line each in Russian, Turkish and Japanese into an off-screen image and checks that
 * ink appears where each line belongs and which font file serves a sample letter. The fixture
 * loads the font configuration, the test selects Japanese so that the fallback font is prepared,
 * and only then are the lines created and drawn. The picture is also saved for a person to look
 * at.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Display.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"
#include "ui/localization/FontsSystem.h"

namespace Orvanta::Localizations {
namespace {

// Texts in the game's packaged fonts (the repository's resources), drawn off-screen as the game draws them.
class LocalizedFontsRenderTest : public engine::ui::testing::UiFixture {
  protected:
    LocalizedFontsRenderTest() {
        // Without the variable the resources are looked for under the working directory. The root
        // and both asset types are set before the first Load, which depends on them.
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        engine::Resources::SetRoot(std::string(source ? source : ".") + "/resources");
        FontAsset::RegisterAssetType();
        FontsSystem::RegisterAssetType();
        fonts = engine::Resources::Load<FontsSystem>("FontsSystemConfig");
    }

    engine::ui::Text& Line(const char* name, float top, const std::string& font, const std::string& text) {
        auto& label =
            CreateRect(name, canvasRect, {20, top, 500, 60}).GetGameObject().AddComponent<engine::ui::Text>();
        label.SetFont(engine::Resources::Load<FontAsset>(font)->GetFont());
        label.SetFontSize(36);
        label.SetColor(engine::Color::FromBytes(20, 20, 20));
        label.SetText(text);
        return label;
    }

    // Dark pixels in a band of rows, counted from the top of the image.
    static int InkedPixels(const SDL_Surface& surface, int fromRow, int toRow) {
        int inked = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < surface.w; ++x) {
                // The pitch is in bytes and may include padding, so the row is found with a byte
                // pointer and only then read as pixels. The cast requires a surface with 32 bits
                // per pixel.
                const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
                Uint8 r, g, b, a;
                SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface.format, &r, &g, &b, &a);
                // The limit of 128 lies between the text colour of 20 and the background of 250,
                // so pale smoothed edges are not counted. The condition adds 1 or 0.
                inked += r < 128 && g < 128 && b < 128;
            }
        return inked;
    }

    std::shared_ptr<FontsSystem> fonts;
};

TEST_F(LocalizedFontsRenderTest, RussianTurkishAndJapaneseDrawRealGlyphsTheJapaneseThroughTheSystemFallback) {
    ASSERT_NE(fonts, nullptr);
    fonts->SetLanguage(SystemLanguageOrvanta::Japanese);
    ASSERT_TRUE(fonts->IsReady());
    ASSERT_EQ(fonts->GeneratedOSFonts().size(), 1u);

    // The display and the target have the same size, which lets the bands below be worked out from
    // the rectangles.
    engine::ui::Display::SetSize({540, 300});
    auto target = engine::render::RenderTarget::Offscreen(540, 300);
    engine::render::UiRenderer renderer(*target);
    renderer.SetClearColor(engine::Color::FromBytes(250, 250, 250));
    // Rectangles from the lower left: the lines read top to bottom in the picture.
    auto& russian = Line("Russian", 200, "Regular SDF", "Съешь ещё этих булок");
    auto& turkish = Line("Turkish", 110, "Heavy SDF", "Işık, ağaç, göğüs, İzmir");
    auto& japanese = Line("Japanese", 20, "Regular SDF", "日本語のテキスト");
    Step();
    renderer.DrawFrame();
    const std::string path = ::testing::TempDir() + "localized_fonts.png";
    target->SavePng(path);
    RecordProperty("screenshot", path);

    engine::render::SurfacePtr pixels = target->ReadPixels();
    // Rectangles count from the bottom and image rows from the top. The Russian line covers
    // heights 200 to 260 of 300, so its rows are 300 - 260 = 40 to 300 - 200 = 100; the other two
    // bands follow in the same way.
    EXPECT_GT(InkedPixels(*pixels, 40, 100), 400) << "Russian";
    EXPECT_GT(InkedPixels(*pixels, 130, 190), 400) << "Turkish";
    EXPECT_GT(InkedPixels(*pixels, 220, 280), 400) << "Japanese";

    engine::render::FontLibrary& library = renderer.Fonts();
    // Ink alone does not prove the right glyph, since a box for a missing one is dark too. This
    // finds the file of the face that is chosen for a character in the text's font.
    auto fileOf = [&](const engine::ui::Text& text, char32_t character) {
        return library.FileOf(library.FaceFor(text.GetFont().get(), character));
    };
    // The indexes rely on the order of the fonts in the loaded configuration: Heavy at 0 and
    // Regular at 2.
    EXPECT_EQ(fileOf(russian, U'ж'), fonts->FontAssets()[2]->File()) << "the packaged Regular font";
    EXPECT_EQ(fileOf(turkish, U'ğ'), fonts->FontAssets()[0]->File()) << "the packaged Heavy font";
    EXPECT_EQ(fileOf(japanese, U'日'), fonts->GeneratedOSFonts()[0]) << "the system fallback";
}

}  // namespace
}  // namespace Orvanta::Localizations
