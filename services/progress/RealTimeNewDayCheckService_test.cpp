/*
 * Drives RealTimeNewDayCheckService through an App whose wall clock is set by hand, and records
 * the calls of two observers in a shared journal. Start sets the clock, attaches the observers and
 * then calls Init. The tests move time with frames, a pause or a direct clock change, then compare
 * the journal and the reference date.
 */
#include "services/progress/RealTimeNewDayCheckService.h"

#include <gtest/gtest.h>

#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallClock.h"
#include "services/progress/INewDayInRealTimeObserver.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using engine::DateTime;

// The device is three hours ahead of UTC; times below are its local wall-clock readings.
const engine::TimeSpan kOffset(3, 0, 0);

struct Observer final : INewDayInRealTimeObserver {
    Observer(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void HandleNewDayInRealTime() override { journal.push_back(name); }
    std::vector<std::string>& journal;
    std::string name;
};

// Made before the App, which takes the clock.
struct ManualClock {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
};

// ManualClock has to stay first: bases are constructed in the order listed, and AppFixture's
// initializer already reads the clock.
class RealTimeNewDayCheckServiceTest : protected ManualClock, public engine::testing::AppFixture {
  protected:
    RealTimeNewDayCheckServiceTest()
        : AppFixture({.wallClock = clock, .timeZone = engine::TimeZone::Fixed(kOffset)}) {}

    // Takes the offset off the local reading: 12:00 local becomes 09:00 UTC, and 00:00:01 on 11
    // March becomes 21:00:01 on 10 March.
    void SetLocalTime(DateTime local) {
        clock->Set((DateTime::SpecifyKind(local, engine::DateTimeKind::Utc) - kOffset).ToTimePoint());
    }
    void Start(DateTime local) {
        // The clock comes first because Init takes the day it finds as the reference.
        SetLocalTime(local);
        for (INewDayInRealTimeObserver* observer : {&progress, &themes})
            service.OnNewDayDetectedInRealTime().Add(observer,
                                                     &INewDayInRealTimeObserver::HandleNewDayInRealTime);
        service.Init();
    }
    // Four frames of a quarter second make one second.
    void Seconds(int seconds) { Steps(seconds * 4, 0.25f); }
    static DateTime StoredDate() {
        return Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions::GetDate(
            RealTimeNewDayCheckService::LAST_ACTIVE_DATE_KEY);
    }

    RealTimeNewDayCheckService service;
    std::vector<std::string> journal;
    Observer progress{journal, "progress"};
    Observer themes{journal, "themes"};
};

TEST_F(RealTimeNewDayCheckServiceTest, MidnightInTheForegroundIsReportedOnceToEachObserverInOrder) {
    Start(DateTime(2026, 3, 10, 23, 59, 58));
    EXPECT_EQ(StoredDate().Date(), DateTime(2026, 3, 10));
    // One second leads to 23:59:59, still the same day; two more lead to 00:00:01, by which time
    // both observers have been called once.
    Seconds(1);
    EXPECT_TRUE(journal.empty());
    Seconds(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"progress", "themes"}));
    EXPECT_EQ(service.LastActiveDate(), DateTime(2026, 3, 11));
    EXPECT_EQ(StoredDate().Date(), DateTime(2026, 3, 11));
    Seconds(5);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RealTimeNewDayCheckServiceTest, MidnightPassedWhilePausedIsNotReported) {
    Start(DateTime(2026, 3, 10, 23, 59, 50));
    Seconds(1);
    app->SetPaused(true);
    // From 23:59:51 this passes midnight to 00:01:51 with no tick heard, and the resume then takes
    // 11 March as the reference.
    app->PassRealTime(120);
    Seconds(3);  // frames that may still run while the application goes to the background
    app->SetPaused(false);
    Seconds(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(service.LastActiveDate(), DateTime(2026, 3, 11));

    service.Dispose();  // no more ticks, no more pause handling
    SetLocalTime(DateTime(2026, 3, 12, 8, 0, 0));
    Seconds(2);
    EXPECT_TRUE(journal.empty());
}

struct ClockCase {
    const char* name;
    std::vector<DateTime> moves;  // local readings the clock is set to, a few seconds apart
    size_t reports;
    DateTime reference;
};

class ClockMovesTest : public RealTimeNewDayCheckServiceTest,
                       public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockMovesTest, OnlyALaterDayThanTheReferenceIsReportedOnce) {
    Start(DateTime(2026, 3, 10, 12, 0, 0));
    for (DateTime move : GetParam().moves) {
        SetLocalTime(move);
        Seconds(3);
    }
    // Each report calls both observers, so the journal holds two entries for it.
    EXPECT_EQ(journal.size(), 2 * GetParam().reports);
    EXPECT_EQ(service.LastActiveDate(), GetParam().reference);
}

// A clock at 9 March is behind the reference of 10 March, so nothing is reported, nor on the
// return to the 10th. One second into the 11th is a later day and counts once. The jump to the
// 14th skips three dates and is still one report, as the reference moves straight to the 14th.
INSTANTIATE_TEST_SUITE_P(
    Moves, ClockMovesTest,
    ::testing::Values(ClockCase{"BackADay", {DateTime(2026, 3, 9, 12, 0, 0)}, 0, DateTime(2026, 3, 10)},
                      ClockCase{"BackThenToTheSameDay",
                                {DateTime(2026, 3, 9, 12, 0, 0), DateTime(2026, 3, 10, 23, 0, 0)},
                                0,
                                DateTime(2026, 3, 10)},
                      ClockCase{"BackThenALaterDay",
                                {DateTime(2026, 3, 9, 12, 0, 0), DateTime(2026, 3, 11, 0, 0, 1)},
                                1,
                                DateTime(2026, 3, 11)},
                      ClockCase{
                          "ForwardSeveralDays", {DateTime(2026, 3, 14, 9, 0, 0)}, 1, DateTime(2026, 3, 14)}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
