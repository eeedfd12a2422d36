#include "platform/firebase/FirebaseManager.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/firebase/FirebaseAppControl.h"

namespace Orvanta::FirebaseManagers {
namespace {

using sdks::firebase::DependencyStatus;
using sdks::firebase::FirebaseAppControl;

using FirebaseManagerTest = engine::testing::AppFixture;

TEST_F(FirebaseManagerTest, AFailedCheckInitializesLogsAndIsRepeatedUntilEverythingIsAvailable) {
    engine::ScopedLogCapture log;
    FirebaseAppControl& control = FirebaseAppControl::Current();
    control.DependencyCheck().FailOnce(DependencyStatus::Missing);
    control.DependencyCheck().FailOnce(DependencyStatus::NeedsUpdate);
    int initialized = 0, fullReady = 0;
    FirebaseManager::OnInitialized().Add([&] { ++initialized; });
    FirebaseManager::OnFullReady().Add([&] { ++fullReady; });

    FirebaseManager::Initialize();
    EXPECT_EQ(control.LogLevel(), sdks::firebase::FirebaseLogLevel::Error);
    Step();
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseManager::IsFullReady());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: Missing"));

    Steps(180);  // 3 s
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: NeedsUpdate"));
    EXPECT_FALSE(FirebaseManager::IsFullReady());
    Steps(182);
    EXPECT_TRUE(FirebaseManager::IsFullReady());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(fullReady, 1);
}

}  // namespace
}  // namespace Orvanta::FirebaseManagers
