/*
 * Drives the notification plug-in's static calls and reads back what the control recorded, within
 * one App and across a restart. Tests fire through one helper and end frames with Step, since the
 * schedule goes to its file only after a frame that changed it. The control belongs to its App, so
 * the fixture's reference serves only until Restart; after that a test must ask Current() again.
 */
#include "sdks/plugins/push/PushManager.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/testing/RestartFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/common/StateFile.h"
#include "sdks/plugins/push/PushManagerControl.h"

namespace sdks::plugins {
namespace {

class PushManagerTest : public engine::testing::RestartFixture {
  protected:
    PushManagerControl& control = PushManagerControl::Current();
    Activity activity = CurrentActivity();

    // Fixes a delay of 3600 seconds and repeats without end (-1), with no group, icon or channel.
    // With the default interval of 0 the notification does not repeat.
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
    // Id 1 is already scheduled, so this replaces it, and the replacement goes to the back: the
    // order becomes 2, 1, which is why "daily" is at index 0.
    Fire(1, "first again");
    ASSERT_EQ(control.Scheduled().size(), 2u);
    EXPECT_EQ(control.Scheduled()[0].title, "daily");
    EXPECT_EQ(control.Scheduled()[0].repeatIntervalSeconds, 86400);
    EXPECT_EQ(control.Scheduled()[1].title, "first again");
    EXPECT_EQ(control.Scheduled()[1].link, "scheme://notification?key=a");

    PushManager::CancelRepeatingNotification(activity, 2);
    ASSERT_EQ(control.Scheduled().size(), 1u);
    // The flag records which of the two cancel calls was made.
    EXPECT_EQ(control.CancelRequests(), (std::vector<CancelRequest>{{2, true}}));
    PushManager::ClearAllNotifications(activity);
    EXPECT_EQ(control.Clears(), 1);
    EXPECT_EQ(control.Scheduled().size(), 1u) << "clearing what is shown leaves what is scheduled";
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

TEST_F(PushManagerTest, WhatIsScheduledIsKeptInTheDataFolderAcrossRuns) {
    const std::string path = StateFilePath(kScheduledNotificationsFile);
    Fire(7, "weekly", 604800);
    Fire(8, "once");
    // Both fires and this cancel fall in one frame, and the write takes the schedule as it stands
    // at the frame's end, so id 8 never reaches the file.
    PushManager::CancelNotification(activity, 8);
    EXPECT_FALSE(engine::io::FileExists(path)) << "the frame's changes are written once, after it";
    Step();
    // A change of the last frame before the application ends is kept too.
    Fire(9, "last");
    Restart();

    const auto file = ReadStateFile(path);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->at("notifications").size(), 2u);
    EXPECT_EQ(file->at("notifications")[0].at("title"), "weekly");
    // The file holds the moment the notification is due, not its delay: 3600 seconds before 11:00
    // puts the clock at 10:00 when id 7 was fired.
    EXPECT_EQ(file->at("notifications")[0].at("fire_at"), "2026-01-01T11:00:00Z");
    // The new App has its own control, which reads the file on first use, so these entries come
    // from the file and not from memory.
    const auto& kept = PushManagerControl::Current().Scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, 7);
    EXPECT_EQ(kept[0].repeatIntervalSeconds, 604800);
    EXPECT_EQ(kept[0].link, "scheme://notification?key=a");
    EXPECT_EQ(kept[1].title, "last");
}

TEST_F(PushManagerTest, AnUnwritableFileIsLoggedOnceAndTheScheduleStillKept) {
    // A folder standing at the file's path makes the writes fail.
    engine::io::CreateFolder(StateFilePath(kScheduledNotificationsFile));
    engine::ScopedLogCapture log;
    Fire(1, "first");
    Step();
    // A change in a second frame brings a second failing write, yet one error is expected in the
    // log.
    Fire(2, "second");
    Step();
    EXPECT_EQ(control.Scheduled().size(), 2u);
    Restart();  // waits for the writes
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace sdks::plugins
