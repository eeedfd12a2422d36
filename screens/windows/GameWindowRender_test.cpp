#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/tools/GameConstants.h"
#include "engine/math/Color32.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/testing/BoardLevel.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Windows {
namespace {

namespace Colors = GameConstants::Colors;

// A small board drawn off screen on a 1080 x 1920 phone with the game's art and a real font; the picture is
// left in the build tree (QUINTAVO_SCREENS_RENDERS) for a person to look at.
class GameWindowRenderTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    void SetUp() override {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "the tests run from CTest, which names the source folder";
        engine::Resources::SetRoot(std::string(source) + "/resources");
        host = std::make_unique<engine::render::DesktopHost>(*app, false, engine::Vector2(1080, 1920));
    }
    void TearDown() override {
        host.reset();
        WindowsFixture::TearDown();
    }

    engine::Color32 Pixel(engine::Vector3 world) const {
        const int column = static_cast<int>(world.x);
        const int row = pixels->h - 1 - static_cast<int>(world.y);
        const auto* bytes = static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch + column * 4;
        Uint8 r, g, b, a;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(bytes), pixels->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // A point inside a cell's background, clear of its letter and number.
    static engine::Vector3 InsideBackground(const Board::WordLetterView& cell) {
        const auto corners = cell.Rect().GetWorldCorners();
        return {corners[0].x + 12, corners[1].y - 14, 0};
    }
    static void ExpectColour(engine::Color32 actual, engine::Color expected, const char* what) {
        const engine::Color32 wanted = engine::Color32::FromColor(expected);
        EXPECT_NEAR(actual.r, wanted.r, 4) << what;
        EXPECT_NEAR(actual.g, wanted.g, 4) << what;
        EXPECT_NEAR(actual.b, wanted.b, 4) << what;
    }

    std::unique_ptr<engine::render::DesktopHost> host;
    engine::render::SurfacePtr pixels;
};

TEST_F(GameWindowRenderTest, ASmallBoardReadsAsABoard) {
    auto windowTemplate = BuildGameWindowTemplate(GameWindowTemplateSettings::WithGameArt());
    config->AddWindow("GameWindow", windowTemplate);
    testing::BoardLevel level;
    GameWindow* window = manager->Open<GameWindow>([&](GameWindow& opened) {
        opened.Initialize(level.level, level.data, 7, GameWindow::FontSize::Default, "Animals");
    });
    Steps(30);
    const auto& rows = window->AllScrollElements();
    for (auto [number, letter] : {std::pair{1, "C"}, {2, "A"}, {3, "T"}}) {
        window->SetLetterSymbol(number, letter);
        window->SetLetterViewsComplete(number);
    }
    rows[0]->GetWordView().SetComplete(u"CAT");
    window->SetLetterSymbol(5, "Y");
    window->InitSelectElement(*rows[2], 0);
    window->HighlightAllLetterWithIndex(4);
    Steps(2);
    host->Draw();
    std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
    host->SaveScreenshot(std::string(QUINTAVO_SCREENS_RENDERS) + "/game_window_small_board.png");
    pixels = host->Target().ReadPixels();

    ExpectColour(Pixel(InsideBackground(*rows[0]->AnswerLetterViews()[0])), Colors::GAMEPLAY_BLUE_BACKGROUND,
                 "a solved cell");
    ExpectColour(Pixel(InsideBackground(*rows[2]->AnswerLetterViews()[0])),
                 Colors::GAMEPLAY_ORANGE_BACKGROUND, "a highlighted cell");
    ExpectColour(
        Pixel(InsideBackground(*window->Phrase().AllWordsViewContainers()[0]->AnswerLetterViews()[3])),
        Colors::GAMEPLAY_ORANGE_BACKGROUND, "the highlighted number in the phrase");
    const Board::WordLetterView& locked = *rows[1]->AnswerLetterViews()[1];
    ASSERT_TRUE(locked.IsLocked());
    const auto corners = locked.Rect().GetWorldCorners();
    const engine::Vector3 padlock{(corners[0].x + corners[2].x) / 2 - 12, (corners[0].y + corners[2].y) / 2,
                                  0};
    ExpectColour(Pixel(padlock), engine::Color::FromBytes(0x8F, 0xA4, 0xC0), "the padlock");
    ExpectColour(Pixel(InsideBackground(*rows[1]->AnswerLetterViews()[0])), engine::Color::White(),
                 "an open cell");
}

}  // namespace
}  // namespace Client::Windows
