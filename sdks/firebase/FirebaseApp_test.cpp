#include "sdks/firebase/FirebaseApp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/AppFixture.h"
#include "sdks/firebase/FirebaseAppControl.h"

namespace sdks::firebase {
namespace {

class FirebaseAppTest : public engine::testing::AppFixture {};

TEST_F(FirebaseAppTest, OnTheDesktopEveryDependencyIsAvailableAtTheNextFrame) {
    engine::ScopedLogCapture log;
    engine::Task<DependencyStatus> check = FirebaseApp::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(check.IsCompleted());
    Step();
    ASSERT_TRUE(check.IsCompletedSuccessfully());
    EXPECT_EQ(check.GetResult(), DependencyStatus::Available);
    EXPECT_TRUE(log->Contains("[Firebase App stand-in] dependency check: Available"));
}

TEST_F(FirebaseAppTest, ScriptedFailuresAreTheStatusesOfTheNextChecks) {
    auto& script = FirebaseAppControl::Current().DependencyCheck();
    script.FailOnce(DependencyStatus::Missing, Timing::AtOnce());
    script.FailOnce(DependencyStatus::NeedsUpdate, Timing::AfterFrames(3));

    EXPECT_EQ(FirebaseApp::CheckAndFixDependenciesAsync().GetResult(), DependencyStatus::Missing);
    engine::Task<DependencyStatus> second = FirebaseApp::CheckAndFixDependenciesAsync();
    Steps(2);
    EXPECT_FALSE(second.IsCompleted());
    Step();
    EXPECT_EQ(second.GetResult(), DependencyStatus::NeedsUpdate);
    engine::Task<DependencyStatus> third = FirebaseApp::CheckAndFixDependenciesAsync();
    Step();
    EXPECT_EQ(third.GetResult(), DependencyStatus::Available);
    EXPECT_EQ(script.Calls(), 3);
}

TEST_F(FirebaseAppTest, AnAnswerFromAnotherThreadCompletesOnTheMainThread) {
    FirebaseAppControl::Current().DependencyCheck().Succeed(Timing::OtherThread());
    engine::Task<DependencyStatus> check = FirebaseApp::CheckAndFixDependenciesAsync();
    bool continuedOnMain = false;
    check.OnCompleted([&] { continuedOnMain = engine::IsMainThread(); });
    StepUntil([&] { return check.IsCompleted(); });
    EXPECT_EQ(check.GetResult(), DependencyStatus::Available);
    EXPECT_TRUE(continuedOnMain);
}

TEST_F(FirebaseAppTest, TheLogLevelKeepsLowerLinesOut) {
    engine::ScopedLogCapture log;
    FirebaseApp::SetLogLevel(FirebaseLogLevel::Error);
    FirebaseAppControl::Current().DependencyCheck().Fail(DependencyStatus::OtherCause, Timing::AtOnce());
    EXPECT_EQ(FirebaseApp::CheckAndFixDependenciesAsync().GetResult(), DependencyStatus::OtherCause);
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_EQ(FirebaseAppControl::Current().LogLevel(), FirebaseLogLevel::Error);
}

}  // namespace
}  // namespace sdks::firebase
