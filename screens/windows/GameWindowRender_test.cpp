#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "gametools/ElementSizeHelper.h"
#include "gametools/GameConstants.h"
#include "engine/math/Color32.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "gameplay/common/LevelPreparation.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/testing/BoardLevel.h"
#include "ui/screen/Screen.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Windows {
namespace {

namespace Colors = GameConstants::Colors;

// A screen the board is drawn on: its size in pixels and its density (pixels per density-independent pixel).
struct ScreenShape {
    const char* name;
    engine::Vector2 pixels;
    float density;
};

constexpr ScreenShape kPhone{"phone", {1080, 1920}, 2.625f};
constexpr ScreenShape kTablet{"tablet", {1536, 2048}, 2};
// The reference shape of the boards (9 x 19.5), at full size and as the play-through's small phone.
constexpr ScreenShape kTallPhone{"tall_phone", {1080, 2340}, 2.625f};
constexpr ScreenShape kSmallPhone{"small_phone", {360, 780}, 1};

// A small board drawn off screen with the game's art and a real font; the pictures are left in the build tree
// (QUINTAVO_SCREENS_RENDERS) for a person to look at.
class GameWindowRenderTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    void SetUp() override {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "the tests run from CTest, which names the source folder";
        engine::Resources::SetRoot(std::string(source) + "/resources");
    }
    void TearDown() override {
        host.reset();
        WindowsFixture::TearDown();
    }

    // Draws on the screen from now on, with the board's sizes worked out for it as at the game's start-up.
    void UseScreen(const ScreenShape& shape) {
        app->GetPlatform().screen.density = shape.density;
        host = std::make_unique<engine::render::DesktopHost>(*app, false, shape.pixels);
        ElementSizeHelper::Init();
    }
    // Opens the game window with a prepared level.
    GameWindow& OpenBoard(GameWindow::FontSize fontSize, const com::orvanta::quintavo::ThemeLevel& content,
                          const Scripts::Data::DefaultLevelData& board, int countOfLetters) {
        config->AddWindow("GameWindow", BuildGameWindowTemplate(GameWindowTemplateSettings::WithGameArt()));
        GameWindow* window = manager->Open<GameWindow>([&](GameWindow& opened) {
            opened.Initialize(content, board, countOfLetters, fontSize, "Animals");
        });
        Steps(30);
        return *window;
    }
    // Draws the screen, leaves the picture beside the other renders and keeps its pixels.
    void Draw(const std::string& picture) {
        host->Draw();
        std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
        host->SaveScreenshot(std::string(QUINTAVO_SCREENS_RENDERS) + "/" + picture + ".png");
        pixels = host->Target().ReadPixels();
    }

    // Opens the small board and plays a little of it: the first clue solved, a letter typed, the last clue
    // selected and a number highlighted.
    GameWindow& DrawSmallBoard(const ScreenShape& shape, GameWindow::FontSize fontSize,
                               const std::string& picture) {
        UseScreen(shape);
        GameWindow& window = OpenBoard(fontSize, level.level, level.data, 7);
        const auto& rows = window.AllScrollElements();
        for (auto [number, letter] : {std::pair{1, "C"}, {2, "A"}, {3, "T"}}) {
            window.SetLetterSymbol(number, letter);
            window.SetLetterViewsComplete(number);
        }
        rows[0]->GetWordView().SetComplete(u"CAT");
        window.SetLetterSymbol(5, "Y");
        window.InitSelectElement(*rows[2], 0);
        window.HighlightAllLetterWithIndex(4);
        Steps(2);
        Draw(picture);
        return window;
    }

    // Every cell lies whole on the screen.
    void ExpectOnScreen(const std::vector<const Board::WordLetterView*>& cells,
                        engine::Vector2 screen) const {
        for (const Board::WordLetterView* cell : cells) {
            const auto corners = cell->Rect().GetWorldCorners();
            const std::string name = cell->GetGameObject().Name() + " " + std::to_string(cell->IndexInWord());
            EXPECT_GE(corners[0].x, 0) << name;
            EXPECT_GE(corners[0].y, 0) << name;
            EXPECT_LE(corners[2].x, screen.x) << name;
            EXPECT_LE(corners[2].y, screen.y) << name;
        }
    }
    static std::vector<const Board::WordLetterView*> PhraseCells(const GameWindow& window) {
        std::vector<const Board::WordLetterView*> cells;
        for (const Board::PhraseWordViewContainer* word : window.Phrase().AllWordsViewContainers())
            for (const Board::WordLetterView* cell : word->AnswerLetterViews())
                cells.push_back(cell);
        return cells;
    }

