/*
 * Runs the daily window, built by the real template, against progress data the tests write
 * themselves. The fixture registers the template with the manager, puts a recorder in place of the
 * analytics and collects the events the window raises. A test then fills the progress, calls Init
 * or InitBack, acts through the widgets and reads what is shown. Init may be called again on the
 * same window, which the table tests use to walk through their cases. Animations advance with the
 * frames a test steps.
 */
#include "screens/windows/DailyWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/time/WallClock.h"
#include "engine/ui/LayoutElement.h"
#include "gametools/WindowsAnalyticsService.h"
#include "model/progress/DailyProgress.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/DailyWindowTemplate.h"

namespace Client::Windows {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using Scripts::DataManger::Services::CalendarDayStatus;
using Scripts::DataManger::Services::DailyLevelsPanelData;
using Scripts::DataManger::Services::DailyWindowData;
using Scripts::DataManger::Services::ICalendarNumberDay;

// The daily screens' analytics events, by name.
class RecordingScreens final : public ::Client::Analytics::WindowsAnalyticsService {
  public:
    void SendDailyLevelsWindowOpen() override { sent.push_back("daily_levels_show"); }
    void SendDailyCalendarWindowOpen() override { sent.push_back("daily_calendar_show"); }
    void SendDailyTrophiesWindowOpen() override { sent.push_back("daily_trophies_show"); }
    std::vector<std::string> sent;
};

class DailyWindowTest : public testing::ScreensFixture {
  protected:
    // English is loaded first because the tests compare whole texts. The recorder goes in before
    // the first Init, which already sends an event.
    DailyWindowTest() {
        LoadEnglish();
        config->AddWindow("DailyWindow", BuildDailyWindowTemplate());
        window = manager->GetWindow<DailyWindow>();
        window->Inject(analytics);
        window->OnPlayClicked().Add([this] { ++plays; });
        // This listener also decides what the back key does: while someone listens, the key raises
        // the event; with no listener the window would close instead.
        window->OnBackClicked().Add([this] { ++backs; });
        window->OnDayChosen().Add([this](ICalendarNumberDay* day) { chosen.push_back(day->Date()); });
        window->OnTrophyClicked().Add([this](std::int32_t index, DateTime) { trophies.push_back(index); });
    }
    // The window gets a pointer to the progress map inside daily, not a copy, so a day added later
    // is seen without another Init. Without panel data the window opens on the calendar, as from
    // the menu; animate matters for a return from a won level.
    void Init(DateTime page, DateTime maxDate, std::vector<std::int32_t> goals = {10, 40, 70},
              std::optional<DailyLevelsPanelData> panel = std::nullopt, bool animate = false) {
        DailyWindowData data;
        data.CurrentPageDate = page;
        data.MaxDate = maxDate;
        data.Data = &daily.progressdata();
        data.TrophyGoals = std::move(goals);
        data.DailyPanelData = panel;
        data.AnimationForLevelsPanelsRequired = animate;
        window->Init(data);
    }
    // Back from a daily level of the day with count levels won.
    void InitBack(DateTime day, std::int32_t count, bool animate) {
        // A day with four levels won counts as completed, which is the third field. The page and
        // the last playable date are both set to the day itself.
        Init(day, day, {10, 40, 70}, DailyLevelsPanelData{count, day, count == 4}, animate);
    }
    // Frames until the opening's animations of a won level end (3 s at most).
    void StepThroughAnimations() {
        for (int frame = 0; frame < 180 && !window->AnimationsDone(); ++frame)
            Step();
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // checks still run after it.
        ASSERT_TRUE(window->AnimationsDone());
    }
    // Asks the hierarchy, not the object's own flag: a button that is active under a hidden
    // container counts as not shown, and so does a null component.
    static bool Shown(const engine::Component* component) {
        return component && component->GetGameObject().ActiveInHierarchy();
    }
    // The looks of the panel's four elements: C completed, U unlocked, L locked.
    std::string Looks() const {
        std::string looks;
        for (int i = 0; i < Widgets::LevelChoicePanel::LEVELS; ++i) {
            const Widgets::DailyLevelElement* element = window->LevelChoicePanel()->Element(i);
            looks += element->IsCompleted()  ? 'C'
                     : element->IsUnlocked() ? 'U'
                     : element->IsLocked()   ? 'L'
                                             : '?';
        }
        return looks;
    }
    Widgets::Calendar& Calendar() { return *window->CalendarView(); }

