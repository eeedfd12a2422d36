#include "platform/firebase/CrashlyticsManager.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/adjust/AdjustControl.h"
#include "sdks/firebase/CrashlyticsControl.h"

namespace Orvanta::Crashlytics {
namespace {

using CrashlyticsManagerTest = engine::testing::AppFixture;

TEST_F(CrashlyticsManagerTest, ReportsAreTaggedWithTheDeviceIdentifierOnceItAnswers) {
    sdks::adjust::AdjustControl::Current().SetAdid("device-1");
    sdks::adjust::Adjust::InitSdk({});
    CrashlyticsManager::Initialize(true);
    EXPECT_TRUE(CrashlyticsManager::IsInitialized());
    EXPECT_EQ(CrashlyticsManager::GetDefaultUserId(), "empty_user");
    Steps(2);
    EXPECT_EQ(CrashlyticsManager::GetDefaultUserId(), "device-1");
    EXPECT_EQ(sdks::firebase::CrashlyticsControl::Current().UserId(), "device-1");
}

TEST_F(CrashlyticsManagerTest, AnEmptyIdentifierOrNoRequestTagsNothing) {
    for (bool defaultUserId : {true, false}) {
        CrashlyticsManager::Initialize(defaultUserId);  // the attribution SDK has not started: an empty id
        Steps(2);
        EXPECT_EQ(CrashlyticsManager::GetDefaultUserId(), "empty_user");
        EXPECT_FALSE(sdks::firebase::CrashlyticsControl::Current().UserId().has_value());
    }
}

}  // namespace
}  // namespace Orvanta::Crashlytics
