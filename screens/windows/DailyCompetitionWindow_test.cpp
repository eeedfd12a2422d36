#include "screens/windows/DailyCompetitionWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "gametools/GameConstants.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/DailyCompetitionWindowTemplate.h"

namespace Client::Windows {
namespace {

using Managers::DailyCompetitionThemeData;
using Managers::ThemeStatus;
using Widgets::DailyCompetitionTheme;

DailyCompetitionThemeData Record(std::int64_t key, std::int32_t levels, std::int32_t current, std::int32_t score,
                                 ThemeStatus status) {
    return {key, "Theme " + std::to_string(key), levels, current, score, status};
}

int DoneBoxes(const DailyCompetitionTheme& card) {
    int done = 0;
    for (const auto& box : card.ProgressBar()->CheckBoxes())
        if (box && box->_completedObject && box->_completedObject->ActiveSelf())
            ++done;
    return done;
}

bool RowShown(const DailyCompetitionTheme& card) {
    return card.ProgressBar()->GetGameObject().ActiveSelf();
}

class DailyCompetitionWindowTest : public testing::ScreensFixture {
  protected:
    DailyCompetitionWindowTest() {
        LoadEnglish();
        config->AddWindow("DailyCompetitionWindow", BuildDailyCompetitionWindowTemplate());
        window = manager->GetWindow<DailyCompetitionWindow>();
        window->OnPlaySound().Add([this](const std::string& id) { sounds.push_back(id); });
    }

    // Fills the window with the records, animated, and opens it; the replay starts once it has opened.
    void Open(const std::vector<DailyCompetitionThemeData>& records, bool animated = true) {
        window->Initialize(records, 7, false, "Title", animated);
        manager->Open(*window);
    }
    const DailyCompetitionTheme& Card(std::size_t i) const { return *window->ThemeViews()[i]; }

