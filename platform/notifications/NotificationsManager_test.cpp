/*
 * Runs the notification values and their manager against a fake phone and a controllable plug-in.
 * The fixture puts the fake platform into the App, the tests drive the manager, and the plug-in's
 * control object shows what arrived there. Preferences, scheme and manager hang on the current
 * App, so the table-driven cases replace App and phone before each case to start without
 * leftovers.
 */
#include "platform/notifications/NotificationsManager.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/FakePlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "sdks/plugins/push/PushManagerControl.h"

namespace Orvanta::Notifications {
namespace {

using engine::DateTime;
using sdks::plugins::PushManagerControl;
using TimeType = Notification::EnumTimeType;
using Query = std::map<std::string, std::string>;

class NotificationsTest : public engine::testing::AppFixture {
  protected:
    NotificationsTest() { app->GetPlatform() = phone.platform; }

    // Must be called before Initialize, which reads the level while deciding whether to ask.
    void OnApiLevel(int level) { app->GetPlatform().device.apiLevel = level; }
    // A fresh install on a fresh phone, for one case of a table.
    void Reinstall() {
        // The old App is destroyed first; assigning the new one directly would construct it while
        // the old one still exists. A manager reference taken before this call must not be used
        // afterwards.
        app.reset();
        app = std::make_unique<engine::App>();
        phone = engine::FakePlatform();
        // The new App knows nothing of the new phone until its platform is handed over again.
        app->GetPlatform() = phone.platform;
    }

