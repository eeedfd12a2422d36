#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/loop/App.h"
#include "engine/resources/Resources.h"
#include "ui/templates/PopupLayout.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Orvanta::UI::Templates {
namespace {

namespace ui = engine::ui;

class Screen : public BaseWindow {};
class BottomPopup : public BaseWindow {};

// A screen with a button above the banner and one lifted with it, and a pop-up rising from the bottom, built
// from the template parts and opened by the window manager as the game opens its windows. The screen is
// 1920 pixels high, as is the canvas, so the banner's pixels are canvas units.
class AboveBannerTest : public UI::testing::WindowsFixture {
  protected:
    AboveBannerTest() {
        engine::Resources::SetRoot(std::string(std::getenv("QUINTAVO_SOURCE_DIR")) + "/resources");
        app->GetPlatform().screen.height = 1920;
        auto screen = CreateWindowTemplate<Screen>("Screen", WindowLayersEnum::Fullscreen);
        ui::RectTransform& screenRoot = ui::RequireRectTransform(*screen);
        At(AboveBanner(screenRoot), "Play", {0.5f, 0}, {0, 100}, {400, 150});
        LiftAboveBanner(At(screenRoot, "Lifted", {0.5f, 0}, {0, 40}, {400, 50}));
        config->AddWindow("Screen", screen);

        auto popup = CreateWindowTemplate<BottomPopup>("BottomPopup", WindowLayersEnum::Popup);
        PopupLayout::BottomPanel(ui::RequireRectTransform(*popup), 600);
        config->AddWindow("BottomPopup", popup);
    }

    // The lower edge of the part, in canvas units above the bottom of the screen.
    template <class T>
    float Bottom(const std::string& part) {
        ui::RectTransform& root = ui::RequireRectTransform(*manager->GetWindow<T>());
        auto* rect = dynamic_cast<ui::RectTransform*>(root.Find(part));
        EXPECT_NE(rect, nullptr) << part;
        if (!rect)
            return -1;
        return rect->GetWorldCorners()[0].y - root.GetWorldCorners()[0].y;
    }
};

TEST_F(AboveBannerTest, TheWindowsPartsRiseAboveTheBannerWhileItShowsAndComeBackWhenItGoes) {
    manager->Open<Screen>();
    Step();
    const float play = Bottom<Screen>("AboveBanner/Play");
    const float lifted = Bottom<Screen>("Lifted");

    ads->SetBanner(true, 168);
    Step();
    EXPECT_FLOAT_EQ(Bottom<Screen>("AboveBanner/Play"), play + 168);
    EXPECT_FLOAT_EQ(Bottom<Screen>("Lifted"), lifted + 168);

    ads->SetBanner(false, 168);
    Step();
    EXPECT_FLOAT_EQ(Bottom<Screen>("AboveBanner/Play"), play);
    EXPECT_FLOAT_EQ(Bottom<Screen>("Lifted"), lifted);
}

TEST_F(AboveBannerTest, AWindowOpenedWhileTheBannerShowsMakesRoomForItAtOnce) {
    ads->SetBanner(true, 168);
    manager->Open<Screen>();
    manager->Open<BottomPopup>();
    Steps(30);  // the pop-up's shadow fades in

    EXPECT_FLOAT_EQ(Bottom<Screen>("AboveBanner/Play"), 100 + 168);
    EXPECT_FLOAT_EQ(Bottom<BottomPopup>("AboveBanner/Panel"), -40 + 168) << "the panel rests on the banner";
}

}  // namespace
}  // namespace Orvanta::UI::Templates
