/*
 * Checks that the debug menu's installer adds no builder to a container, and that the safe area
 * component turns pixels into anchor fractions.
 */
#include "modules/cheats/CheatsModule.h"

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/RectTransform.h"
#include "platform/cheats/CheatsContracts.h"

namespace Orvanta::Cheats {
namespace {

using CheatsModuleTest = engine::testing::AppFixture;

TEST_F(CheatsModuleTest, TheModuleIsNamedAndItsInstallerRegistersNothing) {
    EXPECT_EQ(CheatsModule().ModuleName(), "CheatsModule");
    // Made as a shared_ptr because GetModuleInstaller calls shared_from_this.
    auto config = std::make_shared<CheatsModuleConfig>();
    auto installer = config->GetModuleInstaller();
    engine::di::ContainerBuilder builder;
    installer->Install(builder);
    EXPECT_EQ(builder.Build()->ResolveAll<IGlobalCheatsBuilder>().size(), 0u);
}

// A 1080 x 2400 phone whose safe area leaves 90 pixels at the top and 60 at the bottom.
TEST_F(CheatsModuleTest, TheSafeAreaTakesTheScreensSafeCornersAsAnchors) {
    engine::ScreenInfo& screen = app->GetPlatform().screen;
    screen.width = 1080;
    screen.height = 2400;
    // The screen is set before the component is added, since Awake reads it once.
    screen.safeArea = {0, 60, 1080, 2250};
    engine::ui::RectTransform& rect = engine::ui::CreateUiObject("SafeArea");
    rect.GetGameObject().AddComponent<CheatsSafeArea>();
    // The lower edge is 60 / 2400 = 0.025; the upper one is (60 + 2250) / 2400 = 0.9625.
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0, 0.025f}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1, 0.9625f}));
}

}  // namespace
}  // namespace Orvanta::Cheats
