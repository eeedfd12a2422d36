/*
 * Checks the lookup against an empty and a filled set, the log of questions, and the failure
 * switch.
 */
#include "sdks/plugins/apps/OrvantaAppsChecker.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/apps/OrvantaAppsCheckerControl.h"

namespace sdks::plugins {
namespace {

class OrvantaAppsCheckerTest : public engine::testing::AppFixture {};

TEST_F(OrvantaAppsCheckerTest, AnswersForTheInstalledSchemes) {
    auto& control = OrvantaAppsCheckerControl::Current();
    EXPECT_FALSE(OrvantaAppsChecker::CheckInstalledAppByUrlScheme("wordgame"));
    control.SetInstalled({"wordgame"});
    EXPECT_TRUE(OrvantaAppsChecker::CheckInstalledAppByUrlScheme("wordgame"));
    EXPECT_FALSE(OrvantaAppsChecker::CheckInstalledAppByUrlScheme("other"));
    // Repeated questions are kept, so "wordgame" appears twice, once for the miss and once for the
    // hit. The comparison must stay ahead of FailCalls only for clarity: a throwing call adds no
    // entry.
    EXPECT_EQ(control.Checked(), (std::vector<std::string>{"wordgame", "wordgame", "other"}));
    control.FailCalls("class not found");
    EXPECT_THROW(OrvantaAppsChecker::CheckInstalledAppByUrlScheme("wordgame"), SdkError);
}

}  // namespace
}  // namespace sdks::plugins
