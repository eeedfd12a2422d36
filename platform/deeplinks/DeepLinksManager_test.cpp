/*
 * Checks the link parser with a table of texts and with a notification's own Uri, then the manager
 * against the App's links. The manager tests set or activate links on the platform and read back
 * what was raised and which "push_open" events the recorder holds, so that reporting once can be
 * told from parsing each time.
 */
#include "platform/deeplinks/DeepLinksManager.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationsManager.h"

namespace Orvanta::DeepLinks {
namespace {

class DeepLinksTest : public engine::testing::AppFixture {
  protected:
    // The keys come in the order the events were recorded, so tests can compare both the count and
    // the sequence.
    std::vector<std::string> PushOpenKeys() const {
        std::vector<std::string> keys;
        for (const auto& event : Analytics::AnalyticsEventRecorder::Events())
            if (event.Name == "push_open")
                keys.push_back(std::get<std::string>(event.Parameters.at("key")));
        return keys;
    }
    engine::AppLinks& Links() { return *app->GetPlatform().links; }
};

// In "a=1&&b" the empty piece and the "b" without "=" both fall away. The https link fails because
// only the text before its "?" is compared with the scheme, and "?" alone leaves nothing to
// compare.
TEST_F(DeepLinksTest, RecognisesTheGamesLinksOnly) {
    const struct {
        const char* link;
        std::optional<GrabbedDeeplink> parsed;
    } cases[] = {
        {"ZIZARUDERAV://notification?key=a&notification_time=b",
         GrabbedDeeplink{"notification", DeepLinkQuery{{"key", "a"}, {"notification_time", "b"}}}},
        {"zizaruderav://daily", GrabbedDeeplink{"daily", DeepLinkQuery{}}},
        {"zizaruderav://Daily?", GrabbedDeeplink{"Daily", DeepLinkQuery{}}},
        {"zizaruderav://x?a=1&&b", GrabbedDeeplink{"x", DeepLinkQuery{{"a", "1"}}}},
        {"zizaruderav://x?a=1&a=2&c=3=4", GrabbedDeeplink{"x", DeepLinkQuery{{"a", "2"}, {"c", "3"}}}},
        {"zizaruderav://x?t=2026-01-02%2009%3A00%3A00Z&k%26=v%3D",
         GrabbedDeeplink{"x", DeepLinkQuery{{"t", "2026-01-02 09:00:00Z"}, {"k&", "v="}}}},
        {"zizaruderav:/daily", std::nullopt},
        {"otherscheme://daily", std::nullopt},
        {"https://example.com/?zizaruderav://daily", std::nullopt},
        {"", std::nullopt},
        {"?", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeepLinksManager::TryParseDeeplink(c.link), c.parsed) << c.link;
}

TEST_F(DeepLinksTest, ANotificationsLinkComesBackAsItWentIn) {
    // A scheme other than the one in the table shows that Uri and the parser both follow
    // SetScheme.
    Notifications::NotificationsManager::SetScheme("game");
    Notifications::Notification notification;
    notification.Data = {
        {"key", "quiz_notification"}, {"notification_time", "2026-01-02 09:00:00Z"}, {"odd", "a&b=c d"}};
    // The value "a&b=c d" holds both separators and a space, so the data comes back equal only if
    // Uri escapes what the parser splits on.
    auto parsed = DeepLinksManager::TryParseDeeplink(notification.Uri());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Type, "notification");
    EXPECT_EQ(parsed->Query, notification.Data);
    EXPECT_FALSE(DeepLinksManager::TryParseDeeplink("zizaruderav://daily"))
        << "the scheme set is the one used";
}

TEST_F(DeepLinksTest, TheStartLinkIsGrabbedEachTimeAndReportedOnce) {
    DeepLinksManager manager;
    // No link has been set yet, so there is nothing to grab.
    EXPECT_FALSE(manager.GrabDeeplink());
    Links().SetAbsoluteUrl("zizaruderav://notification?key=quiz_notification");
    for (int grab = 0; grab < 2; ++grab) {
        auto link = manager.GrabDeeplink();
        ASSERT_TRUE(link);
        EXPECT_EQ(link->Query->at("key"), "quiz_notification");
    }
    // Two grabs returned the link, yet only one event was recorded.
    EXPECT_EQ(PushOpenKeys(), std::vector<std::string>{"quiz_notification"});
    Links().SetAbsoluteUrl("mailto:someone");
    EXPECT_FALSE(manager.GrabDeeplink());
}

TEST_F(DeepLinksTest, LinksArrivingWhileRunningAreReportedAndRaisedUntilDisposed) {
    DeepLinksManager manager;
    manager.Initialize();
    std::vector<std::string> types;
    manager.ReceiveDynamicLink().Add(
        [&](const std::string& type, const std::optional<DeepLinkQuery>&) { types.push_back(type); });
    // The foreign scheme is dropped before reporting, so its key "x" appears in neither list
    // below.
    Links().Activate("elsewhere://notification?key=x");
    manager.SimulateLink("zizaruderav://daily");
    Links().Activate("zizaruderav://notification?key=promt_notification");
    EXPECT_EQ(types, (std::vector<std::string>{"daily", "notification"}));
    // The "daily" link has no key, hence the empty text in first place.
    EXPECT_EQ(PushOpenKeys(), (std::vector<std::string>{"", "promt_notification"}));

    // The grab parses the last activated link again, but its text equals the remembered one, so
    // the count stays at two.
    ASSERT_TRUE(manager.GrabDeeplink()) << "the last link became the start link";
    EXPECT_EQ(PushOpenKeys().size(), 2u) << "and is not reported again";

    manager.Dispose();
    // With the handler removed by Dispose, this link reaches nobody and the types stay at two.
    Links().Activate("zizaruderav://notification?key=late");
    EXPECT_EQ(types.size(), 2u);
}

}  // namespace
}  // namespace Orvanta::DeepLinks
