/*
 * Runs the manager inside a test App whose attribution SDK and Crashlytics library are driven
 * through control objects. The tests follow a device identifier from the SDK's late answer to the
 * tag on the reports, and an error from NonFatalErrors through the manager to the recorded
 * reports. Steps advances frames, which a pending answer needs in order to arrive.
 */
#include "platform/firebase/CrashlyticsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/tools/NonFatalErrors.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/adjust/AdjustControl.h"
#include "sdks/firebase/CrashlyticsControl.h"

namespace Orvanta::Crashlytics {
namespace {

using CrashlyticsManagerTest = engine::testing::AppFixture;

TEST_F(CrashlyticsManagerTest, ReportsAreTaggedWithTheDeviceIdentifierOnceItAnswers) {
    auto& adjust = sdks::adjust::AdjustControl::Current();
    adjust.SetAdid("device-1");
    // The answer is due 20 frames on, so after Steps(19) it is still pending, and the two steps
    // that follow carry the run to frame 21, past it.
    adjust.Adid().Succeed(sdks::Timing::AfterFrames(20));
    sdks::adjust::Adjust::InitSdk({});
    CrashlyticsManager::Initialize(true);
    EXPECT_TRUE(CrashlyticsManager::IsInitialized());
    Steps(19);
    EXPECT_EQ(CrashlyticsManager::GetDefaultUserId(), "empty_user") << "until the attribution SDK answers";
    EXPECT_FALSE(sdks::firebase::CrashlyticsControl::Current().UserId().has_value());
    Steps(2);
    EXPECT_EQ(CrashlyticsManager::GetDefaultUserId(), "device-1");
    EXPECT_EQ(sdks::firebase::CrashlyticsControl::Current().UserId(), "device-1");
}

TEST_F(CrashlyticsManagerTest, AnEmptyIdentifierOrNoRequestTagsNothing) {
    struct Case {
        bool adjustStarted;  // before it starts the SDK answers an empty id
        bool defaultUserId;
    };
    // Both cases share one App, so their order matters: the case without a started SDK has to run
    // before InitSdk is called for the other.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        if (c.adjustStarted)
            sdks::adjust::Adjust::InitSdk({});
        CrashlyticsManager::Initialize(c.defaultUserId);
        Steps(2);
        EXPECT_TRUE(CrashlyticsManager::IsInitialized());
        EXPECT_EQ(CrashlyticsManager::GetDefaultUserId(), "empty_user");
        EXPECT_FALSE(sdks::firebase::CrashlyticsControl::Current().UserId().has_value());
    }
}

TEST_F(CrashlyticsManagerTest, OnceInitialisedItReceivesTheNonFatalErrorsUntilTheAppEnds) {
    auto& control = sdks::firebase::CrashlyticsControl::Current();
    {
        engine::ScopedLogCapture log;
        Core::Tools::NonFatalErrors::LogException(std::runtime_error("before"));
        EXPECT_TRUE(control.Reports().empty()) << "before Initialize the engine log takes the report";
    }
    CrashlyticsManager::Initialize(false);
    Core::Tools::NonFatalErrors::LogException(std::runtime_error("plug-in failed"));
    EXPECT_EQ(control.Reports(), std::vector<std::string>{"plug-in failed"});

    // From here on calls to the library fail; the platform catches the library's error, so the
    // caller of LogException must not see it.
    control.FailCalls("library down");
    EXPECT_NO_THROW(Core::Tools::NonFatalErrors::LogException(std::runtime_error("lost")));

    app.reset();
    EXPECT_EQ(Core::Tools::NonFatalErrors::Install(nullptr), nullptr) << "the App's end removed the reporter";
}

}  // namespace
}  // namespace Orvanta::Crashlytics
