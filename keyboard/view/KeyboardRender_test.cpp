/*
 * Checks the drawn keyboard by reading pixels back and comparing them with the layout's
 * rectangles. SetUp builds the host and then the keyboard; a test binds a layout, calls Draw, and
 * then samples the picture. Pixel and DarkPixels read the surface stored by the last Draw, so they
 * need one before them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "engine/math/Color32.h"
#include "engine/render/DesktopHost.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/testing/KeyboardFixture.h"
#include "keyboard/view/KeyboardRowWithBackspace.h"
#include "keyboard/view/KeyboardView.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
namespace {

namespace pb = com::orvanta::quintavo;

// The keyboard drawn off-screen on a 1080 x 1920 phone, with the game's key art and a real font; each test
// leaves its picture in the build tree (QUINTAVO_KEYBOARD_RENDERS) for a person to look at.
class KeyboardRenderTest : public testing::KeyboardFixture {
  protected:
    void SetUp() override {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        // Stops here when the variable is unset, since a std::string cannot be made from a null
        // pointer. GoogleTest then skips the test body but still runs TearDown, where resetting an
        // empty host does nothing.
        ASSERT_NE(source, nullptr) << "the tests run from CTest, which names the source folder";
        engine::Resources::SetRoot(std::string(source) + "/resources");
        host = std::make_unique<engine::render::DesktopHost>(*app, false, engine::Vector2(1080, 1920));
        KeyboardTemplateSettings settings;
        settings.font = std::make_shared<engine::ui::Font>("DejaVu Sans");
        settings.keySprite = engine::render::SpriteLibrary::Load("key");
        CreateKeyboard(1080, settings);
    }
    void TearDown() override {
        // The host was built on the fixture's app, so it is released before the fixture takes down
        // its own parts.
        host.reset();
        KeyboardFixture::TearDown();
    }

    void Draw(const std::string& name) {
        Step();
        host->Draw();
        std::filesystem::create_directories(QUINTAVO_KEYBOARD_RENDERS);
        host->SaveScreenshot(std::string(QUINTAVO_KEYBOARD_RENDERS) + "/" + name + ".png");
        // Replaces the earlier picture; samples taken after this describe the new one.
        pixels = host->Target().ReadPixels();
    }

    // The pixel at a screen point (origin at the lower left).
    engine::Color32 Pixel(float x, float y) const {
        const int column = static_cast<int>(x);
        // Surface rows count from the top, screen points from the bottom: in a picture 1920 high,
        // y 0 is row 1919 and y 1919 is row 0. The point must lie inside the picture.
        const int row = pixels->h - 1 - static_cast<int>(y);
        // pitch is the length of a row in bytes and may exceed four times the width, so it gives
        // the row step.
        const auto* bytes = static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch + column * 4;
        Uint8 r, g, b, a;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(bytes), pixels->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // Pixels of a rectangle much darker than the key face: the label's strokes.
    int DarkPixels(const engine::ui::RectTransform& rect) const {
        auto corners = rect.GetWorldCorners();
        // Looks at red alone, inset from the edges to leave the border out. A blue face (0, 0,
        // 255) therefore counts as dark as well, while a white one does not.
        int dark = 0;
        for (float x = corners[0].x + 2; x < corners[2].x - 2; x += 1)
            for (float y = corners[0].y + 6; y < corners[2].y - 6; y += 1)
                dark += Pixel(x, y).r < 100;
        return dark;
    }

    // Every key of every row has a drawn label, and the gaps between neighbouring keys show the background.
    void ExpectLabelledKeysWithEvenGaps() {
        const engine::Color32 background{234, 234, 234, 255};
        for (const auto& row : keyboard->KeyboardRowsForTutorial()) {
            const auto& keys = row->LettersForTutorial();
            for (size_t k = 0; k < keys.size(); ++k) {
                auto& rect = engine::ui::RequireRectTransform(*keys[k]);
                EXPECT_GT(DarkPixels(rect), 30) << keys[k]->Label().GetText();
                // The first key has no left neighbour to measure a gap against.
                if (k == 0)
                    continue;
                auto left = engine::ui::RequireRectTransform(*keys[k - 1]).GetWorldCorners();
                auto right = rect.GetWorldCorners();
                // Corner 0 is the lower left and corner 2 the upper right, so this is the left
                // key's right edge to the right key's left edge: one LETTERS_OFFSET.
                EXPECT_NEAR(right[0].x - left[2].x, 12, 1e-3f);
                const float middle = (left[2].x + right[0].x) / 2;
                EXPECT_EQ(Pixel(middle, (right[0].y + right[1].y) / 2), background)
                    << "between " << keys[k - 1]->Label().GetText() << " and " << keys[k]->Label().GetText();
            }
        }
    }

    std::unique_ptr<engine::render::DesktopHost> host;
    engine::render::SurfacePtr pixels;
};

// Checks the backspace width from both sides: with keys starting at s, the button runs from 1080 -
// s + 12 to 1068, which is s - 24 wide.
TEST_F(KeyboardRenderTest, TheTurkishFKeyboard) {
    keyboard->Init(KeyboardData::GetKeyboardSymbols("tr", pb::TURKISH_F));
    Draw("keyboard_tr_turkish_f");
    ExpectLabelledKeysWithEvenGaps();
    auto& bottom = dynamic_cast<KeyboardRowWithBackspace&>(*keyboard->KeyboardRowsForTutorial().back());
    auto backspace = engine::ui::RequireRectTransform(bottom.BackspaceButton()).GetWorldCorners();
    auto lastKey = engine::ui::RequireRectTransform(*bottom.LettersForTutorial().back()).GetWorldCorners();
    EXPECT_NEAR(backspace[0].x - lastKey[2].x, 12, 1e-3f) << "the backspace follows the bottom row's keys";
    EXPECT_NEAR(1080 - backspace[2].x, 12, 1e-3f);
    EXPECT_NEAR(backspace[0].y, lastKey[0].y, 1e-3f);
    EXPECT_GT(DarkPixels(engine::ui::RequireRectTransform(bottom.BackspaceButton())), 30);
}

TEST_F(KeyboardRenderTest, ThePortugueseKeyboardWithTheVariantsOfOOpen) {
    keyboard->Init(KeyboardData::GetKeyboardSymbols("pt"));
    KeyboardLettersTooltip& tooltip = keyboard->KeyboardTooltip();
    // Subscribed before the press, because the row passes a hold on only while its event has
    // subscribers.
    keyboard->OnButtonHold().Add([&](engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols) {
        tooltip.Show({rect, std::move(symbols)});
    });
    // The script holds no release, so the picture is taken with the key pressed.
    input->Press(Centre(KeyLabelled(u'O'))).Wait(15);
    PlayInput();
    Draw("keyboard_pt_tooltip_o");
    // A hidden tooltip ends the test here, before its cells are sampled.
    ASSERT_TRUE(tooltip.GetGameObject().ActiveSelf());
    for (const auto& cell : tooltip.Letters()) {
        engine::Vector2 centre = Centre(*cell);
        auto corners = engine::ui::RequireRectTransform(*cell).GetWorldCorners();
        // Sampled close to the left edge at mid-height, to read the face and not the letter in the
        // middle.
        const engine::Color32 face = Pixel(corners[0].x + 6, centre.y);
        if (cell.Get() == tooltip.HighlightedLetter())
            EXPECT_EQ(face, (engine::Color32{0, 0, 255, 255}));
        else
            EXPECT_EQ(face, (engine::Color32{255, 255, 255, 255}));
        // The 1 added for the highlighted cell satisfies the check by itself, as its letter is
        // white; for the other cells the count must come from dark strokes.
        EXPECT_GT(
            DarkPixels(engine::ui::RequireRectTransform(*cell)) + (cell.Get() == tooltip.HighlightedLetter()),
            0);
    }
}

}  // namespace
}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
