/*
 * Checks the picture names first on the fixture's default screen, which is no tablet, and then on
 * one altered to count as a tablet.
 */
#include "gametools/ThemesIconNamesHelper.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"

namespace Client::Tools {
namespace {

using Scripts::Data::IconType;

class ThemesIconNamesHelperTest : public engine::testing::AppFixture {};

TEST_F(ThemesIconNamesHelperTest, NamesFollowTheDevice) {
    // A reference, so the changes below reach the screen that the helper asks.
    engine::ScreenInfo& screen = app->GetPlatform().screen;
    EXPECT_FALSE(screen.IsTablet());
    EXPECT_EQ(ThemesIconNamesHelper::GetBigIconName(42), "42_mobile_illustration");
    EXPECT_EQ(ThemesIconNamesHelper::GetSmallIconName(42), "42_icon_mobile_illustration");

    screen.width = screen.height = 2048;
    screen.density = 2;
    // Stops the test here if the new size doesn't count as a tablet, since the names below would
    // then mean nothing.
    ASSERT_TRUE(screen.IsTablet());
    EXPECT_EQ(ThemesIconNamesHelper::GetBigIconName(42), "42_tablet_illustration");
    EXPECT_EQ(ThemesIconNamesHelper::GetSmallIconName(-7), "-7_icon_tablet_illustration");
    // An explicit type is used as given, even on a tablet; the key doesn't fit in 32 bits.
    EXPECT_EQ(ThemesIconNamesHelper::GetIconName(8800000001, IconType::icon_mobile_illustration),
              "8800000001_icon_mobile_illustration");
}

}  // namespace
}  // namespace Client::Tools