    pb::DailyProgressData daily;
    std::shared_ptr<RecordingScreens> analytics = std::make_shared<RecordingScreens>();
    DailyWindow* window = nullptr;
    int plays = 0;
    int backs = 0;
    std::vector<DateTime> chosen;
    std::vector<std::int32_t> trophies;
};

// A page starts on the Sunday on or before the 1st, whichever weekday that is, and shows six weeks.
TEST_F(DailyWindowTest, APageStartsOnTheSundayBeforeTheFirstWhicheverDayThatIs) {
    // firstDayIndex is the cell of the 1st and equals its weekday counted from Sunday as 0. The
    // seven months begin on seven different weekdays; August 1, 2023, a Tuesday, stands in cell 2,
    // and its page opens with July 30.
    struct Case {
        int month;  // of 2023
        DateTime firstCell;
        int firstDayIndex;
    };
    const Case cases[] = {
        {1, {2023, 1, 1}, 0},  {5, {2023, 4, 30}, 1}, {8, {2023, 7, 30}, 2}, {3, {2023, 2, 26}, 3},
        {6, {2023, 5, 28}, 4}, {9, {2023, 8, 27}, 5}, {4, {2023, 3, 26}, 6},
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
        // The 1st stands in cell 6 at the latest, so even 31 days end in cell 36, and the last of
        // the 42 cells belongs to the next month.
        EXPECT_TRUE(Calendar().DayCell(Widgets::Calendar::DAYS_ON_PAGE - 1)->IsOtherMonth());
    }
}

TEST_F(DailyWindowTest, TheArrowsStopAtJanuary2023AndAtTodaysMonthAndAStepChoosesTheLatestPlayableDay) {
    Init(DateTime(2023, 1, 20), DateTime(2023, 3, 10));
    EXPECT_FALSE(Calendar().CanGoBack());
    // At the first month the step is refused: the page stays and no day is chosen. Init has not
    // raised the event either.
    Calendar().GoBack();
    EXPECT_EQ(Calendar().PageMonth(), DateTime(2023, 1, 1));
    EXPECT_TRUE(chosen.empty());

    Calendar().GoForward();
    EXPECT_EQ(Calendar().PageMonth(), DateTime(2023, 2, 1));
    // February lies wholly before the last playable day, so its own last day is chosen; in March
    // the limit of the 10th applies.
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
    // March 1 has no record and reads as Locked. A day begun with no level won reads as Unlocked,
    // and with two won as InProgress. March 19 lies after today and has no status.
    const Case cases[] = {{1, CalendarDayStatus::Locked},
                          {2, CalendarDayStatus::Unlocked},
                          {3, CalendarDayStatus::InProgress},
                          {4, CalendarDayStatus::Completed},
                          {19, CalendarDayStatus::None}};
    // Distinct states must also look distinct: the set drops a repeated plate colour and would
    // then end up smaller than five.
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
    // A completed day counts for four levels: 3 days give 12 of the last goal's 70, past the goal
    // of 10 but not of 40. 20 days give 80, and the fill stops at 1. A claimed trophy is no longer
    // claimable although its goal is reached.
    struct Case {
        int completedDays;
        bool firstClaimed;
        float fill;
        std::vector<bool> claimable;
    };
    const Case cases[] = {
        {0, false, 0, {false, false, false}},         {3, false, 12.0f / 70, {true, false, false}},
        {3, true, 12.0f / 70, {false, false, false}}, {10, false, 40.0f / 70, {true, true, false}},
        {20, false, 1, {true, true, true}},
    };
    const DateTime today(2026, 3, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completedDays);
        // The window and its data are reused, so the last case's days must go first. Init comes
        // after the data is written because it sets the bar.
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

// A month change moves the bar to the new month's count over the full-fill time of the distance, its trophies
// at once; a change cut short by the next one ends at its own target first.
TEST_F(DailyWindowTest, AMonthChangeMovesTheBarToTheNewMonthsCount) {
    for (int d = 1; d <= 10; ++d)
        pb::AddCompletedDate(daily, DateTime(2026, 2, d));
    for (int d = 1; d <= 3; ++d)
        pb::AddCompletedDate(daily, DateTime(2026, 3, d));
    const DateTime today(2026, 3, 18);
    Init(today, today);
    Widgets::TrophiesProgressBar& bar = *window->TrophiesBar();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 12.0f / 70);

    Calendar().GoBack();
    EXPECT_TRUE(bar.IsClaimable(1)) << "the trophies follow at once";
    EXPECT_FLOAT_EQ(bar.FillAmount(), 12.0f / 70);
    // February has 40 levels and March 12, so the bar travels 28/70 of its length: 1.05 s * 28/70
    // is 0.42 s, about 25 frames at 60 a second. The two calls below step 12 and 15 frames, so the
    // first stops on the way and the second passes the end.
    const float seconds = DailyWindow::CHANGE_FULL_FILL_SECONDS * 28.0f / 70;
    Steps(static_cast<int>(seconds * 60 / 2));
    const float halfWay = bar.FillAmount();
    EXPECT_GT(halfWay, 12.0f / 70);
    EXPECT_LT(halfWay, 40.0f / 70);
    Steps(static_cast<int>(seconds * 60 / 2) + 3);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 40.0f / 70);

