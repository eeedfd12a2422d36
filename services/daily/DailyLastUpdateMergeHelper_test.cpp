/*
 * Tests the daily merge helper against a content server that the fixture plays, from the stamp
 * request to the events. Handlers added in the fixture's constructor record what each event
 * carried, and the tests compare those records with the requests the server received. Checks still
 * in flight are driven by stepping, so overlap, failure and cancellation can each be set up at a
 * chosen moment.
 */
#include "services/daily/DailyLastUpdateMergeHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/crypto/AESHelper.h"
#include "engine/time/TimestampConversion.h"
#include "services/daily/testing/DailyDocuments.h"
#include "services/providers/testing/ContentServerFixture.h"

namespace Client::Scripts::DataManger {
namespace {

namespace pb = com::orvanta::quintavo;
using Client::DataManger::AppDataProvider::LevelsDataProvider;
using engine::DateTime;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Localizations::SystemLanguageOrvanta;
using testing::Daily;
using testing::DailyDocument;
using testing::DailyPath;
using testing::DailyStampPath;

// The puzzle day used for both the server paths and the date passed to each check.
const DateTime kDay(2026, 3, 5);

class DailyLastUpdateMergeHelperTest
    : public Client::DataManger::AppDataProvider::testing::ContentServerFixture {
  protected:
    // UpdateParams comes first because the helper builds its request paths from the group given
    // here.
    DailyLastUpdateMergeHelperTest() {
        helper.UpdateParams(SystemLanguageOrvanta::English, "d");
        helper.OnUpdateItem().Add([this](const pb::DailyData& daily, DateTime date) {
            updated.push_back(daily);
            updateDates.push_back(date);
        });
        helper.OnSolutionWasChangedInCurrentLevel().Add(
            [this](const pb::DailyData&, DateTime date) { solutionDates.push_back(date); });
        helper.OnQuestionWasChangedInCurrentLevel().Add(
            [this](const pb::DailyData&, DateTime date) { questionDates.push_back(date); });
    }

    // The stamp is served as encrypted decimal text in milliseconds. A delay keeps the first step
    // pending long enough for a test to act in between.
    void ServeStamp(std::int64_t ms, std::chrono::milliseconds delay = {}) {
        ServeRaw(DailyStampPath(kDay),
                 TestReply().Body(AESHelper::EncryptTheme(std::to_string(ms))).Delay(delay));
    }
    bool Check(const pb::DailyData& cached) {
        engine::Task<bool> check = helper.CheckLastUpdate(cached, kDay);
        return Await(check);
    }

    std::shared_ptr<LevelsDataProvider> levels = std::make_shared<LevelsDataProvider>(
        std::make_shared<Client::DataManger::AppDataProvider::testing::FixedGroupKeys>(), headers);
    // Declared after levels, which it is built from; members are initialised in order of
    // declaration.
    DailyLastUpdateMergeHelper helper{levels};
    std::vector<pb::DailyData> updated;
    std::vector<DateTime> updateDates;
    std::vector<DateTime> solutionDates;
    std::vector<DateTime> questionDates;
};

// The cached copy is stamped 5000 in each case, so 5000 and 4000 end at the stamp, while 5001 is
// enough to fetch the document.
TEST_F(DailyLastUpdateMergeHelperTest, OnlyAStrictlyLaterStampFetchesThePuzzleAndOnlyANewerCopyCounts) {
    struct Case {
        const char* name;
        std::int64_t serverStampMs;
        std::int64_t fetchedCopyMs;
        bool fetched;
        bool newer;
    };
    // The last case tells the two comparisons apart: stamp 9000 causes a fetch, but the copy's own
    // 5000 is not later than the cached 5000, so no event follows.
    const Case cases[] = {
        {"an equal stamp", 5000, 9000, false, false},
        {"an earlier stamp", 4000, 9000, false, false},
        {"a later stamp and a newer copy", 5001, 9000, true, true},
        {"a later stamp but a copy no newer than the cached one", 9000, 5000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request record carries over between cases, so the growth is compared and not the
        // total.
        const size_t fetchesBefore = RequestsFor(DailyPath(kDay)).size();
        updated.clear();
        ServeStamp(c.serverStampMs);
        Serve(DailyPath(kDay), DailyDocument(Daily(kDay, 4, c.fetchedCopyMs)));

        EXPECT_EQ(Check(Daily(kDay, 4, 5000)), c.newer);
        EXPECT_EQ(RequestsFor(DailyPath(kDay)).size() - fetchesBefore, c.fetched ? 1u : 0u);
        ASSERT_EQ(updated.size(), c.newer ? 1u : 0u);
        if (c.newer) {
            // The key comes back as midnight UTC, while the event's date below is the one the
            // check was given.
            EXPECT_EQ(engine::FromTimestamp(updated[0].key()),
                      DateTime(2026, 3, 5, 0, 0, 0, engine::DateTimeKind::Utc));
            EXPECT_EQ(updateDates[0], kDay);
        }
    }
}

TEST_F(DailyLastUpdateMergeHelperTest, ASecondCheckInFlightAnswersFalseAndTheFirstGoesOn) {
    // The 200 ms delay holds the first check at its stamp step while the second one is started.
    ServeStamp(9000, std::chrono::milliseconds(200));
    Serve(DailyPath(kDay), DailyDocument(Daily(kDay, 4, 9000)));

    engine::Task<bool> first = helper.CheckLastUpdate(Daily(kDay, 4, 5000), kDay);
    EXPECT_TRUE(helper.IsChecking(Daily(kDay)));
    engine::Task<bool> second = helper.CheckLastUpdate(Daily(kDay, 4, 5000), kDay);
    // The second check is already complete without any stepping, which shows that it stopped at
    // the registry test and sent nothing.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());

    EXPECT_TRUE(Await(first));
    EXPECT_EQ(updated.size(), 1u);
    // One stamp request for two checks confirms that the second sent none.
    EXPECT_EQ(RequestsFor(DailyStampPath(kDay)).size(), 1u);
    // Once the first check ends, the key is free again.
    EXPECT_FALSE(helper.IsChecking(Daily(kDay)));
}

// A failing step reaches the caller and leaves the registry, so the next check of the puzzle runs.
TEST_F(DailyLastUpdateMergeHelperTest, AFailingStepFailsTheCheckAndALaterCheckRunsAgain) {
    ServeStamp(9000);
    // The stamp step succeeds and the document step fails on this body, so the failure comes from
    // the second request.
    ServeRaw(DailyPath(kDay), TestReply().Body("aGVsbG8gd29ybGQ="));

    engine::Task<bool> failing = helper.CheckLastUpdate(Daily(kDay, 4, 5000), kDay);
    // Steps until the task is done, so that GetResult inside EXPECT_THROW is what brings the
    // exception out.
    StepUntil([&] { return failing.IsCompleted(); });
    EXPECT_THROW(failing.GetResult(), std::exception);
    EXPECT_TRUE(updated.empty());
    EXPECT_FALSE(helper.IsChecking(Daily(kDay)));

    // Replaces the bad body; the later stamp served above still stands, so the repeated check gets
    // through both steps.
    Serve(DailyPath(kDay), DailyDocument(Daily(kDay, 4, 9000)));
    EXPECT_TRUE(Check(Daily(kDay, 4, 5000)));
    EXPECT_EQ(updated.size(), 1u);
}

TEST_F(DailyLastUpdateMergeHelperTest, ACancelledCheckAnswersFalseWithoutAnEvent) {
    ServeStamp(9000, std::chrono::milliseconds(300));
    Serve(DailyPath(kDay), DailyDocument(Daily(kDay, 4, 9000)));

    engine::Task<bool> check = helper.CheckLastUpdate(Daily(kDay, 4, 5000), kDay);
    // One step is taken before cancelling, while the 300 ms delay keeps the stamp reply
    // outstanding.
    Step();
    helper.CancelLoading();
    EXPECT_FALSE(Await(check));
    EXPECT_TRUE(updated.empty());
    // Cancelling during the stamp step means the document is not even requested.
    EXPECT_TRUE(RequestsFor(DailyPath(kDay)).empty());
}

// The in-level events carry the date the check ran for; the current level is 1 of four.
TEST_F(DailyLastUpdateMergeHelperTest, InLevelEventsCarryTheCheckedDate) {
    const pb::DailyData cached = Daily(kDay);
    struct Case {
        const char* name;
        void (*change)(pb::DailyData&);
        int currentLevel;
        size_t solutionEvents;
        size_t questionEvents;
    };
    // The first case changes both the solution and a question of level 1 and expects the solution
    // event alone. Index 4 of four levels, as for a finished day, matches no level and raises
    // nothing.
    const Case cases[] = {
        {"the solution and a question",
         [](pb::DailyData& d) {
             d.mutable_levels(1)->set_solution("NEW");
             d.mutable_levels(1)->mutable_words(0)->set_question("q");
         },
         1, 1, 0},
        {"a question", [](pb::DailyData& d) { d.mutable_levels(1)->mutable_words(1)->set_question("q"); }, 1, 0,
         1},
        {"another level", [](pb::DailyData& d) { d.mutable_levels(3)->set_solution("NEW"); }, 1, 0, 0},
        {"an index past the levels", [](pb::DailyData& d) { d.mutable_levels(3)->set_solution("NEW"); }, 4, 0,
         0},
    };
    // Differs from the puzzle's own day, so the events can have got this date only from the
    // argument.
    const DateTime checked(2026, 3, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solutionDates.clear();
        questionDates.clear();
        pb::DailyData newer = cached;
        c.change(newer);
        helper.CheckInProcessLevelChanges(cached, newer, checked, c.currentLevel);
        // Compares count and value at once: one expected event means a vector holding the checked
        // date once, none means an empty vector.
        EXPECT_EQ(solutionDates, std::vector<DateTime>(c.solutionEvents, checked));
        EXPECT_EQ(questionDates, std::vector<DateTime>(c.questionEvents, checked));
    }
}

}  // namespace
}  // namespace Client::Scripts::DataManger
