#include "sdks/plugins/push/PushManager.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/push/PushManagerControl.h"

namespace sdks::plugins {
namespace {

class PushManagerTest : public engine::testing::AppFixture {
  protected:
    PushManagerControl& control = PushManagerControl::Current();
    Activity activity = CurrentActivity();

    void Fire(std::int32_t id, const std::string& title, std::int64_t repeatSeconds = 0) {
        PushManager::FireNotification(activity, title, "message", 3600, id, std::nullopt, activity.className,
                                      false, std::nullopt, true, repeatSeconds, -1,
                                      "scheme://notification?key=a", std::nullopt);
    }
};

TEST_F(PushManagerTest, KeepsOneScheduledNotificationPerIdUntilCancelledOrCleared) {
    PushManager::Initialize(activity);
    PushManager::CreateChanel(activity);
    Fire(1, "first");
    Fire(2, "daily", 86400);
    Fire(1, "first again");
    ASSERT_EQ(control.Scheduled().size(), 2u);
    EXPECT_EQ(control.Scheduled()[0].title, "daily");
    EXPECT_EQ(control.Scheduled()[0].repeatIntervalSeconds, 86400);
    EXPECT_EQ(control.Scheduled()[1].title, "first again");
    EXPECT_EQ(control.Scheduled()[1].link, "scheme://notification?key=a");

    PushManager::CancelRepeatingNotification(activity, 2);
    ASSERT_EQ(control.Scheduled().size(), 1u);
    EXPECT_EQ(control.CancelRequests(), (std::vector<CancelRequest>{{2, true}}));
    PushManager::ClearAllNotifications(activity);
    EXPECT_TRUE(control.Scheduled().empty());
    EXPECT_TRUE(control.Initialized());
    EXPECT_EQ(control.ChannelsCreated(), 1);
}

TEST_F(PushManagerTest, ReportsTheUsersPermissionAndDeletedChannels) {
    EXPECT_TRUE(PushManager::IsNotificationEnabled(activity));
    control.SetNotificationsEnabled(false);
    EXPECT_FALSE(PushManager::IsNotificationEnabled(activity));
    PushManager::DeleteNotificationChannel(activity, "old_channel");
    EXPECT_EQ(control.DeletedChannels(), std::vector<std::string>{"old_channel"});

    control.FailCalls("no such method");
    EXPECT_THROW(Fire(3, "x"), SdkError);
    EXPECT_THROW(PushManager::CancelNotification(activity, 3), SdkError);
}

}  // namespace
}  // namespace sdks::plugins
