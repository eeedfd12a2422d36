#include "core/tools/NativePlugins.h"

#include <gtest/gtest.h>

#include "core/tools/DeviceCultureInfo.h"
#include "core/tools/testing/DeviceFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using NativePluginsTest = testing::DeviceFixture;

TEST_F(NativePluginsTest, ThisMachineAnswersWithItsDeviceLocaleAndKnowsNoCountry) {
    app->GetPlatform().device.locale = "pt_BR";
    EXPECT_EQ(NativePlugins::Locale().GetLocale(), "pt_BR");
    EXPECT_EQ(NativePlugins::Geolocation().GetCountryCode(), std::nullopt);
}

TEST_F(NativePluginsTest, TheDeviceCultureIsTheLocaleAtFirstUse) {
    app->GetPlatform().device.locale = "pt_BR";
    EXPECT_EQ(DeviceCultureInfo::CurrentCulture().Name, "pt-BR");
    app->GetPlatform().device.locale = "de_DE";
    EXPECT_EQ(DeviceCultureInfo::CurrentCulture().Name, "pt-BR");
}

}  // namespace
}  // namespace Orvanta::Core::Tools
