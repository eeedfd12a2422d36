/*
 * Reads the real facts of the machine that runs the tests, so the checks ask for consistency and
 * presence instead of fixed values. The locale test alone fills the structure by hand.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceInfoTest, DesktopFactsAreConsistent) {
    const DeviceInfo info = ReadDesktopDeviceInfo("com.example.one");
    EXPECT_EQ(info.type, DeviceType::Desktop);
    EXPECT_STREQ(ToString(info.type), "Desktop");
    EXPECT_FALSE(info.operatingSystem.empty());
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.LanguageCode().empty());
    // The language must follow from the locale reported beside it, whatever the environment sets.
    EXPECT_EQ(info.language, SystemLanguageOfLocale(info.locale));
    EXPECT_FALSE(info.processorType.empty());
    EXPECT_EQ(info.is64BitProcess, sizeof(void*) == 8);
    EXPECT_GT(info.systemMemorySize, 0);
    EXPECT_FALSE(info.graphicsDeviceType.empty());
}

TEST(DeviceInfoTest, IdentifierIsStablePerApplication) {
    const std::string one = ReadDesktopDeviceInfo("com.example.one").uniqueIdentifier;
    // An MD5 digest has 16 bytes, written as two hex digits each.
    EXPECT_EQ(one.size(), 32u);
    // A second full read must give the same identifier, so nothing that varies between calls may
    // enter the hash.
    EXPECT_EQ(one, ReadDesktopDeviceInfo("com.example.one").uniqueIdentifier);
    EXPECT_NE(one, ReadDesktopDeviceInfo("com.example.two").uniqueIdentifier);
}

TEST(DeviceInfoTest, LocaleParts) {
    DeviceInfo info;
    info.locale = "tr_TR";
    EXPECT_EQ(info.LanguageCode(), "tr");
    EXPECT_EQ(info.RegionCode(), "TR");
    info.locale = "en";
    EXPECT_EQ(info.LanguageCode(), "en");
    EXPECT_EQ(info.RegionCode(), "");
}

}  // namespace
}  // namespace engine
