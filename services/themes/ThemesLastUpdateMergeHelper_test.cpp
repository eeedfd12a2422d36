/*
 * Tests the update check against a scripted content server, and the in-level comparison on themes
 * built in memory. The fixture serves an encrypted stamp and a theme document at two fixed paths,
 * records the themes and events the helper raises, and the tests compare these with the number of
 * requests that reached each path. Delayed stamps hold a check in flight, so that a second check
 * or a cancellation can meet it halfway.
 */
#include "services/themes/ThemesLastUpdateMergeHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/crypto/AESHelper.h"
#include "services/providers/testing/ContentServerFixture.h"
#include "services/themes/testing/ThemeDocuments.h"

namespace Client::Scripts::DataManger {
namespace {

namespace pb = com::orvanta::quintavo;
using Client::DataManger::AppDataProvider::LevelsDataProvider;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Localizations::SystemLanguageOrvanta;
using testing::Theme;
using testing::ThemeDocument;

// Both paths carry group "g" and theme key 7, so they match just the checks made with the group
// set in the constructor and a theme of key 7.
constexpr const char* kStampPath = "db/themegroup/g/7/lastupdate";
constexpr const char* kThemePath = "db/themegroup-id/g/7";

class ThemesLastUpdateMergeHelperTest
    : public Client::DataManger::AppDataProvider::testing::ContentServerFixture {
  protected:
    ThemesLastUpdateMergeHelperTest() {
        // The group has to be set before a check runs, because CheckLastUpdate builds its request
        // paths from it.
        helper.UpdateParams(SystemLanguageOrvanta::English, "g");
        // Keeps a copy, since the handler receives a reference; the two handlers below need just
        // the count.
        helper.OnUpdateItem().Add([this](const pb::ThemeData& theme) { updated.push_back(theme); });
        helper.OnSolutionWasChangedInCurrentLevel().Add([this](const pb::ThemeData&) { ++solutionEvents; });
        helper.OnQuestionWasChangedInCurrentLevel().Add([this](const pb::ThemeData&) { ++questionEvents; });
    }

    // The stamp travels as encrypted decimal text, not as a document. A delay leaves the check
    // suspended in its first step for that long.
    void ServeStamp(std::int64_t ms, std::chrono::milliseconds delay = {}) {
        ServeRaw(kStampPath, TestReply().Body(AESHelper::EncryptTheme(std::to_string(ms))).Delay(delay));
    }
    bool Check(const pb::ThemeData& cached) {
        engine::Task<bool> check = helper.CheckThemeLastUpdate(cached);
        return Await(check);
    }

    // Declared ahead of helper, because members are built in declaration order and helper takes
    // this pointer in its initializer.
    std::shared_ptr<LevelsDataProvider> levels = std::make_shared<LevelsDataProvider>(
        std::make_shared<Client::DataManger::AppDataProvider::testing::FixedGroupKeys>(), headers);
    ThemesLastUpdateMergeHelper helper{levels};
    std::vector<pb::ThemeData> updated;
    int solutionEvents = 0;
    int questionEvents = 0;
};

TEST_F(ThemesLastUpdateMergeHelperTest, OnlyAStrictlyLaterStampFetchesTheThemeAndOnlyANewerCopyCounts) {
    struct Case {
        const char* name;
        std::int64_t serverStampMs;
        std::int64_t fetchedCopyMs;
        bool fetched;
        bool newer;
    };
    // The cached copy is stamped 5000 in each row. The first two rows serve a copy of 9000 that
    // would count as newer, which shows that the stamp alone prevents the fetch; the last passes
    // the stamp step with 9000 and fails on the copy's 5000.
    const Case cases[] = {
        {"an equal stamp", 5000, 9000, false, false},
        {"an earlier stamp", 4000, 9000, false, false},
        {"a later stamp and a newer copy", 5001, 9000, true, true},
        {"a later stamp but a copy no newer than the cached one", 9000, 5000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests pile up over the rows, so each row measures the growth from its own starting
        // counts.
        const size_t stampsBefore = RequestsFor(kStampPath).size();
        const size_t fetchesBefore = RequestsFor(kThemePath).size();
        updated.clear();
        ServeStamp(c.serverStampMs);
        Serve(kThemePath, ThemeDocument(Theme(7, 3, c.fetchedCopyMs)));

        EXPECT_EQ(Check(Theme(7, 3, 5000)), c.newer);
        EXPECT_EQ(RequestsFor(kStampPath).size() - stampsBefore, 1u);
        EXPECT_EQ(RequestsFor(kThemePath).size() - fetchesBefore, c.fetched ? 1u : 0u);
        // An assertion that ends the test, because updated[0] is read next.
        ASSERT_EQ(updated.size(), c.newer ? 1u : 0u);
        if (c.newer) {
            EXPECT_EQ(updated[0].key(), 7);
            EXPECT_EQ(updated[0].groupkey(), "g");
            // A stamp counts milliseconds from 1970 in UTC, so 9000 is nine seconds past midnight.
            EXPECT_EQ(ThemesLastUpdateMergeHelper::LastUpdateOf(updated[0]),
                      engine::DateTime(1970, 1, 1, 0, 0, 9, engine::DateTimeKind::Utc));
        }
    }
}

TEST_F(ThemesLastUpdateMergeHelperTest, ASecondCheckOfAThemeInFlightAnswersFalseAndTheFirstGoesOn) {
    // The delay keeps the first check waiting for its stamp while the second one starts.
    ServeStamp(9000, std::chrono::milliseconds(200));
    Serve(kThemePath, ThemeDocument(Theme(7, 3, 9000)));

    engine::Task<bool> first = helper.CheckThemeLastUpdate(Theme(7, 3, 5000));
    engine::Task<bool> second = helper.CheckThemeLastUpdate(Theme(7, 3, 5000));
    // Already complete without a step of the loop: the second call finds key 7 registered and
    // returns before it awaits anything.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());

    EXPECT_TRUE(Await(first));
    EXPECT_EQ(updated.size(), 1u);
    EXPECT_EQ(RequestsFor(kStampPath).size(), 1u);
    // The cached stamp now equals the server's 9000, so this check asks for the stamp again but
    // does not go on to the theme.
    EXPECT_FALSE(Check(Theme(7, 3, 9000))) << "the copy it took is not newer than the server's";
    EXPECT_EQ(RequestsFor(kStampPath).size(), 2u) << "the finished check no longer blocks the theme";
}

TEST_F(ThemesLastUpdateMergeHelperTest, ACancelledCheckAnswersFalseWithoutAnEvent) {
    ServeStamp(9000, std::chrono::milliseconds(300));
    Serve(kThemePath, ThemeDocument(Theme(7, 3, 9000)));

    engine::Task<bool> check = helper.CheckThemeLastUpdate(Theme(7, 3, 5000));
    // Lets the check get under way, while the 300 ms delay still holds back the stamp.
    Step();
    helper.CancelLoading();
    EXPECT_FALSE(Await(check));
    EXPECT_TRUE(updated.empty());
    // The cancelled stamp step ends the check, so the second step never starts although the stamp
    // served is later.
    EXPECT_TRUE(RequestsFor(kThemePath).empty());
}

TEST_F(ThemesLastUpdateMergeHelperTest, ADamagedThemeDocumentFailsTheCheckAndALaterCheckRunsAgain) {
    ServeStamp(9000);
    // Base64 of a block that is no encrypted document.
    ServeRaw(kThemePath, TestReply().Body("aGVsbG8gd29ybGQ="));

    engine::Task<bool> failing = helper.CheckThemeLastUpdate(Theme(7, 3, 5000));
    // Steps until the task ends instead of awaiting it, so that the error surfaces in GetResult
    // inside EXPECT_THROW.
    StepUntil([&] { return failing.IsCompleted(); });
    EXPECT_THROW(failing.GetResult(), std::exception);
    EXPECT_TRUE(updated.empty());

    Serve(kThemePath, ThemeDocument(Theme(7, 3, 9000)));
    EXPECT_TRUE(Check(Theme(7, 3, 5000)));
    // One request for each check: the damaged document was not asked for a second time within the
    // failing check.
    EXPECT_EQ(RequestsFor(kThemePath).size(), 2u);
    EXPECT_EQ(updated.size(), 1u);
}

// The changes of a newer copy, against the cached theme of three levels with the player on level 1.
TEST_F(ThemesLastUpdateMergeHelperTest, OnlyChangesOfTheCurrentLevelRaiseInLevelEvents) {
    using testing::Level;
    const pb::ThemeData cached = Theme(7, 3);
    struct Case {
        const char* name;
        std::function<void(pb::ThemeData&)> change;
        int currentLevel;
        int solutionEvents;
        int questionEvents;
    };
    // Levels count from zero, so level 1 is the middle one of three. Each changed question raises
    // its own event, but a changed solution raises one event and silences the questions of that
    // level. A different word count in an earlier level, or a different number of levels, silences
    // everything, while a different word count in a later level does not matter.
    const std::vector<Case> cases = {
        {"nothing changed", [](pb::ThemeData&) {}, 1, 0, 0},
        {"the solution", [](pb::ThemeData& t) { t.mutable_levels(1)->set_solution("NEW"); }, 1, 1, 0},
        {"one question", [](pb::ThemeData& t) { t.mutable_levels(1)->mutable_words(0)->set_question("q"); },
         1, 0, 1},
        {"two questions",
         [](pb::ThemeData& t) {
             t.mutable_levels(1)->mutable_words(0)->set_question("q");
             t.mutable_levels(1)->mutable_words(1)->set_question("r");
         },
         1, 0, 2},
        {"the solution and a question",
         [](pb::ThemeData& t) {
             t.mutable_levels(1)->set_solution("NEW");
             t.mutable_levels(1)->mutable_words(0)->set_question("q");
         },
         1, 1, 0},
        {"answers and the phrase only",
         [](pb::ThemeData& t) {
             t.mutable_levels(1)->mutable_words(0)->set_word("X");
             t.mutable_levels(1)->set_phrase("P");
         },
         1, 0, 0},
        {"another level only",
         [](pb::ThemeData& t) {
             t.mutable_levels(2)->set_solution("NEW");
             t.mutable_levels(0)->mutable_words(0)->set_question("q");
         },
         1, 0, 0},
        {"an earlier level's word count, with the current level changed too",
         [](pb::ThemeData& t) {
             t.mutable_levels(0)->add_words()->set_question("extra");
             t.mutable_levels(1)->set_solution("NEW");
         },
         1, 0, 0},
        {"a later level's word count, with the current level changed",
         [](pb::ThemeData& t) {
             t.mutable_levels(2)->add_words()->set_question("extra");
             t.mutable_levels(1)->set_solution("NEW");
         },
         1, 1, 0},
        {"the level count",
         [](pb::ThemeData& t) {
             t.mutable_levels(1)->set_solution("NEW");
             *t.add_levels() = Level(799, "MORE", {"a"});
         },
         1, 0, 0},
        {"an index beyond the levels", [](pb::ThemeData& t) { t.mutable_levels(2)->set_solution("NEW"); }, 3,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solutionEvents = questionEvents = 0;
        // A fresh copy for each row, so that changes don't add up from row to row.
        pb::ThemeData newer = cached;
        c.change(newer);
        helper.CheckInProcessThemeLevelChanges(cached, newer, c.currentLevel);
        EXPECT_EQ(solutionEvents, c.solutionEvents);
        EXPECT_EQ(questionEvents, c.questionEvents);
    }
}

}  // namespace
}  // namespace Client::Scripts::DataManger
