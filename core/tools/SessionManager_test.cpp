/*
 * Drives the session manager through its static interface while the tests move the time by hand.
 * Restart stands for a new launch that keeps the preferences, and HideFor for leaving the
 * application and coming back. Many accessors make the manager on first use and thereby start a
 * session, so the order of calls within a test matters: handlers, stored values and clock changes
 * meant for that first session come before the first such call.
 */
#include "core/tools/SessionManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/RestartFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using engine::DateTime;

// Gives fixed answers to the two questions OnApplicationPause asks about advertisements, so each
// can be set on its own.
class FakeAdsState final : public IAdsSessionState {
  public:
    FakeAdsState(bool initialized, bool hiding) : initialized(initialized), hiding(hiding) {}
    bool IsInternalInitialized() const override { return initialized; }
    bool IsHideApplicationByAds() const override { return hiding; }
    bool initialized;
    bool hiding;
};

class SessionManagerTest : public engine::testing::RestartFixture {
  protected:
    // After a frame (components hear of pauses from their first frame on), hides the application for that
    // many seconds of wall time and brings it back. Gives the time it was hidden at.
    DateTime HideFor(double seconds) {
        Step();
        app->SetPaused(true);
        // Read before any time passes, so it equals the hide time the manager has just recorded.
        const DateTime hiddenAt = DateTime::Now();
        app->PassRealTime(seconds);
        app->SetPaused(false);
        return hiddenAt;
    }
};

TEST_F(SessionManagerTest, TheFirstUseOnAFreshInstallStartsTheFirstSession) {
    int started = 0;
    // Added before anything makes the manager; a later handler would miss the first session's
    // event.
    SessionManager::OnNewSession().Add([&started] { ++started; });
    EXPECT_EQ(app->Scenes().FindObjectOfType<SessionManager>(), nullptr) << "the event does not make it";

    // This is the first call that goes through CheckInstance, so it makes the manager and starts
    // the session that the checks below look at.
    EXPECT_TRUE(SessionManager::SessionStarted());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(SessionManager::SessionNumber(), 1);
    EXPECT_TRUE(SessionManager::IsThisFirstSession());
    EXPECT_TRUE(SessionManager::IsThisFirstSessionToday());
    EXPECT_EQ(SessionManager::PrevStartDateTime().Value(), DateTime::MinValue);
    EXPECT_EQ(SessionManager::ThisSessionStartTime().Value(), DateTime::Now());
    // Nothing has been hidden yet; Initialize sets the hide time to the moment the manager was
    // made.
    EXPECT_EQ(SessionManager::HideTime(), DateTime::Now());
    EXPECT_EQ(SessionManager::SessionID().substr(0, 4), "0001");
    EXPECT_FALSE(SessionManager::StartSessionFromNotification());

    const engine::PrefsStore flushed = SavedPrefs();
    EXPECT_EQ(flushed.GetInt(SessionManager::SESSION_ID_KEY), 1);
    // StartSession sets the dates after the counter has been saved, so their keys are checked
    // separately.
    EXPECT_TRUE(flushed.HasKey("start_session_date"));
    EXPECT_TRUE(flushed.HasKey("prev_session_date"));
}

TEST_F(SessionManagerTest, ALaunchCountsOnAndKnowsWhetherItIsTheDaysFirst) {
    // Starts session 1, so the launches in the loop count from 2.
    SessionManager::CheckInstance();
    const DateTime firstStart = DateTime::Now();

    struct Case {
        const char* when;
        std::chrono::hours later;
        bool firstToday;
    };
    // The first run started at 10:00 on 2026-01-01.
    const Case cases[] = {
        {"the same day", std::chrono::hours(3), false},  // 13:00
        {"the next day", std::chrono::hours(12), true},  // 01:00 the next day
        {"later that day", std::chrono::hours(1), false},
    };
    int number = 1;
    DateTime previousStart = firstStart;
    for (const Case& c : cases) {
        Restart();
        // The clock moves before the first use of the new run, so the session starts at the later
        // time. The steps add up: 10:00, 13:00, 01:00, 02:00.
        clock->Advance(c.later);
        // Reading the number makes the manager of this run and so starts its session. The expected
        // values are 2, 3 and 4.
        EXPECT_EQ(SessionManager::SessionNumber(), ++number) << c.when;
        EXPECT_FALSE(SessionManager::IsThisFirstSession()) << c.when;
        EXPECT_EQ(SessionManager::IsThisFirstSessionToday(), c.firstToday) << c.when;
        // The previous start comes from the last run, so it must have survived the restart in the
        // preferences.
        EXPECT_EQ(SessionManager::PrevStartDateTime().Value(), previousStart) << c.when;
        EXPECT_EQ(SessionManager::ThisSessionStartTime().Value(), DateTime::Now()) << c.when;
        previousStart = DateTime::Now();
    }
}

// Stored values that do not read never stop the game: a start date that is no date reads as none, and a
// session count at its largest value stays there.
TEST_F(SessionManagerTest, BadStoredValuesStartASessionAllTheSame) {
    // Both values are stored before the first use, because StartSession reads them while the
    // manager is being made.
    engine::PlayerPrefs::SetString(SessionManager::THIS_SESSION_START_KEY, "yesterday");
    engine::PlayerPrefs::SetInt(SessionManager::SESSION_ID_KEY, std::numeric_limits<int>::max());
    // The capture has to exist before the manager is made, or the error about the unreadable date
    // would be missed.
    engine::ScopedLogCapture log;

    EXPECT_TRUE(SessionManager::SessionStarted());
    EXPECT_EQ(SessionManager::SessionNumber(), std::numeric_limits<int>::max());
    // The unreadable start date counts as the minimum date, and StartSession hands that on as the
    // previous start.
    EXPECT_EQ(SessionManager::PrevStartDateTime().Value(), DateTime::MinValue);
    EXPECT_EQ(SessionManager::ThisSessionStartTime().Value(), DateTime::Now());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, SessionManager::THIS_SESSION_START_KEY));
    // The largest int is 0x7fffffff, whose low 16 bits are ffff.
    EXPECT_EQ(SessionManager::SessionID().substr(0, 4), "ffff");
}

