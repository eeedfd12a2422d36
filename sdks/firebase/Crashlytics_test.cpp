#include "sdks/firebase/Crashlytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/CrashlyticsControl.h"

namespace sdks::firebase {
namespace {

class CrashlyticsTest : public engine::testing::AppFixture {};

TEST_F(CrashlyticsTest, ReportsAreRecordedAndLoggedAsWarnings) {
    engine::ScopedLogCapture log;
    Crashlytics::SetUserId("adid-1");
    Crashlytics::LogException(std::runtime_error("locale plug-in missing"));

    auto& control = CrashlyticsControl::Current();
    EXPECT_EQ(control.UserId(), "adid-1");
    EXPECT_EQ(control.Reports(), std::vector<std::string>{"locale plug-in missing"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "non-fatal report: locale plug-in missing"));
}

TEST_F(CrashlyticsTest, FailingCallsThrowAndRecordNothing) {
    auto& control = CrashlyticsControl::Current();
    control.FailCalls("library not loaded");
    EXPECT_THROW(Crashlytics::LogException(std::runtime_error("x")), SdkError);
    EXPECT_THROW(Crashlytics::SetUserId("id"), SdkError);
    EXPECT_TRUE(control.Reports().empty());
    EXPECT_FALSE(control.UserId());

    control.FailCalls(std::nullopt);
    Crashlytics::SetUserId("id");
    EXPECT_EQ(control.UserId(), "id");
}

}  // namespace
}  // namespace sdks::firebase
