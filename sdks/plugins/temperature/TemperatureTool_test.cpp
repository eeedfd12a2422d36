/*
 * Checks that a tool answers with the control's readings, default and scripted, and that a
 * scripted failure stops its construction.
 */
#include "sdks/plugins/temperature/TemperatureTool.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/temperature/TemperatureToolControl.h"

namespace sdks::plugins {
namespace {

class TemperatureToolTest : public engine::testing::AppFixture {};

TEST_F(TemperatureToolTest, AnswersTheScriptedReadings) {
    TemperatureTool tool(CurrentActivity());
    EXPECT_EQ(tool.getBatteryTemperature(), 25.0f);
    // Three different values, so a getter that read another's field would fail; each is exact in
    // binary, so the floats can be compared for equality.
    TemperatureToolControl::Current().SetReadings(31.5f, 48.0f, 52.25f);
    EXPECT_EQ(tool.getBatteryTemperature(), 31.5f);
    EXPECT_EQ(tool.getCpuTemperature(), 48.0f);
    EXPECT_EQ(tool.getGpuTemperature(), 52.25f);
}

TEST_F(TemperatureToolTest, AFailingPluginCannotBeMade) {
    TemperatureToolControl::Current().FailCalls("class not found");
    EXPECT_THROW(TemperatureTool{CurrentActivity()}, SdkError);
}

}  // namespace
}  // namespace sdks::plugins
