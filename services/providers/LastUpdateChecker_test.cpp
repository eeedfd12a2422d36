/*
 * Runs the checker against the fixture's content server and awaits each answer to its end, so the
 * checks see finished dates and not tasks. Theme and Daily wrap the two public requests over one
 * shared checker, with no request control. The cases pin down three answers: a real stamp, the
 * epoch and the minimum date. The last test needs no server, since it only builds paths.
 */
#include "services/providers/LastUpdateChecker.h"

#include <gtest/gtest.h>

#include "data/crypto/AESHelper.h"
#include "services/providers/testing/ContentServerFixture.h"

namespace Client::DataManger::AppDataProvider {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::net::testing::TestReply;

class LastUpdateCheckerTest : public testing::ContentServerFixture {
  protected:
    DateTime Theme(const std::string& path) {
        auto task = checker.GetThemeLastUpdate(path, nullptr);
        return Await(task);
    }
    DateTime Daily(const std::string& path) {
        auto task = checker.GetDailyLastUpdate(path, nullptr);
        return Await(task);
    }

    // Declared before the checker, because members are initialised in declaration order and the
    // checker takes this pointer.
    std::shared_ptr<JsonDataProvider> json = std::make_shared<JsonDataProvider>(headers);
    LastUpdateChecker checker{json};
};

TEST_F(LastUpdateCheckerTest, StampsAreUtcDates) {
    // 3,600,000 ms is one hour past the epoch; 1,709,251,200,000 ms is 19,783 whole days, which
    // ends at midnight on 1 March 2024.
    Serve("db/hour", "3600000");
    Serve("db/day", "1709251200000");
    EXPECT_EQ(Theme("db/hour"), DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Utc));
    const DateTime day = Daily("db/day");
    EXPECT_EQ(day, DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
}

TEST_F(LastUpdateCheckerTest, NoDocumentGivesTheEpochAndAnyFailureTheMinimumDate) {
    Serve("db/text", R"("yesterday")");
    Serve("db/object", R"({"lastupdate": 5})");
    // The largest 64-bit integer still parses as a number, so this reaches the date range check
    // and not the parser's refusal.
    Serve("db/beyond-dates", "9223372036854775807");
    ServeRaw("db/damaged", TestReply().Body("U2FsdGVkX18xMjM0"));  // "Salted__1234": too short
    for (const char* path : {"db/text", "db/object", "db/beyond-dates", "db/damaged"}) {
        EXPECT_EQ(Theme(path), DateTime::MinValue) << path;
        EXPECT_EQ(Daily(path), DateTime::MinValue) << path;
    }
    EXPECT_EQ(Theme("db/missing"), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));

    // Unreachable hosts count as no document, not as a failure, hence the epoch again.
    UseHosts({DeadHost(), DeadHost()});
    EXPECT_EQ(Theme("db/hour"), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(LastUpdateCheckerTest, StampPaths) {
    EXPECT_EQ(checker.GetThemeLastUpdatePath("g", 5021), "db/themegroup/g/5021/lastupdate");
    // The 15:30 time of day drops out of the path.
    EXPECT_EQ(checker.GetDailyLastUpdatePath("s", DateTime(2024, 3, 1, 15, 30, 0)),
              "db/dailygroup/s/2024-03-01/lastupdate");
    // A group key is one segment, whatever it holds.
    EXPECT_EQ(checker.GetThemeLastUpdatePath("../a b", 1), "db/themegroup/..%2Fa%20b/1/lastupdate");
    EXPECT_EQ(checker.GetDailyLastUpdatePath("..", DateTime(2024, 1, 2, 0, 0, 0)),
              "db/dailygroup/%2E%2E/2024-01-02/lastupdate");
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