    Calendar().GoForward();
    Steps(2);
    // The next change comes two frames into the move towards March. The old move jumps to its own
    // target of 12 before the new one sets off, so the bar does not start from somewhere in
    // between.
    Calendar().GoBack();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 12.0f / 70) << "the cut-short move ended at March's count";
    Steps(60);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 40.0f / 70);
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
    // This one call hides the loader and makes the button tappable again, undoing the two calls
    // above.
    window->EnableButtonLoader();
    EXPECT_FALSE(window->LoaderVisible());
    EXPECT_TRUE(window->StartButton()->IsInteractable());
}

TEST_F(DailyWindowTest, FromTheMenuTheCalendarShowsAndBackFromALevelTheDaysPanel) {
    const DateTime today(2026, 3, 18);
    Init(today, today);
    EXPECT_TRUE(Shown(window->CalendarView()));
    EXPECT_FALSE(Shown(window->LevelChoicePanel()));
    EXPECT_FALSE(Shown(window->CloseLevelChoicePanelButton()));
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"daily_calendar_show"});

    analytics->sent.clear();
    // The same window is initialised again, now with panel data: the panel replaces the calendar,
    // and the start button stays because one level of four is not a completed day.
    InitBack(today, 1, false);
    EXPECT_FALSE(Shown(window->CalendarView()));
    EXPECT_TRUE(Shown(window->LevelChoicePanel()));
    EXPECT_TRUE(Shown(window->CloseLevelChoicePanelButton()));
    EXPECT_TRUE(Shown(window->StartButton()));
    EXPECT_EQ(window->LevelChoicePanel()->DateTitle()->GetText(), "March 18, 2026");
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"daily_levels_show"});

    // The back key closes the panel first, then leads back.
    window->OnCloseButtonClicked();
    EXPECT_TRUE(Shown(window->CalendarView()));
    EXPECT_FALSE(Shown(window->LevelChoicePanel()));
    EXPECT_FALSE(Shown(window->CloseLevelChoicePanelButton()));
    EXPECT_EQ(backs, 0);
    window->OnCloseButtonClicked();
    EXPECT_EQ(backs, 1);
    // Closing the panel reports the calendar; leading back adds no event after it.
    EXPECT_EQ(analytics->sent.back(), "daily_calendar_show");

    // On the trophies tab the back key leaves, whatever the hidden levels tab shows.
    InitBack(today, 1, false);
    window->Tabs()->TrophiesButton()->OnClick().Invoke();
    window->OnCloseButtonClicked();
    EXPECT_EQ(backs, 2);
}

