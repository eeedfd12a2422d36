/*
 * Checks that status-bar calls leave their state in the control and a line in the log, and that a
 * scripted failure stops a call before it records anything.
 */
#include "sdks/plugins/statusbar/StatusBar.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/statusbar/StatusBarControl.h"

namespace sdks::plugins {
namespace {

class StatusBarTest : public engine::testing::AppFixture {
  protected:
    // Can be bound here because the base fixture is constructed before this member.
    StatusBarControl& control = StatusBarControl::Current();
};

TEST_F(StatusBarTest, KeepsTheBarsStateAndLogsIt) {
    engine::ScopedLogCapture log;
    StatusBar::InitializeActivity(CurrentActivity());
    StatusBar::SetActive(false, 1);
    EXPECT_EQ(control.Initializations(), 1);
    EXPECT_EQ(control.InitializedActivity(), CurrentActivity());
    EXPECT_FALSE(control.Active());
    EXPECT_EQ(control.Theme(), 1);
    EXPECT_TRUE(log->Contains("[StatusBar stand-in] hidden, theme 1"));

    // The theme was 1 until here, so a call without effect would show.
    StatusBar::SetThemeStatusBar(0);
    EXPECT_EQ(control.Theme(), 0);
    EXPECT_EQ(StatusBar::GetHeight(), 0);
    control.SetHeight(63);
    EXPECT_EQ(StatusBar::GetHeight(), 63);
}

TEST_F(StatusBarTest, FailingCallsThrowAndChangeNothing) {
    control.FailCalls("class not found");
    EXPECT_THROW(StatusBar::InitializeActivity(CurrentActivity()), SdkError);
    EXPECT_THROW(StatusBar::SetActive(false, 0), SdkError);
    EXPECT_THROW(StatusBar::GetHeight(), SdkError);
    EXPECT_EQ(control.Initializations(), 0);
    // The bar starts as shown, so this would be false had SetActive(false, 0) stored its argument
    // before throwing.
    EXPECT_TRUE(control.Active());
}

}  // namespace
}  // namespace sdks::plugins
