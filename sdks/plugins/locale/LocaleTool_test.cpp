/*
 * Checks the machine's locale, a scripted one and the failure switch.
 */
#include "sdks/plugins/locale/LocaleTool.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/locale/LocaleToolControl.h"

namespace sdks::plugins {
namespace {

class LocaleToolTest : public engine::testing::AppFixture {};

TEST_F(LocaleToolTest, AnswersTheMachinesLocaleOrTheScriptedOne) {
    auto& control = LocaleToolControl::Current();
    // Compared with the control and not with a literal, because the machine's locale differs from
    // one machine to another. It is only required to be non-empty.
    EXPECT_EQ(LocaleTool::GetLocale(), control.Locale());
    EXPECT_FALSE(control.Locale().empty());
    control.SetLocale("tr_TR");
    EXPECT_EQ(LocaleTool::GetLocale(), "tr_TR");
    control.FailCalls("no such method");
    EXPECT_THROW(LocaleTool::GetLocale(), SdkError);
}

}  // namespace
}  // namespace sdks::plugins