// The panel's looks by count; only the next level's element plays the day.
TEST_F(DailyWindowTest, TheLevelPanelShowsTheDaysCountAndPlaysOnlyTheNextLevel) {
    struct Case {
        std::int32_t count;
        std::string looks;
        int playable;  // -1: none
    };
    // The count is also the index of the next level to play: with 1 won, element 0 is completed
    // and element 1 plays. At 4 there is no next one, hence -1.
    const Case cases[] = {{0, "ULLL", 0}, {1, "CULL", 1}, {3, "CCCU", 3}, {4, "CCCC", -1}};
    const DateTime day(2026, 3, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        InitBack(day, c.count, false);
        EXPECT_EQ(Looks(), c.looks);
        // The text is compared with its markup. A panel opened without animation has this colour
        // tag; the animated tests below expect another one after the count has changed.
        EXPECT_EQ(window->LevelChoicePanel()->CountOfLevels()->GetText(),
                  "<color=#FF8C00>" + std::to_string(c.count) + "</color> of 4");
        for (int i = 0; i < Widgets::LevelChoicePanel::LEVELS; ++i) {
            plays = 0;
            window->LevelChoicePanel()->Element(i)->Button()->OnClick().Invoke();
            EXPECT_EQ(plays, i == c.playable ? 1 : 0) << i;
        }
        // A completed day: the bottom close button takes the start button's place.
        EXPECT_EQ(Shown(window->BottomCloseLevelChoicePanelButton()), c.count == 4);
        EXPECT_EQ(Shown(window->StartButton()), c.count != 4);
    }
}

// Back from the won first level: the panel shows it still to play, then completes it, unlocks the next and
// counts it; the trophies bar is rewound by the won level and refilled.
TEST_F(DailyWindowTest, AWonLevelIsAnimatedIntoThePanelAndTheBar) {
    const DateTime day(2026, 3, 10);
    for (int d = 1; d <= 2; ++d)
        pb::AddCompletedDate(daily, DateTime(2026, 3, d));
    // Two completed days and one won level make 8 + 1 = 9. The win is in the data before the
    // window opens, so the window has to take it back for the start: 8/70 on the bar, 0 of 4 on
    // the panel.
    pb::AddInProgressDate(daily, day, 1);
    InitBack(day, 1, true);
    EXPECT_EQ(Looks(), "ULLL");
    EXPECT_EQ(window->LevelChoicePanel()->CountOfLevels()->GetText(), "<color=#FF8C00>0</color> of 4");
    EXPECT_FLOAT_EQ(window->TrophiesBar()->FillAmount(), 8.0f / 70);
    StepThroughAnimations();
    EXPECT_EQ(Looks(), "CULL");
    EXPECT_EQ(window->LevelChoicePanel()->CountOfLevels()->GetText(), "<color=#FFAA47>1</color> of 4");
    EXPECT_FLOAT_EQ(window->TrophiesBar()->FillAmount(), 9.0f / 70);
    plays = 0;
    window->LevelChoicePanel()->Element(1)->Button()->OnClick().Invoke();
    EXPECT_EQ(plays, 1);
}

TEST_F(DailyWindowTest, TheLastLevelOfADayEndsInThePulseOfAllFour) {
    const DateTime day(2026, 3, 10);
    pb::AddCompletedDate(daily, day);
    InitBack(day, 4, true);
    // The day is already completed in the data, yet the fourth element opens as unlocked, so that
    // its completion can be shown.
    EXPECT_EQ(Looks(), "CCCU");
    StepThroughAnimations();
    EXPECT_EQ(Looks(), "CCCC");
    EXPECT_EQ(window->LevelChoicePanel()->CountOfLevels()->GetText(), "<color=#FFAA47>4</color> of 4");
    // The pulse has to leave the elements at their normal scale, or they would stay enlarged or
    // shrunk.
    for (int i = 0; i < Widgets::LevelChoicePanel::LEVELS; ++i)
        EXPECT_FLOAT_EQ(window->LevelChoicePanel()->Element(i)->GetTransform().LocalScale().x, 1) << i;
}

