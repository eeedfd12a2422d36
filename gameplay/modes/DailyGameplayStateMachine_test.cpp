#include "gameplay/modes/DailyGameplayStateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "gameplay/modes/testing/ModesFixture.h"

namespace Client::GameLifecycle::Modes {
namespace {

namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

class DailyModeTest : public testing::ModesFixture {
  protected:
    DailyModeTest() {
        // This total has to come back as LevelTotalMode in the first test.
        progress->record.set_totalcompleteddailylevels(6);
        BuildDaily();
        UnlockDailyDate();
    }

    void StartLevel() {
        Data::StartArgs args;
        args.OpenFrom = "daily";
        dailyMachine->Start(args);
        Steps(60);
    }
    template <template <class> class TKind>
    bool IsActive() const {
        // Looks the state up under its general kind, so a test can name the abstract state and
        // needn't know the daily class behind it.
        return dailyMachine->ActiveState() == dailyMachine->GetState(typeid(States::StateKind<TKind>));
    }
    // Enters the win state directly with a sample level; no words are solved on the way.
    void Win() {
        Data::WinArgs args;
        args.Level = testing::SampleLevel();
        args.GameWindow = DailyGameWindow();
        dailyMachine->Enter(typeid(States::StateKind<States::AWinState>), args);
        Steps(60);
    }
};

TEST_F(DailyModeTest, ADailyLevelIsReportedAsDailyWithItsDate) {
    StartLevel();
    ASSERT_TRUE(IsActive<States::AGameLoopState>());
    const Data::StartArgs& args = dailyContext->StartArgs;
    EXPECT_EQ(args.ThemeName, "daily");
    EXPECT_EQ(args.ThemeId, "2026-03-05");
    // The date has no solved level yet, and the index counts from 1: 0 + 1.
    EXPECT_EQ(args.LevelIndex, 1);
    EXPECT_EQ(args.LevelId, 11);
    EXPECT_EQ(args.LevelTotalMode, 6);
    EXPECT_THAT(DailyGameWindow()->initializedWith, ElementsAre(11)) << "the daily game screen";
    EXPECT_EQ(DailyGameWindow()->title, "Mar 5, 2026");
    ASSERT_NE(daily->GetCurrentLevelProgressData(), nullptr);
    EXPECT_TRUE(daily->GetCurrentLevelProgressData()->wasstarted());
    // The one save is for marking the record as started.
    EXPECT_EQ(progress->saves, 1);
    EXPECT_THAT(journal, Not(Contains("reminder cancelled"))) << "the daily mode keeps no reminder";

    const auto* start = LastEvent("game_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(std::get<std::string>(start->at("themeName")), "daily");
    EXPECT_EQ(std::get<std::string>(start->at("theme_id")), "2026-03-05");
}

TEST_F(DailyModeTest, LeavingSavesAndGoesBackToTheDailyScreen) {
    StartLevel();
    journal.clear();
    // Starting has saved already, so leaving is measured against this count.
    const int saves = progress->saves;
    // The first call returns the click handler, the second runs it.
    DailyGameWindow()->OnClickHome()();
    Steps(60);

    EXPECT_EQ(progress->saves, saves + 1) << "the time since the last input is kept";
    // Other entries may occur, and the order is not checked.
    EXPECT_THAT(journal, IsSupersetOf({"save", "daily screen back", "game window closes"}));
    EXPECT_THAT(journal, Not(Contains("main menu")));
    EXPECT_FALSE(manager->IsOpened<testing::StandInDailyGameWindow>());
    EXPECT_TRUE(IsActive<States::ADisposeState>());
    EXPECT_EQ(dailyContext->Progress(), nullptr);
}

TEST_F(DailyModeTest, ContinueAfterAWinGoesBackToTheDailyScreenAnimated) {
    StartLevel();
    Win();
    journal.clear();
    WinWindow()->ContinueButton().OnClick()();
    // Checked before any step: the routing and the change to the dispose state happen within the
    // click itself, while the win screen needs the steps below to close.
    EXPECT_THAT(journal, ElementsAre("daily screen animated back"));
    EXPECT_TRUE(IsActive<States::ADisposeState>());
    Steps(60);
    EXPECT_FALSE(manager->IsOpened<testing::StandInWinWindow>()) << "the win screen closes";
}

TEST_F(DailyModeTest, ADateWithoutALevelTakesThePlayerBackToTheDailyScreen) {
    // Leaves the date without puzzles, so there is no level to prepare.
    daily->daily.reset();
    engine::ScopedLogCapture log;
    StartLevel();
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << "the refusal is logged";
    EXPECT_THAT(journal, ElementsAre("daily screen back"));
    EXPECT_TRUE(IsActive<States::ADisposeState>());
    // A failed start must not mark the date as started, or the next attempt would pass for a
    // resumed level.
    EXPECT_FALSE(daily->GetCurrentLevelProgressData()->wasstarted());
}

}  // namespace
}  // namespace Client::GameLifecycle::Modes