    DailyCompetitionWindow* window = nullptr;
    std::vector<std::string> sounds;
};

// The three looks of a card, and a closed record that leaves the look the card had.
TEST_F(DailyCompetitionWindowTest, ACardTakesTheLookOfItsStatus) {
    Open({Record(1, 5, -1, 150, ThemeStatus::Completed), Record(2, 5, 2, 100, ThemeStatus::Active),
          Record(3, 5, -1, 200, ThemeStatus::Closed), Record(4, 5, -1, 500, ThemeStatus::Closed)},
         false);
    const DailyCompetitionTheme& completed = Card(0);
    EXPECT_TRUE(completed.CompletedSection()->ActiveSelf());
    EXPECT_FALSE(completed.ScoreSection()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(completed.NameText()->Alpha(), DailyCompetitionTheme::kDimmedAlpha);
    const DailyCompetitionTheme& active = Card(1);
    EXPECT_TRUE(RowShown(active));
    EXPECT_EQ(DoneBoxes(active), 2);
    EXPECT_EQ(active.ScoreText()->GetColor(), GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY);
    EXPECT_EQ(active.ScoreBackground()->GetColor(), GameConstants::Colors::CALENDAR_IN_PROGRESS_ORANGE);
    EXPECT_EQ(active.ScoreText()->GetText(), "+100");
    const DailyCompetitionTheme& closed = Card(3);
    EXPECT_FALSE(RowShown(closed));
    EXPECT_EQ(closed.ScoreText()->GetColor(), DailyCompetitionTheme::BLUES_TEXT_COLOR);
    EXPECT_EQ(closed.ScoreText()->GetText(), "+500");

    // A closed record afterwards sets the texts and the status, not the look.
    window->ThemeViews()[1]->Init(Record(9, 5, -1, 500, ThemeStatus::Closed));
    EXPECT_EQ(active.ThemeKey(), 9);
    EXPECT_EQ(active.Status(), ThemeStatus::Closed);
    EXPECT_TRUE(RowShown(active));
}

// A level won in a theme of five: the card first shows one done less, then marks it with "goal"; the goals
// come in 1 s later.
TEST_F(DailyCompetitionWindowTest, ALevelWonIsMarkedOnTheActiveCard) {
    Open({Record(1, 5, 3, 100, ThemeStatus::Active), Record(2, 5, -1, 100, ThemeStatus::Closed),
          Record(3, 5, -1, 200, ThemeStatus::Closed), Record(4, 5, -1, 500, ThemeStatus::Closed)});
    EXPECT_EQ(DoneBoxes(Card(0)), 2);
    EXPECT_EQ(window->StartButtonDescription()->GetText(), "Level 7");
    Steps(120);
    EXPECT_EQ(DoneBoxes(Card(0)), 3);
    EXPECT_EQ(sounds, std::vector<std::string>{"goal"});
}

// The level that finished the first theme: the first card shows it in play on its last level, the second
// closed; then "goal", the first card's completion, "finish" and the second card's activation.
TEST_F(DailyCompetitionWindowTest, AFinishedThemeClosesAndTheNextOpens) {
    Open({Record(1, 5, -1, 150, ThemeStatus::Completed), Record(2, 5, 0, 100, ThemeStatus::Active),
          Record(3, 5, -1, 200, ThemeStatus::Closed), Record(4, 5, -1, 500, ThemeStatus::Closed)});
    EXPECT_EQ(Card(0).Status(), ThemeStatus::Active);
    EXPECT_EQ(DoneBoxes(Card(0)), 4);
    EXPECT_FALSE(Card(0).CompletedSection()->ActiveSelf());
    EXPECT_FALSE(RowShown(Card(1)));
    Steps(60 * 4);
    EXPECT_EQ(sounds, (std::vector<std::string>{"goal", "finish"}));
    EXPECT_TRUE(Card(0).CompletedSection()->ActiveSelf());
    EXPECT_FALSE(RowShown(Card(0)));
    EXPECT_FLOAT_EQ(Card(0).Layout()->Spacing(), 0);
    EXPECT_TRUE(RowShown(Card(1)));
    EXPECT_EQ(Card(1).ScoreText()->GetColor(), GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY);
    EXPECT_TRUE(Card(1).ScoreSection()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Card(1).CompletedSection()->ActiveSelf());
    Render("daily_competition_theme_finished");
}

// Without exactly four records only the title changes; with every theme done nothing replays.
TEST_F(DailyCompetitionWindowTest, OnlyFourRecordsFillTheCards) {
    Open({Record(1, 5, 1, 100, ThemeStatus::Active), Record(2, 5, -1, 100, ThemeStatus::Closed),
          Record(3, 5, -1, 200, ThemeStatus::Closed)});
    EXPECT_EQ(window->TitleText()->GetText(), "Title");
    EXPECT_EQ(Card(0).ThemeKey(), 0);
    EXPECT_EQ(window->StartButtonDescription()->GetText(), "");

    window->Initialize({Record(1, 5, -1, 150, ThemeStatus::Completed), Record(2, 5, -1, 150, ThemeStatus::Completed),
                        Record(3, 5, -1, 250, ThemeStatus::Completed), Record(4, 5, -1, 550, ThemeStatus::Completed)},
                       7, true, "Done", true);
    EXPECT_TRUE(window->AnimateCompleteLevel().IsActive());
    Steps(120);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(Card(3).CompletedSection()->ActiveSelf());
}

// A card's level step exists only for a box of its row.
TEST_F(DailyCompetitionWindowTest, ALevelStepNeedsABoxOfTheRow) {
    Open({Record(1, 5, 2, 100, ThemeStatus::Active), Record(2, 5, -1, 100, ThemeStatus::Closed),
          Record(3, 5, -1, 200, ThemeStatus::Closed), Record(4, 5, -1, 500, ThemeStatus::Closed)},
         false);
    DailyCompetitionTheme& card = *window->ThemeViews()[0];
    EXPECT_FALSE(card.AnimateCompleteLevelAsync(5).IsActive());
    EXPECT_FALSE(card.AnimateCompleteLevelAsync(-2).IsActive());
    EXPECT_TRUE(card.AnimateCompleteLevelAsync(4).IsActive());
}

}  // namespace
}  // namespace Client::Windows