// The months of the trophies list, January 2023 included.
TEST_F(DailyWindowTest, TheTrophiesListCountsEveryMonthBackToJanuary2023) {
    struct Case {
        DateTime today;
        std::vector<std::string> titles;
    };
    // A today before the first month gives an empty list. The last case leaves its titles empty
    // because its 15 months, 12 of 2023 and 3 of 2024, are checked separately in the loop.
    const Case cases[] = {
        {DateTime(2022, 12, 31), {}},
        {DateTime(2023, 1, 1), {"January, 2023"}},
        {DateTime(2023, 2, 10), {"February", "January, 2023"}},
        {DateTime(2024, 3, 31), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.Year() * 100 + c.today.Month());
        const auto list = DailyWindow::GetTrophiesViewsInfo({10, 40, 70}, DateTime(2023, 1, 1), c.today,
                                                            nullptr, nullptr, nullptr);
        if (c.today.Year() == 2024) {
            ASSERT_EQ(list.size(), 15u);
            // The index is the number of months back from today's. January's title carries the
            // year, February's does not.
            EXPECT_EQ(list[2].Title, "January, 2024");
            EXPECT_EQ(list[1].Date, DateTime(2024, 2, 29)) << "the day is clamped to the shorter month";
            EXPECT_EQ(list[14].Title, "January, 2023");
            continue;
        }
        ASSERT_EQ(list.size(), c.titles.size());
        for (size_t k = 0; k < list.size(); ++k) {
            EXPECT_EQ(list[k].Title, c.titles[k]);
            EXPECT_EQ(list[k].Key(), static_cast<std::int64_t>(k));
        }
    }
}

// A trophy shows the active icon once claimed; a reached unclaimed one the inactive icon with its badge.
TEST_F(DailyWindowTest, TheTrophiesListShowsClaimedTrophiesActiveAndReachedOnesWithABadge) {
    // 11 days give 44 levels: past 10 and 40, short of 70. With the first trophy claimed,
    // January's three items cover the three cases: claimed, reached but not claimed, and not
    // reached.
    for (int d = 1; d <= 11; ++d)
        pb::AddCompletedDate(daily, DateTime(2023, 1, d));
    pb::AddReceivedTrophy(daily, DateTime(2023, 1, 1), 0);
    auto active = engine::render::SpriteLibrary::Load("trophy");
    auto inactive = engine::render::SpriteLibrary::Load("trophy_grey");
    const auto list = DailyWindow::GetTrophiesViewsInfo(
        {10, 40, 70}, DateTime(2023, 1, 1), DateTime(2023, 2, 5), &daily.progressdata(), active, inactive);
    ASSERT_EQ(list.size(), 2u);
    const auto& january = list[1].ItemsData;  // 44 levels
    ASSERT_EQ(january.size(), 3u);
    EXPECT_EQ(january[0].Icon, active);
    EXPECT_FALSE(january[0].NeedToShowBadge);
    EXPECT_EQ(january[1].Icon, inactive);
    EXPECT_TRUE(january[1].NeedToShowBadge);
    EXPECT_EQ(january[2].Icon, inactive);
    EXPECT_FALSE(january[2].NeedToShowBadge);
    for (const auto& item : list[0].ItemsData) {
        EXPECT_EQ(item.Icon, inactive);
        EXPECT_FALSE(item.NeedToShowBadge) << "a month without a record";
    }
}

TEST_F(DailyWindowTest, TheTabsSwitchBetweenTheLevelsAndTheTrophies) {
    const DateTime today(2026, 3, 18);
    Init(today, today);
    Step();
    // Drops what Init reported, so the final check sees the two tab switches alone.
    analytics->sent.clear();
    window->Tabs()->TrophiesButton()->OnClick().Invoke();
    EXPECT_FALSE(Shown(window->CalendarView()));
    EXPECT_FALSE(Shown(window->TrophiesBar()));
    EXPECT_FALSE(Shown(window->StartButton()));
    EXPECT_TRUE(Shown(window->TrophiesScroll()));
    window->Tabs()->LevelsButton()->OnClick().Invoke();
    EXPECT_TRUE(Shown(window->CalendarView()));
    EXPECT_TRUE(Shown(window->TrophiesBar()));
    EXPECT_FALSE(Shown(window->TrophiesScroll()));
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"daily_trophies_show", "daily_calendar_show"}));
}

