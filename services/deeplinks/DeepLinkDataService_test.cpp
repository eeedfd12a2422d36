/*
 * Checks which links raise the event, which placement gets the key, how query values are decoded
 * and which time texts give a day. The tests use only the service's public methods and read its
 * state through their answers. Each case builds a new service, because a kept signature or waiting
 * key would otherwise carry over and change the next result.
 */
#include "services/deeplinks/DeepLinkDataService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Client::Scripts::DataManger::Services {
namespace {

using Query = DeepLinkDataService::Query;

struct Received {
    DeepLinkDataService service;
    int raised = 0;
    Received() {
        // The handler captures this, so the object has to stay where it was built; a copy or move
        // would leave the counter's address stale.
        service.OnDeepLinkReceived().Add([this] { ++raised; });
    }
};

TEST(DeepLinkDataServiceTest, AcceptsEachNewLinkOnceAndIgnoresBlankKeys) {
    struct Link {
        std::string type;
        std::optional<Query> query;
        bool accepted;
    };
    struct Case {
        const char* name;
        std::vector<Link> links;
    };
    const Query quiz{{"key", "quiz_notification"}, {"notification_time", "2024-03-05 23:10:00Z"}};
    const std::vector<Case> cases = {
        {"no query", {{"notification", std::nullopt, false}}},
        {"no key", {{"notification", Query{{"notification_time", "2024-03-05 23:10:00Z"}}, false}}},
        {"a blank key", {{"notification", Query{{"key", " + "}}, false}}},
        {"the same link twice", {{"notification", quiz, true}, {"notification", quiz, false}}},
        {"the same key at another time",
         {{"notification", quiz, true},
          {"notification", Query{{"key", "quiz_notification"}, {"notification_time", "2024-03-06 08:00:00Z"}},
           true}}},
        {"the same key and time from another type", {{"notification", quiz, true}, {"push", quiz, true}}},
    };
    // The expected count grows along the sequence and is compared after each link, so a failure
    // shows up at the link that caused it. For the same link twice it goes 1, then stays 1.
    for (const Case& test : cases) {
        Received received;
        int expected = 0;
        for (const Link& link : test.links) {
            received.service.OnReceiveDynamicLinkHandle(link.type, link.query);
            expected += link.accepted ? 1 : 0;
            EXPECT_EQ(received.raised, expected) << test.name;
        }
    }
}

TEST(DeepLinkDataServiceTest, OnlyTheFirstAskerWhosePlacementTheKeyContainsGetsIt) {
    DeepLinkDataService service;
    service.OnReceiveDynamicLinkHandle("notification", Query{{"key", "x_promt_notification_2"}});
    // A refused request must leave the key waiting, or the matching request on the next line would
    // fail.
    EXPECT_FALSE(service.IsAnythingToShow("quiz_notification"));
    EXPECT_TRUE(service.IsAnythingToShow("promt_notification")) << "found anywhere in the key";
    EXPECT_FALSE(service.IsAnythingToShow("promt_notification")) << "consumed";
}

TEST(DeepLinkDataServiceTest, UnescapesTheQueryValues) {
    DeepLinkDataService service;
    // The plus becomes a space, %2B becomes a plus, and %zz stays as written because zz is not a
    // hex number, which gives "a b+c%zz".
    service.OnReceiveDynamicLinkHandle("notification", Query{{"key", "a+b%2Bc%zz"}});
    EXPECT_FALSE(service.IsAnythingToShow("a+b"));
    EXPECT_TRUE(service.IsAnythingToShow("a b+c%zz"));
}

// The second case writes a plus between day and time; unescaping makes it a space, so it parses
// like the first. A date alone does not fit the format and gives the smallest date, as empty text
// does.
TEST(DeepLinkDataServiceTest, TheNotificationDayComesFromTheUniversalSortableTimeOnly) {
    struct Case {
        const char* time;
        engine::DateTime day;
    };
    const std::vector<Case> cases = {
        {"2024-03-05 23:10:00Z", engine::DateTime(2024, 3, 5, engine::DateTimeKind::Utc)},
        {"2024-03-05+23:10:00Z", engine::DateTime(2024, 3, 5, engine::DateTimeKind::Utc)},
        {"2024-03-05", engine::DateTime::MinValue},
        {"", engine::DateTime::MinValue},
    };
    for (const Case& test : cases) {
        DeepLinkDataService service;
        service.OnReceiveDynamicLinkHandle(
            "notification", Query{{"key", "quiz_notification"}, {"notification_time", test.time}});
        EXPECT_EQ(service.GetNotificationTime(), test.day) << test.time;
    }
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
