#include "screens/windows/DailyWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/progress/DailyProgress.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/DailyWindowTemplate.h"

namespace Client::Windows {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using Scripts::DataManger::Services::CalendarDayStatus;
using Scripts::DataManger::Services::DailyWindowData;
using Scripts::DataManger::Services::ICalendarNumberDay;

class DailyWindowTest : public testing::ScreensFixture {
  protected:
    DailyWindowTest() {
        LoadEnglish();
        config->AddWindow("DailyWindow", BuildDailyWindowTemplate());
        window = manager->GetWindow<DailyWindow>();
        window->OnDayChosen().Add([this](ICalendarNumberDay* day) { chosen.push_back(day->Date()); });
        window->OnTrophyClicked().Add([this](std::int32_t index, DateTime) { trophies.push_back(index); });
    }
    void Init(DateTime page, DateTime maxDate, std::vector<std::int32_t> goals = {10, 40, 70}) {
        DailyWindowData data;
        data.CurrentPageDate = page;
        data.MaxDate = maxDate;
        data.Data = &daily.progressdata();
        data.TrophyGoals = std::move(goals);
        window->Init(data);
    }
    Widgets::Calendar& Calendar() { return *window->CalendarView(); }

    pb::DailyProgressData daily;
    DailyWindow* window = nullptr;
    std::vector<DateTime> chosen;
    std::vector<std::int32_t> trophies;
};

// A page starts on the Sunday on or before the 1st, whichever weekday that is, and shows six weeks.
TEST_F(DailyWindowTest, APageStartsOnTheSundayBeforeTheFirstWhicheverDayThatIs) {
    struct Case {
        int month;  // of 2023
        DateTime firstCell;
        int firstDayIndex;
    };
    const Case cases[] = {
        {1, {2023, 1, 1}, 0},   {5, {2023, 4, 30}, 1}, {8, {2023, 7, 30}, 2}, {3, {2023, 2, 26}, 3},
        {6, {2023, 5, 28}, 4},  {9, {2023, 8, 27}, 5}, {4, {2023, 3, 26}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        Init(DateTime(2023, c.month, 15), DateTime(2024, 1, 1));
        EXPECT_EQ(Calendar().DayCell(0)->Date(), c.firstCell);
        EXPECT_EQ(Calendar().DayCell(c.firstDayIndex)->Date(), DateTime(2023, c.month, 1));
        EXPECT_FALSE(Calendar().DayCell(c.firstDayIndex)->IsOtherMonth());
        if (c.firstDayIndex > 0) {
            EXPECT_TRUE(Calendar().DayCell(c.firstDayIndex - 1)->IsOtherMonth());
        }
        EXPECT_TRUE(Calendar().DayCell(Widgets::Calendar::DAYS_ON_PAGE - 1)->IsOtherMonth());
    }
}

TEST_F(DailyWindowTest, TheArrowsStopAtJanuary2023AndAtTodaysMonthAndAStepChoosesTheLatestPlayableDay) {
    Init(DateTime(2023, 1, 20), DateTime(2023, 3, 10));
    EXPECT_FALSE(Calendar().CanGoBack());
    Calendar().GoBack();
    EXPECT_EQ(Calendar().PageMonth(), DateTime(2023, 1, 1));
    EXPECT_TRUE(chosen.empty());

    Calendar().GoForward();
    EXPECT_EQ(Calendar().PageMonth(), DateTime(2023, 2, 1));
    EXPECT_EQ(chosen, std::vector<DateTime>{DateTime(2023, 2, 28)});

    Calendar().GoForward();
    EXPECT_FALSE(Calendar().CanGoForward());
    EXPECT_EQ(chosen.back(), DateTime(2023, 3, 10)) << "not past the last playable day";
    Calendar().GoForward();
    EXPECT_EQ(Calendar().PageMonth(), DateTime(2023, 3, 1));

    // A completed day is passed over for the one before it.
    pb::AddCompletedDate(daily, DateTime(2023, 2, 28));
    Calendar().GoBack();
    EXPECT_EQ(chosen.back(), DateTime(2023, 2, 27));
}

TEST_F(DailyWindowTest, TheFiveLooksOfTheDaysAreDistinct) {
    const DateTime today(2026, 3, 18);
    pb::AddInProgressDate(daily, DateTime(2026, 3, 2), 0);
    pb::AddInProgressDate(daily, DateTime(2026, 3, 3), 2);
    pb::AddCompletedDate(daily, DateTime(2026, 3, 4));
    Init(today, today);
    struct Case {
        int day;
        CalendarDayStatus status;
    };
    const Case cases[] = {{1, CalendarDayStatus::Locked},
                          {2, CalendarDayStatus::Unlocked},
                          {3, CalendarDayStatus::InProgress},
                          {4, CalendarDayStatus::Completed},
                          {19, CalendarDayStatus::None}};
    std::set<std::tuple<float, float, float, float>> plates;
    for (const Case& c : cases) {
        Widgets::CalendarNumberDay* cell = Calendar().CellOf(DateTime(2026, 3, c.day));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Status(), c.status) << c.day;
        const engine::Color color = engine::ui::RequireRectTransform(*cell)
                                        .GetGameObject()
                                        .GetComponent<engine::ui::Image>()
                                        ->GetColor();
        plates.insert({color.r, color.g, color.b, color.a});
    }
    EXPECT_EQ(plates.size(), 5u);
}

// The bar over the month's count with goals 10, 40, 70: how far it fills and which trophies can be claimed.
TEST_F(DailyWindowTest, TheTrophiesBarFillsToTheCountAndOffersReachedUnclaimedTrophies) {
    struct Case {
        int completedDays;
        bool firstClaimed;
        float fill;
        std::vector<bool> claimable;
    };
    const Case cases[] = {
        {0, false, 0, {false, false, false}},
        {3, false, 12.0f / 70, {true, false, false}},
        {3, true, 12.0f / 70, {false, false, false}},
        {10, false, 40.0f / 70, {true, true, false}},
        {20, false, 1, {true, true, true}},
    };
    const DateTime today(2026, 3, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completedDays);
        daily.Clear();
        for (int day = 1; day <= c.completedDays; ++day)
            pb::AddCompletedDate(daily, DateTime(2026, 3, day));
        if (c.firstClaimed)
            pb::AddReceivedTrophy(daily, today, 0);
        Init(today, today);
        Widgets::TrophiesProgressBar& bar = *window->TrophiesBar();
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.fill);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bar.IsClaimable(i), c.claimable[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(DailyWindowTest, TheStartButtonShowsTheDayItsLockAndItsLoader) {
    const DateTime today(2026, 3, 18);
    Init(today, today);
    window->SetProgressState(false);
    EXPECT_EQ(window->StartTitle()->GetText(), "Play");
    window->SetProgressState(true);
    EXPECT_EQ(window->StartTitle()->GetText(), "Continue");
    window->SetButtonLoaderVisible(true);
    window->SetStartButtonInteractable(false);
    EXPECT_TRUE(window->LoaderVisible());
    window->EnableButtonLoader();
    EXPECT_FALSE(window->LoaderVisible());
    EXPECT_TRUE(window->StartButton()->IsInteractable());
}

}  // namespace
}  // namespace Client::Windows