// Over more than eight months the list keeps eight rows; a claim from a row marks it claimed for good, and a
// row bound to another month relays only that month's taps.
TEST_F(DailyWindowTest, TheTrophiesScrollRecyclesEightRowsWithoutStaleListeners) {
    // The clock is set to the same day as the dates passed to Init, so the list's newest month
    // agrees with the calendar's.
    std::static_pointer_cast<engine::ManualWallClock>(app->WallClockPtr())
        ->Set(std::chrono::sys_days{std::chrono::year{2024} / 6 / 15} + std::chrono::hours(12));
    // Three days make 12 levels in June 2024 and in June 2023: the first trophy is reached in
    // both, the second in neither.
    for (int d = 1; d <= 3; ++d) {
        pb::AddCompletedDate(daily, DateTime(2024, 6, d));
        pb::AddCompletedDate(daily, DateTime(2023, 6, d));
    }
    const DateTime today(2024, 6, 15);
    Init(today, today);
    window->Tabs()->TrophiesButton()->OnClick().Invoke();
    Widgets::TrophiesScroll& scroll = *window->TrophiesScroll();
    StepUntil([&] { return scroll.Inited(); });
    Steps(20);
    EXPECT_EQ(scroll.PoolImageViews().size(), 8u);
    ASSERT_EQ(window->TrophiesViewsInfo()->size(), 18u);

    Widgets::TrophiesScrollElement* row = scroll.GetView(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Title()->GetText(), "June");
    Widgets::TrophyItemView* first = row->_trophyItems[0].Get();
    EXPECT_TRUE(first->TrophyButton()->IsInteractable());
    EXPECT_FALSE(row->_trophyItems[1]->TrophyButton()->IsInteractable());
    std::vector<DateTime> dates;
    window->OnTrophyClicked().Add([&](std::int32_t, DateTime date) { dates.push_back(date); });
    first->TrophyButton()->OnClick().Invoke();
    EXPECT_EQ(trophies.back(), 0);
    EXPECT_EQ(dates, std::vector<DateTime>{today});
    // The tap marks the claim in the row and in the shared view data. The listeners here do not
    // write it into the progress data, so it is the view data that must keep the claim when the
    // row is bound again.
    EXPECT_FALSE(first->BadgeShown());
    EXPECT_EQ(first->TrophyImage()->GetSprite(), window->TrophiesBar()->ActiveIcon());
    EXPECT_FALSE((*window->TrophiesViewsInfo())[0].ItemsData[0].NeedToShowBadge);

    // The same row bound to another month: its taps report that month only.
    row->OnSetView(12);
    EXPECT_EQ(row->Title()->GetText(), "June");
    dates.clear();
    // Index 12 is June 2023, so the title is the same and the date tells the two apart. Had the
    // listener for June 2024 stayed on the button, the tap would have reported two dates.
    row->_trophyItems[0]->TrophyButton()->OnClick().Invoke();
    EXPECT_EQ(dates, std::vector<DateTime>{DateTime(2023, 6, 15)});
    // Back to the current month, the claim stands.
    row->OnSetView(0);
    EXPECT_FALSE(row->_trophyItems[0]->BadgeShown());
}

TEST_F(DailyWindowTest, TheTrophyRowsTakeTheirHeightFromTheRowTemplate) {
    auto& object = engine::ui::CreateUiObject("Row").GetGameObject();
    auto& row = object.AddComponent<Widgets::TrophiesScrollElement>();
    auto& layout = object.AddComponent<engine::ui::LayoutElement>();
    row._layoutElement = &layout;
    layout.SetPreferredHeight(200);
    // The ratio is height over cell width. One cell: 900 - 2 * 30 = 840. With three cells the two
    // gaps of 33 go off as well: (840 - 66) / 3 = 258.
    EXPECT_FLOAT_EQ(Widgets::TrophiesScroll::CellAspectRatio(900, 1, 30, 33, row), 200.0f / 840);
    EXPECT_FLOAT_EQ(Widgets::TrophiesScroll::CellAspectRatio(900, 3, 30, 33, row), 200.0f / 258);
    // No cells on a line gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Widgets::TrophiesScroll::CellAspectRatio(900, 0, 30, 33, row), 0);
    layout.SetPreferredHeight(0);
    EXPECT_FLOAT_EQ(Widgets::TrophiesScroll::CellAspectRatio(900, 1, 30, 33, row), 0)
        << "no height: no ratio";
}

}  // namespace
}  // namespace Client::Windows
