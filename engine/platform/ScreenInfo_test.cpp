/*
 * Checks the tablet limit from both sides, in both orientations and with no density, along with
 * the dpi sum.
 */
#include "engine/platform/ScreenInfo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenInfoTest, TabletsHaveAShortSideOfSixHundredDensityPixels) {
    // The default screen is 1080 / 2.625, about 411 density-independent pixels.
    EXPECT_FALSE(ScreenInfo{}.IsTablet());
    EXPECT_FLOAT_EQ(ScreenInfo{}.Dpi(), 420);
    EXPECT_TRUE((ScreenInfo{1536, 2048, {0, 0, 1536, 2048}, 2}.IsTablet()));
    EXPECT_TRUE((ScreenInfo{2048, 1536, {0, 0, 2048, 1536}, 2}.IsTablet()));
    // 1198 / 2 is 599, one short of the limit.
    EXPECT_FALSE((ScreenInfo{1198, 2000, {0, 0, 1198, 2000}, 2}.IsTablet()));
    EXPECT_FALSE((ScreenInfo{1080, 1920, {0, 0, 1080, 1920}, 0}.IsTablet()));
}

}  // namespace
}  // namespace engine