    engine::Color32 Pixel(engine::Vector3 world) const {
        const int column = static_cast<int>(world.x);
        const int row = pixels->h - 1 - static_cast<int>(world.y);
        const auto* bytes = static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch + column * 4;
        Uint8 r, g, b, a;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(bytes), pixels->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // A point inside a cell's background, left of its letter and above its number.
    static engine::Vector3 InsideBackground(const Board::WordLetterView& cell) {
        const auto corners = cell.Rect().GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * 0.15f, corners[1].y - 14, 0};
    }
    static void ExpectColour(engine::Color32 actual, engine::Color expected, const char* what) {
        const engine::Color32 wanted = engine::Color32::FromColor(expected);
        EXPECT_NEAR(actual.r, wanted.r, 4) << what;
        EXPECT_NEAR(actual.g, wanted.g, 4) << what;
        EXPECT_NEAR(actual.b, wanted.b, 4) << what;
    }

    testing::BoardLevel level;
    std::unique_ptr<engine::render::DesktopHost> host;
    engine::render::SurfacePtr pixels;
};

TEST_F(GameWindowRenderTest, ASmallBoardReadsAsABoard) {
    GameWindow& window = DrawSmallBoard(kPhone, GameWindow::FontSize::Default, "game_window_small_board");
    const auto& rows = window.AllScrollElements();

    ExpectColour(Pixel(InsideBackground(*rows[0]->AnswerLetterViews()[0])), Colors::GAMEPLAY_BLUE_BACKGROUND,
                 "a solved cell");
    ExpectColour(Pixel(InsideBackground(*rows[2]->AnswerLetterViews()[0])),
                 Colors::GAMEPLAY_ORANGE_BACKGROUND, "a highlighted cell");
    ExpectColour(
        Pixel(InsideBackground(*window.Phrase().AllWordsViewContainers()[0]->AnswerLetterViews()[3])),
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

// A wrong word shows its red on the row being played, not only once the row is left; and a clue letter the
// phrase does not have (the P of SAP) sits in its cell's solved tile, as wide as the other cells and in line
// with them, inside its row.
TEST_F(GameWindowRenderTest, TheSelectedWrongRowIsRedAndAGivenLetterSitsInItsTile) {
    UseScreen(kSmallPhone);
    com::orvanta::quintavo::ThemeLevel content;
    content.set_solution("Cannot see the wood");
    content.set_phrase("Cannot see the wood.");
    for (const auto& [question, answer] : {std::pair{"Many trees growing together", "wood"},
                                           {"The sticky juice that runs inside a trunk", "sap"}}) {
        auto* word = content.add_words();
        word->set_question(question);
        word->set_word(answer);
    }
    std::set<Scripts::Data::LockType> locks;
    const auto prepared = GameLifecycle::Data::LevelPreparation::Prepare(content, 16, 0.5f, locks);
    GameWindow& window =
        OpenBoard(GameWindow::FontSize::Default, content, prepared.LevelData, prepared.CountOfLetters);
    const auto& rows = window.AllScrollElements();
    window.InitSelectElement(*rows[0], 0);
    for (const Board::WordLetterView* cell : rows[0]->AnswerLetterViews())
        window.SetLetterSymbol(cell->Index(), "Z");
    rows[0]->EnableRedHighlight();
    Steps(2);
    Draw("game_window_wrong_row_and_given_letter");

    ASSERT_EQ(window.CurrentScrollElement(), rows[0]);
    const auto row = engine::ui::RequireRectTransform(*rows[0]).GetWorldCorners();
    ExpectColour(Pixel({row[0].x + 16, (row[0].y + row[1].y) / 2, 0}), Colors::GAMEPLAY_RED_BACKGROUND,
                 "the wrong word's row while it is selected");

    const auto& sap = rows[1]->AnswerLetterViews();
    ASSERT_EQ(sap.size(), 3u);
    const Board::WordLetterView& given = *sap[2];
    EXPECT_EQ(given.Index(), -1);
    EXPECT_TRUE(given.IsComplete());
    EXPECT_EQ(given.Cell().Letter().GetText(), "P");
    EXPECT_EQ(given.Cell().Letter().Alignment(), engine::ui::TextAnchor::MiddleCenter);
    ExpectColour(Pixel(InsideBackground(given)), Colors::GAMEPLAY_BLUE_BACKGROUND, "the given letter's tile");
    const auto before = sap[1]->Rect().GetWorldCorners();
    const auto cell = given.Rect().GetWorldCorners();
    EXPECT_NEAR(cell[2].x - cell[0].x, before[2].x - before[0].x, 0.5f) << "as wide as its neighbour";
    EXPECT_NEAR(cell[0].y, before[0].y, 0.5f) << "in line with it";
    EXPECT_GT(cell[0].x, before[2].x) << "after it";
    const auto sapRow = engine::ui::RequireRectTransform(*rows[1]).GetWorldCorners();
    EXPECT_LE(cell[2].x, sapRow[2].x) << "inside its row";
}

// What a player sees of a clue row at a font size.
struct RowLook {
    float questionPoints;
    float height;
    float cellWidth;
    bool big;
};

RowLook LookOf(const Board::GameplayScrollElement& row) {
    const auto corners = engine::ui::RequireRectTransform(row).GetWorldCorners();
    const auto cell = row.AnswerLetterViews()[0]->Rect().GetWorldCorners();
    return {row.QuestionText().FontSize(), corners[1].y - corners[0].y, cell[2].x - cell[0].x,
            row.Presets().IsBig()};
}

// A font size chosen on the board lays the rows out as the same size does when a level opens with it, on a
// squat phone (where rows and type grow) as on a tall one; and the row being played stays in view.
TEST_F(GameWindowRenderTest, AFontChosenInALevelLooksAsItDoesAfterARestart) {
    GameWindowTemplateSettings tallRows = GameWindowTemplateSettings::WithGameArt();
    tallRows.board.rowMinHeight = 600;  // three rows taller than the list: the last one needs scrolling to
    config->AddWindow("GameWindow", BuildGameWindowTemplate(tallRows));
    auto open = [&](GameWindow::FontSize font) -> GameWindow& {
        GameWindow* window = manager->Open<GameWindow>(
            [&](GameWindow& opened) { opened.Initialize(level.level, level.data, 7, font, "Animals"); });
        Steps(30);
        return *window;
    };
    for (const ScreenShape* shape : {&kPhone, &kTallPhone}) {
        SCOPED_TRACE(shape->name);
        UseScreen(*shape);
        for (GameWindow::FontSize font : {GameWindow::FontSize::Middle, GameWindow::FontSize::Large}) {
            SCOPED_TRACE(com::orvanta::quintavo::FontSize_Name(font));
            GameWindow& restarted = open(font);
            std::vector<RowLook> expected;
            for (const Board::GameplayScrollElement* row : restarted.AllScrollElements())
                expected.push_back(LookOf(*row));
            manager->CloseAllWindowsFast();
            Steps(40);

            GameWindow& played = open(GameWindow::FontSize::Default);
            const auto& rows = played.AllScrollElements();
            played.InitSelectElement(*rows.back(), 0);
            Steps(30);  // scrolled down to it
            played.ChangeFontOnScrollElements(font);
            Steps(30);
            for (size_t i = 0; i < rows.size(); ++i) {
                const RowLook look = LookOf(*rows[i]);
                EXPECT_EQ(look.big, expected[i].big) << "row " << i;
                EXPECT_FLOAT_EQ(look.questionPoints, expected[i].questionPoints) << "row " << i;
                EXPECT_NEAR(look.height, expected[i].height, 0.5f) << "row " << i;
                EXPECT_NEAR(look.cellWidth, expected[i].cellWidth, 0.5f) << "row " << i;
            }
            const auto view = engine::ui::RequireRectTransform(played.ClueScroll()).GetWorldCorners();
            const auto current = engine::ui::RequireRectTransform(*rows.back()).GetWorldCorners();
            EXPECT_GE(current[0].y, view[0].y - 0.5f) << "the row being played is in view";
            EXPECT_LE(current[1].y, view[1].y + 0.5f) << "the row being played is in view";
            manager->CloseAllWindowsFast();
            Steps(40);
        }
    }
}

struct BoardShapeCase {
    const ScreenShape* shape;
    GameWindow::FontSize fontSize;
};

std::string CaseName(const BoardShapeCase& test) {
    return std::string(test.shape->name) + "_" + com::orvanta::quintavo::FontSize_Name(test.fontSize);
}

void PrintTo(const BoardShapeCase& test, std::ostream* out) {
    *out << CaseName(test);
}

class GameWindowShapesRenderTest : public GameWindowRenderTest,
                                   public ::testing::WithParamInterface<BoardShapeCase> {};

// Every cell of the board, clue rows and phrase alike, lies whole on the screen, the solved and the
// highlighted cells show their colours, and the hint button keeps off the keyboard, whatever the screen and
// the font size.
TEST_P(GameWindowShapesRenderTest, TheBoardFitsTheScreenAndShowsItsStates) {
    const BoardShapeCase& test = GetParam();
    GameWindow& window = DrawSmallBoard(*test.shape, test.fontSize, "game_window_" + CaseName(test));
    EXPECT_EQ(Orvanta::UI::Screen::IsTablet(), test.shape == &kTablet);

    std::vector<const Board::WordLetterView*> cells;
    for (const Board::GameplayScrollElement* row : window.AllScrollElements())
        for (const Board::WordLetterView* cell : row->AnswerLetterViews())
            cells.push_back(cell);
    for (const Board::WordLetterView* cell : PhraseCells(window))
        cells.push_back(cell);
    ExpectOnScreen(cells, test.shape->pixels);
    const auto& rows = window.AllScrollElements();
    ExpectColour(Pixel(InsideBackground(*rows[0]->AnswerLetterViews()[0])), Colors::GAMEPLAY_BLUE_BACKGROUND,
                 "a solved cell");
    ExpectColour(Pixel(InsideBackground(*rows[2]->AnswerLetterViews()[0])),
                 Colors::GAMEPLAY_ORANGE_BACKGROUND, "a highlighted cell");

    // The hint button, grown on a squat phone, stays clear of the keyboard drawn under it.
    const auto* keyboard =
        static_cast<const engine::ui::RectTransform*>(window.GetTransform().Find("Board/KeyboardSlot"));
    ASSERT_NE(keyboard, nullptr);
    const auto hint = engine::ui::RequireRectTransform(*window.HintButton()).GetWorldCorners();
    EXPECT_GE(hint[0].y, keyboard->GetWorldCorners()[1].y);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, GameWindowShapesRenderTest,
                         ::testing::Values(BoardShapeCase{&kPhone, GameWindow::FontSize::Default},
                                           BoardShapeCase{&kPhone, GameWindow::FontSize::Middle},
                                           BoardShapeCase{&kPhone, GameWindow::FontSize::Large},
                                           BoardShapeCase{&kTablet, GameWindow::FontSize::Default},
                                           BoardShapeCase{&kTablet, GameWindow::FontSize::Middle},
                                           BoardShapeCase{&kTablet, GameWindow::FontSize::Large}),
                         [](const ::testing::TestParamInfo<BoardShapeCase>& info) {
                             return CaseName(info.param);
                         });

struct PhraseCase {
    const ScreenShape* shape;
    const char* name;
    const char* solution;
};

void PrintTo(const PhraseCase& test, std::ostream* out) {
    *out << test.shape->name << "_" << test.name;
}

class GameWindowPhraseRenderTest : public GameWindowRenderTest,
                                   public ::testing::WithParamInterface<PhraseCase> {
  protected:
    // A level of the forest theme with the case's phrase, prepared the way the game prepares it for the
    // screen: its rows hold 21 letters on a tablet, 16 on a phone.
    GameWindow& OpenLevel(const PhraseCase& test) {
        UseScreen(*test.shape);
        content.set_solution(test.solution);
        content.set_phrase(std::string("Foresters say: ") + test.solution + ".");
        const std::pair<const char*, const char*> clues[] = {
            {"The small nut that holds an oak to come", "acorn"},
            {"What a seedling does with rain and sun", "grow"},
            {"A thin cloud that sits low among the trees", "mist"},
            {"A flat green part of a plant that drinks light", "leaf"},
            {"A broad tree with hard wood and lobed leaves", "oak"}};
        for (const auto& [question, answer] : clues) {
            auto* word = content.add_words();
            word->set_question(question);
            word->set_word(answer);
        }
        std::set<Scripts::Data::LockType> locks;
        const int rowLetters = Orvanta::UI::Screen::IsTablet() ? 21 : 16;
        prepared = GameLifecycle::Data::LevelPreparation::Prepare(content, rowLetters, 0.5f, locks);
        return OpenBoard(GameWindow::FontSize::Default, content, prepared.LevelData, prepared.CountOfLetters);
    }

    com::orvanta::quintavo::ThemeLevel content;
    GameLifecycle::Data::PreparedLevel prepared;
};

// However full its rows, the phrase shows every cell whole, across the screen's width.
TEST_P(GameWindowPhraseRenderTest, EveryPhraseCellIsOnTheScreen) {
    const PhraseCase& test = GetParam();
    GameWindow& window = OpenLevel(test);
    Draw(std::string("game_window_phrase_") + test.shape->name + "_" + test.name);
    ASSERT_GT(window.Phrase().AllLetters().size(), 0u);
    ExpectOnScreen(PhraseCells(window), test.shape->pixels);
}

constexpr const char* kOaks = "Great oaks from little acorns grow";
constexpr const char* kLongWord = "An uncharacteristic calm";

INSTANTIATE_TEST_SUITE_P(Screens, GameWindowPhraseRenderTest,
                         ::testing::Values(PhraseCase{&kPhone, "oaks", kOaks},
                                           PhraseCase{&kTallPhone, "oaks", kOaks},
                                           PhraseCase{&kSmallPhone, "oaks", kOaks},
                                           PhraseCase{&kTablet, "oaks", kOaks},
                                           PhraseCase{&kPhone, "long_word", kLongWord},
                                           PhraseCase{&kTablet, "long_word", kLongWord}),
                         [](const ::testing::TestParamInfo<PhraseCase>& info) {
                             return std::string(info.param.shape->name) + "_" + info.param.name;
                         });

}  // namespace
}  // namespace Client::Windows
