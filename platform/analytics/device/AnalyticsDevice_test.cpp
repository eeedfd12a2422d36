/*
 * Runs the device description against a fake platform and reads back what the recording holds for
 * Firebase. Each device test initialises the device before analytics starts, so the event has to
 * wait for full readiness. A restart stands for a later run of the game and needs the fake
 * platform put in place again. The processor rule and the temperature plug-in are tested on their
 * own, without a device object.
 */
#include "platform/analytics/device/AnalyticsDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/testing/FakePlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/device/TemperatureTool.h"
#include "platform/analytics/testing/AnalyticsFixture.h"
#include "sdks/plugins/temperature/TemperatureToolControl.h"

namespace Orvanta::Analytics {
namespace {

using AP = AnalyticPlatforms;
using Names = std::vector<std::string>;

class AnalyticsDeviceTest : public testing::AnalyticsFixture {
  protected:
    AnalyticsDeviceTest() { UseFakePlatform(); }

    void UseFakePlatform() { app->GetPlatform() = fake.platform; }
    void RestartOnFakePlatform() {
        Restart();
        UseFakePlatform();
    }
    // A run as the game's: the device is made and initialised before Firebase starts.
    std::shared_ptr<AnalyticsDevice> Run() {
        // Held by a shared_ptr because the class derives from enable_shared_from_this, which can
        // hand out owners only for an object that is shared already.
        auto device = std::make_shared<AnalyticsDevice>();
        device->Initialize();
        StartRemoteConfig();
        StartAnalytics(Platforms(AP::Firebase));
        return device;
    }
    std::vector<testing::Delivery> DeviceEvents() const { return recording.To(AP::Firebase); }

    engine::FakePlatform fake;
};

TEST_F(AnalyticsDeviceTest, TheDeviceIsDescribedOnceAfterFullReadinessWithALowMemoryWarningThatCameBefore) {
    auto device = std::make_shared<AnalyticsDevice>();
    device->Initialize();
    // Raised after Initialize and before Firebase starts, the span in which a warning counts;
    // isLowRamDevice is expected true below.
    fake.deviceStatus->RaiseLowMemory();
    StartRemoteConfig();
    StartAnalytics(Platforms(AP::Firebase));

    const auto events = DeviceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "device_info");
    Names names;
    for (const auto& [name, value] : events[0].parameters)
        names.push_back(name);
    // Compared as a sequence, so a parameter that moves, is added or goes missing fails here.
    EXPECT_EQ(names, (Names{"session_id", "architecture", "processor", "model", "systemVersion", "width",
                            "height", "dpi", "ram", "freeDiskStorage", "isLowRamDevice", "lowPowerMode",
                            "graphicsSize", "graphicsType"}));
    const auto& parameters = events[0].parameters;
    EXPECT_EQ(parameters.at("architecture"), ParameterValue(std::string("ARM64")));
    EXPECT_EQ(parameters.at("model"), ParameterValue(std::string("Test Phone")));
    // The literals fix the type as well as the number: width and ram are 32-bit, free storage is
    // 64-bit and dpi is a float.
    EXPECT_EQ(parameters.at("width"), ParameterValue(std::int32_t{1080}));
    EXPECT_EQ(parameters.at("dpi"), ParameterValue(420.0f));
    EXPECT_EQ(parameters.at("ram"), ParameterValue(std::int32_t{7680}));
    EXPECT_EQ(parameters.at("freeDiskStorage"), ParameterValue(std::int64_t{4096}));
    EXPECT_EQ(parameters.at("isLowRamDevice"), ParameterValue(true));
    EXPECT_EQ(parameters.at("lowPowerMode"), ParameterValue(false));
    EXPECT_EQ(parameters.at("graphicsType"), ParameterValue(std::string("Vulkan")));
    EXPECT_EQ(fake.deviceStatus->lastStoragePath, app->PersistentDataPath());

    // A warning after the event changes nothing; a later run sends nothing.
    fake.deviceStatus->RaiseLowMemory();
    RestartOnFakePlatform();
    Run();
    // One event went before the restart, so the empty list speaks for the second run alone.
    EXPECT_TRUE(DeviceEvents().empty());
}

TEST_F(AnalyticsDeviceTest, AFreeStorageThatCannotBeReadIsLoggedAndSentAsMinusOne) {
    fake.deviceStatus->availableStorage.reset();
    engine::ScopedLogCapture log;
    Run();
    ASSERT_EQ(DeviceEvents().size(), 1u);
    EXPECT_EQ(DeviceEvents()[0].parameters.at("freeDiskStorage"), ParameterValue(std::int64_t{-1}));
    EXPECT_EQ(DeviceEvents()[0].parameters.at("isLowRamDevice"), ParameterValue(false));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GetFreeDiskStorage error: "));
}

TEST_F(AnalyticsDeviceTest, TheArchitectureFollowsTheProcessorAndTheProcessWidth) {
    // Upper and lower case ARM each appear once, and both families are tried at 64 and 32 bits; a
    // 64-bit process on "ARMv8" gives "ARM64".
    const struct {
        const char* processor;
        bool is64Bit;
        const char* architecture;
    } cases[] = {
        {"ARMv8 Processor rev 1 (v8l)", true, "ARM64"},
        {"arm cortex-a53", false, "ARM"},
        {"Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", true, "x86_64"},
        {"AMD Athlon", false, "x86"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Architecture(c.processor, c.is64Bit), c.architecture) << c.processor;
}

TEST_F(AnalyticsDeviceTest, TemperaturesComeFromThePluginAndAreMinusOneWithoutIt) {
    sdks::plugins::TemperatureToolControl::Current().SetReadings(31.5f, 40, 38);
    EXPECT_EQ(Tools::TemperatureTool::GetBatteryTemperature(), 31.5f);
    EXPECT_EQ(Tools::TemperatureTool::GetCpuTemperature(), 40);
    EXPECT_EQ(Tools::TemperatureTool::GetGpuTemperature(), 38);

    // The plug-in made above belongs to the App's local state, so only a restart lets the next
    // reading try to create it again.
    RestartOnFakePlatform();
    sdks::plugins::TemperatureToolControl::Current().FailCalls(
        "class com.orvanta.tools.TemperatureTool not found");
    EXPECT_EQ(Tools::TemperatureTool::GetBatteryTemperature(), -1);
    EXPECT_EQ(Tools::TemperatureTool::GetCpuTemperature(), -1);
    // Creation would succeed from here on, yet the failed attempt is remembered and the reading
    // stays -1.
    sdks::plugins::TemperatureToolControl::Current().FailCalls(std::nullopt);
    EXPECT_EQ(Tools::TemperatureTool::GetGpuTemperature(), -1) << "the plug-in is made once";
}

}  // namespace
}  // namespace Orvanta::Analytics