TEST_F(SessionManagerTest, AReturnStartsASessionOnlyAfterMoreThanTheTimeout) {
    struct Case {
        int customTimeout;  // 0: none set
        double hidden;
        bool renewed;
    };
    // The pairs 60 and 61, and 1800 and 1801, sit on both sides of the limit: a stay equal to the
    // timeout does not renew the session.
    const Case cases[] = {
        {0, 1, false},       {0, 60, false},     {0, 61, true},  {1800, 61, false},
        {1800, 1800, false}, {1800, 1801, true}, {-5, 61, true},  // ignored: the timeout stays 60
    };
    for (const Case& c : cases) {
        // The timeout belongs to the component, so a restart brings back the default of 60 for the
        // next case.
        Restart();
        if (c.customTimeout != 0)
            SessionManager::SetCustomNewSessionTimeout(c.customTimeout);
        const int number = SessionManager::SessionNumber();
        const std::string id = SessionManager::SessionID();
        int started = 0;
        // Added after the launch's own session has started, so it counts only a session started by
        // the return.
        SessionManager::OnNewSession().Add([&started] { ++started; });
        const std::string label = std::to_string(c.customTimeout) + "/" + std::to_string(c.hidden);

        HideFor(c.hidden);

        EXPECT_EQ(started, c.renewed ? 1 : 0) << label;
        EXPECT_EQ(SessionManager::SessionNumber(), number + (c.renewed ? 1 : 0)) << label;
        EXPECT_EQ(SessionManager::SessionID() != id, c.renewed) << label;
        // Without an advertisement, a return sets the hide time to the present whether or not a
        // session was started.
        EXPECT_EQ(SessionManager::HideTime(), DateTime::Now()) << label;
    }
}

TEST_F(SessionManagerTest, ATimeoutOfZeroIsIgnored) {
    // This call also makes the manager, which starts session 1; 61 seconds then exceed the
    // unchanged 60 and start session 2.
    SessionManager::SetCustomNewSessionTimeout(0);
    HideFor(61);
    EXPECT_EQ(SessionManager::SessionNumber(), 2);
}

TEST_F(SessionManagerTest, ReturningFromAnAdvertisementStartsNoSession) {
    struct Case {
        bool initialized;
        bool hiding;
        bool renewed;
    };
    // Only a controller that is initialized and also reports hiding holds back the new session;
    // either one alone does not.
    const Case cases[] = {{true, true, false}, {false, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        Restart();
        engine::di::ContainerBuilder builder;
        builder.RegisterInstance(std::make_shared<FakeAdsState>(c.initialized, c.hiding))
            .As<IAdsSessionState>();
        const auto container = builder.Build();
        // Reading the number makes the manager, which the next line needs to find and dereference.
        const int number = SessionManager::SessionNumber();
        container->Inject(*app->Scenes().FindObjectOfType<SessionManager>());

        // An hour is far beyond the default timeout, so only the ads state can prevent a new
        // session.
        const DateTime hiddenAt = HideFor(3600);

        EXPECT_EQ(SessionManager::SessionNumber(), number + (c.renewed ? 1 : 0)) << c.initialized << c.hiding;
        // The advertisement case returns early and keeps the time of hiding; the others move it to
        // the time of return.
        EXPECT_EQ(SessionManager::HideTime(), c.renewed ? DateTime::Now() : hiddenAt)
            << c.initialized << c.hiding;
    }
}

TEST_F(SessionManagerTest, TheIdentifierCarriesTheSessionNumberInItsBytesTwoAndThree) {
    // The fixed 4 is the version digit, and [89ab] are the four digits whose top two bits are 10.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    struct Case {
        int index;
        const char* prefix;
    };
    // Only the low 16 bits show: 65535 is the last distinct prefix, and 65537 wraps round to the
    // same one as 1.
    const Case cases[] = {{0, "0000"}, {1, "0001"}, {258, "0102"}, {65535, "ffff"}, {65537, "0001"}};
    for (const Case& c : cases) {
        const std::string id = SessionManager::GenerateSessionID(c.index);
        EXPECT_TRUE(std::regex_match(id, guid)) << id;
        EXPECT_EQ(id.substr(0, 4), c.prefix) << c.index;
    }
    // Both calls share the prefix "0007", so it is cut off and the random remainder must differ.
    EXPECT_NE(SessionManager::GenerateSessionID(7).substr(4), SessionManager::GenerateSessionID(7).substr(4));
}

TEST_F(SessionManagerTest, TheStoredDatesAndHideTimeDoNotMakeTheManager) {
    EXPECT_THROW(SessionManager::HideTime(), engine::InvalidOperationError);
    EXPECT_EQ(SessionManager::ThisSessionStartTime().Value(), DateTime::MinValue);
    EXPECT_EQ(app->Scenes().FindObjectOfType<SessionManager>(), nullptr);
    // StartSession writes the counter, so a missing key shows that no session was started by the
    // reads above.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SessionManager::SESSION_ID_KEY));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