    engine::FakePlatform phone;
};

TEST_F(NotificationsTest, TimesAreWholeSecondsFromNow) {
    Notification notification;
    // Cutting 90.7 gives 90, where rounding would give 91.
    notification.TargetTime = DateTime::Now().AddSeconds(90.7);
    EXPECT_EQ(notification.GetDelay(), 90) << "fractions are cut";
    // Cutting -30.5 towards zero gives -30, where rounding down would give -31.
    notification.TargetTime = DateTime::Now().AddSeconds(-30.5);
    EXPECT_EQ(notification.GetDelay(), -30) << "a passed time is a negative delay, cut towards zero";

    EXPECT_EQ(notification.GetEndRepeat(), -1);
    notification.EndRepeatTime = DateTime::Now().AddDays(1);
    EXPECT_EQ(notification.GetEndRepeat(), 86400);

    // Expected seconds for an interval of 3: three weeks are 3 * 7 * 86400 = 1814400. Months give
    // 0 in spite of the interval, the same as no repeat type.
    const std::pair<std::optional<TimeType>, std::int64_t> repeats[] = {
        {std::nullopt, 0},        {TimeType::Seconds, 3},   {TimeType::Minutes, 180},
        {TimeType::Hours, 10800}, {TimeType::Days, 259200}, {TimeType::Weeks, 1814400},
        {TimeType::Months, 0},
    };
    notification.RepeatInterval = 3;
    for (const auto& [type, seconds] : repeats) {
        notification.RepeatIntervalType = type;
        EXPECT_EQ(notification.GetRepeatTimeSpan(), seconds) << (type ? ToString(*type) : "none");
    }
}

TEST_F(NotificationsTest, TheLinkCarriesTheSchemeHostAndEncodedData) {
    Notification notification;
    EXPECT_EQ(notification.Uri(), "zizaruderav://notification") << "no data, no \"?\"";

    // The same notification object picks up the new scheme, because Uri reads it at the time of
    // the call.
    NotificationsManager::SetScheme("game");
    // The space becomes %20 and each colon %3A, while underscores and hyphens stay as they are.
    notification.Data = Query{{"key", "daily_notification"}, {"notification_time", "2026-01-02 09:00:00Z"}};
    EXPECT_EQ(notification.Uri(),
              "game://notification?key=daily_notification&notification_time=2026-01-02%2009%3A00%3A00Z");
    // The separators sit inside the key and the value here. Unencoded, "a&b=x=y" would split at
    // the ampersand into two pairs.
    notification.Data = Query{{"a&b", "x=y"}};
    EXPECT_EQ(notification.Uri(), "game://notification?a%26b=x%3Dy");

    Notification copy = notification.Clone();
    copy.Data->at("a&b") = "changed";
    EXPECT_EQ(notification.Data->at("a&b"), "x=y") << "the clone has its own data";
}

TEST_F(NotificationsTest, TheTextFormNamesTimeTextsRepetitionAndLink) {
    Notification notification;
    notification.Title = "Daily";
    notification.Message = "A new puzzle";
    // Hour 9 and minute 5 show that single digits are padded, as 09:05; the seconds do not appear.
    notification.TargetTime = DateTime(2026, 3, 4, 9, 5, 0, engine::DateTimeKind::Local);
    EXPECT_EQ(notification.ToString(),
              "[Notification] Fire time : 2026:03:04 09:05; Title : Daily; Message : A new puzzle\n"
              "Uri : zizaruderav://notification");
    // Setting a repeat type adds the repetition line between the texts and the link. The end reads
    // "none" because EndRepeatTime is still empty.
    notification.RepeatIntervalType = TimeType::Weeks;
    notification.RepeatInterval = 1;
    EXPECT_EQ(notification.ToString(),
              "[Notification] Fire time : 2026:03:04 09:05; Title : Daily; Message : A new puzzle\n"
              "Repetition : 1 Weeks; End repeat: none\nUri : zizaruderav://notification");
}

TEST_F(NotificationsTest, ThePermissionIsAskedOnlyAboveLevel32WhenNeitherAskedNorAnsweredNorHeld) {
    struct Case {
        int apiLevel;
        bool held, asked, answered;
        bool requests;
    };
    // The second row alone meets every condition for asking. The others each break one: level too
    // low, permission held, already asked, already answered.
    const Case cases[] = {
        {32, false, false, false, false}, {33, false, false, false, true}, {34, true, false, false, false},
        {33, false, true, false, false},  {33, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.apiLevel) + (c.held ? " held" : "") +
                     (c.asked ? " asked" : "") + (c.answered ? " answered" : ""));
        Reinstall();
        OnApiLevel(c.apiLevel);
        phone.notificationPermission->SetGranted(c.held);
        // The stored flags are written before Initialize because it reads them to decide. They are
        // set as integers, 1 for true and 0 for false.
        engine::PlayerPrefs::SetInt(NotificationsManager::kPermissionAskedKey, c.asked ? 1 : 0);
        engine::PlayerPrefs::SetInt(NotificationsManager::kPermissionAnsweredKey, c.answered ? 1 : 0);

        NotificationsManager& manager = NotificationsManager::Instance();
        manager.Initialize("zizaruderav");
        EXPECT_EQ(phone.notificationPermission->Requests(), c.requests ? 1 : 0);
        // Nobody answers the request in this test, so the case that asks stays uninitialised and
        // without a channel. The last two rows get a channel although the permission is not held.
        EXPECT_EQ(manager.IsInitialized(), !c.requests);
        EXPECT_EQ(PushManagerControl::Current().ChannelsCreated(), c.requests ? 0 : 1);
    }
}

TEST_F(NotificationsTest, AnAnswerIsStoredAndReportedAndOnlyAGrantMakesTheChannel) {
    // Dismissed is treated like Denied: it is reported as false and makes no channel, but still
    // counts as answered.
    for (auto answer : {engine::PermissionAnswer::Granted, engine::PermissionAnswer::Denied,
                        engine::PermissionAnswer::Dismissed}) {
        Reinstall();
        OnApiLevel(33);
        NotificationsManager& manager = NotificationsManager::Instance();
        std::vector<bool> answers;
        // Collecting the answers in a list also checks their number: a second event would add an
        // element and break the comparison below.
        manager.OnPermission().Add([&](bool granted) { answers.push_back(granted); });
        manager.Initialize("game");
        // The test stops here if no request is open, since the answer given below needs one. The
        // scheme is already in place while the question is pending.
        ASSERT_TRUE(phone.notificationPermission->IsAsking());
        EXPECT_EQ(NotificationsManager::Scheme(), "game");

        phone.notificationPermission->Answer(answer);
        bool granted = answer == engine::PermissionAnswer::Granted;
        EXPECT_EQ(answers, std::vector<bool>{granted});
        EXPECT_EQ(manager.IsInitialized(), granted);
        EXPECT_EQ(PushManagerControl::Current().ChannelsCreated(), granted ? 1 : 0);
        EXPECT_TRUE(NotificationsManager::IsPermissionAnswered());
    }
}

TEST_F(NotificationsTest, SendingAndCancellingWaitForTheChannelClearingDoesNot) {
    NotificationsManager& manager = NotificationsManager::Instance();
    auto& push = PushManagerControl::Current();
    EXPECT_TRUE(push.Initialized()) << "making the manager starts the plug-in";
    Notification notification;
    notification.Id = 7;
    notification.Title = "Hints";
    notification.TargetTime = DateTime::Now().AddMinutes(5);
    notification.RepeatIntervalType = TimeType::Days;
    notification.RepeatInterval = 1;
    notification.Data = Query{{"key", "notification_free_hint"}};

    // All three calls come before Initialize. The first two leave no trace in the plug-in, while
    // ClearAll reaches it.
    manager.SendNotification(notification);
    manager.CancelID(7, true);
    manager.ClearAll();
    EXPECT_TRUE(push.Scheduled().empty());
    EXPECT_TRUE(push.CancelRequests().empty());
    EXPECT_EQ(push.Clears(), 1);

    manager.Initialize("zizaruderav");
    manager.SendNotification(notification);
    // Exactly one entry shows that the notification sent before Initialize was dropped and not
    // replayed once the channel existed.
    ASSERT_EQ(push.Scheduled().size(), 1u);
    const auto& sent = push.Scheduled()[0];
    EXPECT_EQ(sent.title, "Hints");
    // Five minutes are 5 * 60 = 300 seconds; the daily repetition below is 24 * 60 * 60 = 86400.
    EXPECT_EQ(sent.delaySeconds, 300);
    EXPECT_EQ(sent.id, 7);
    EXPECT_EQ(sent.repeatIntervalSeconds, 86400);
    EXPECT_EQ(sent.endRepeatSeconds, -1);
    EXPECT_EQ(sent.link, "zizaruderav://notification?key=notification_free_hint");
    EXPECT_TRUE(sent.autoCancel);
    EXPECT_FALSE(sent.silent);

    manager.CancelID(7, false);
    // The list holds this request alone; the repeating cancel made before Initialize was not kept
    // for later.
    EXPECT_EQ(push.CancelRequests(), (std::vector<sdks::plugins::CancelRequest>{{7, false}}));
    manager.DeleteNotificationChannel("default_notification_channel_id");
    EXPECT_EQ(push.DeletedChannels(), std::vector<std::string>{"default_notification_channel_id"});
}

}  // namespace
}  // namespace Orvanta::Notifications
