/*
 * Drives the watchdog plug-in as its caller would and reads the effects back from the control.
 */
#include "sdks/plugins/anr/ANRPlugin.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/anr/ANRPluginControl.h"

namespace sdks::plugins {
namespace {

class ANRPluginTest : public engine::testing::AppFixture {
  protected:
    // The fixture's base is built before this member, so Current runs after AppFixture's
    // constructor.
    ANRPluginControl& control = ANRPluginControl::Current();
};

TEST_F(ANRPluginTest, KeepsTheLastValueOfEachParameter) {
    ANRPlugin plugin(CurrentActivity());
    plugin.setParam("session_id", "3");
    plugin.setParam("is_ads", "1");
    plugin.setParam("is_ads", "0");
    plugin.startWatchdog();
    EXPECT_EQ(control.ConstructedWith(), CurrentActivity());
    EXPECT_TRUE(control.Started());
    // The map orders by key, so "is_ads" comes first although "session_id" was set first; its
    // second value "0" has replaced "1".
    EXPECT_EQ(control.Params(),
              (std::map<std::string, std::string, std::less<>>{{"is_ads", "0"}, {"session_id", "3"}}));
}

TEST_F(ANRPluginTest, AFailingPluginCannotBeMade) {
    control.FailCalls("class not found");
    EXPECT_THROW(ANRPlugin{CurrentActivity()}, SdkError);
    // The throw comes before the activity is stored.
    EXPECT_FALSE(control.ConstructedWith());
}

}  // namespace
}  // namespace sdks::plugins
