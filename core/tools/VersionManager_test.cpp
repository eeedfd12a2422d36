#include "core/tools/VersionManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/RestartFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using engine::DateTime;
using VersionManagerTest = engine::testing::RestartFixture;

TEST_F(VersionManagerTest, AFreshInstallRecordsTheVersionAndTheFirstStart) {
    VersionManager::Initialize(7, false);
    EXPECT_EQ(VersionManager::VersionInstall(), 7);
    EXPECT_EQ(VersionManager::VersionCurrent(), 7);
    EXPECT_TRUE(VersionManager::IsNewUser());
    EXPECT_EQ(VersionManager::InstallDateTime(), DateTime::Now());

    const DateTime firstStart = DateTime::Now();
    Restart();
    clock->Advance(std::chrono::hours(30));
    EXPECT_EQ(VersionManager::VersionInstall(), 7) << "saved for the next run";
    EXPECT_EQ(VersionManager::VersionCurrent(), 7);
    EXPECT_EQ(VersionManager::InstallDateTime(), firstStart);
}

TEST_F(VersionManagerTest, AnOldUsersFirstRecordedVersionIsTheOneBefore) {
    VersionManager::Initialize(7, true);
    EXPECT_EQ(VersionManager::VersionInstall(), 6);
    EXPECT_EQ(VersionManager::VersionCurrent(), 7);
    EXPECT_FALSE(VersionManager::IsNewUser());
}

TEST_F(VersionManagerTest, AnUpdateKeepsTheInstalledVersionAndTheFirstStart) {
    VersionManager::Initialize(5, false);
    const DateTime firstStart = DateTime::Now();
    Restart();
    clock->Advance(std::chrono::hours(24 * 40));

    VersionManager::Initialize(6, false);
    EXPECT_EQ(VersionManager::VersionInstall(), 5);
    EXPECT_EQ(VersionManager::VersionCurrent(), 6);
    EXPECT_FALSE(VersionManager::IsNewUser());
    EXPECT_EQ(VersionManager::InstallDateTime(), firstStart);
    const engine::PrefsStore flushed = SavedPrefs();
    EXPECT_EQ(flushed.GetInt(VersionManager::VERSION_LAST_PREFS_KEY), 6);
}

TEST_F(VersionManagerTest, NothingStoredReadsAsVersionOneFirstStartedNow) {
    EXPECT_EQ(VersionManager::VersionCurrent(), 1);
    EXPECT_EQ(VersionManager::VersionInstall(), 1);
    EXPECT_EQ(VersionManager::VersionThresholdSteps(), 1);
    const DateTime firstRead = DateTime::Now();
    EXPECT_EQ(VersionManager::InstallDateTime(), firstRead);
    Step(5.0f);
    EXPECT_EQ(VersionManager::InstallDateTime(), firstRead) << "the default is kept for the run";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(VersionManager::FIRST_OPEN_TIME_PREFS_KEY)) << "and not stored";

    VersionManager::SetThresholdStepsVersion(3);
    Restart();
    EXPECT_EQ(VersionManager::VersionThresholdSteps(), 3);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
