/*
 * Drives the safe-area and banner-area elements on a real canvas: a test describes a screen in
 * pixels, adds elements under the canvas, steps the app and reads the rectangles back. Insets
 * arrive through Screen, which measures at its first use, so DescribeScreen has to run before
 * anything asks for a value. Banner changes come from a recording ads controller, and size changes
 * go through Display and the canvas listener. Expected values are in canvas units, which differ
 * from pixels once the canvas height and the measured screen height differ.
 */
#include "ui/screen/ASafeArea.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/fixtures/RecordingAdsController.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/testing/UiFixture.h"
#include "sdks/plugins/statusbar/StatusBarControl.h"
#include "ui/screen/ABannerArea.h"
#include "ui/screen/CanvasListener.h"
#include "ui/screen/SafeAreas.h"
#include "ui/screen/Screen.h"

namespace Orvanta::UI {
namespace {

using engine::Vector2;

// A root canvas of 1080 x 1920 units with a scaler and a canvas listener, over a screen the test describes.
class ScreenAreasTest : public engine::ui::testing::UiFixture {
  protected:
    ScreenAreasTest() {
        canvasRect.GetGameObject().AddComponent<engine::ui::CanvasScaler>();
        // The scaler marks this object as the root that FindScalerRoot returns for the elements
        // below it.
        listener = &canvasRect.GetGameObject().AddComponent<CanvasListener>();
    }

    // The screen in pixels, its safe area from the bottom, and the status bar; measured at the first use.
    void DescribeScreen(int height, float safeBottom, float safeTop, int statusBar = 0) {
        engine::ScreenInfo& screen = app->GetPlatform().screen;
        screen.width = 1080;
        screen.height = height;
        // The rectangle starts at the bottom: for 2400, 12 and 30 it is 2358 high and ends at
        // 2370, leaving 30 pixels above it.
        screen.safeArea = {0, safeBottom, 1080, height - safeBottom - safeTop};
        sdks::plugins::StatusBarControl::Current().SetHeight(statusBar);
    }

    template <class T>
    T& AddArea(engine::Rect area) {
        // The element is a direct child of the canvas, so its position and size are already in
        // root units.
        return CreateRect("Area", canvasRect, area).GetGameObject().AddComponent<T>();
    }
    static engine::ui::RectTransform& Rect(const engine::Component& area) {
        return engine::ui::RequireRectTransform(area);
    }

    CanvasListener* listener;
};

TEST_F(ScreenAreasTest, TheScreenTakesTheLargestTopInsetAndTheSafeAreasBottom) {
    DescribeScreen(2400, 12, 30, 24);
    EXPECT_FLOAT_EQ(Screen::ScreenHeight(), 2400);
    EXPECT_FLOAT_EQ(Screen::ScreenWidth(), 1080);
    EXPECT_FLOAT_EQ(Screen::TopOffset(), 30);  // the cut-out reaches lower than the bar
    EXPECT_FLOAT_EQ(Screen::BottomOffset(), 12);
    EXPECT_FALSE(Screen::IsIphoneX());
    EXPECT_FLOAT_EQ(Screen::ExtraTopPixels(), 0);

    // The new height must not show: the earlier calls have already fixed the measures.
    app->GetPlatform().screen.height = 1000;  // measured once per run
    EXPECT_FLOAT_EQ(Screen::ScreenHeight(), 2400);
}

TEST_F(ScreenAreasTest, InsetsReachTheElementsInRootCanvasUnits) {
    DescribeScreen(2400, 0, 0, 24);  // no cut-out, a 24-pixel status bar
    auto& height = AddArea<SafeAreaHeight>({0, 1800, 100, 50});
    auto& offset = AddArea<SafeAreaOffset>({0, 1800, 100, 50});
    offset.isTop = true;
    float top = 0;
    // Records the growth over the original height of 50 at the moment the element reports its
    // update.
    height.OnUpdated().Add([&] { top = Rect(height).SizeDelta().y - 50; });
    Step();

    EXPECT_NEAR(top, 19.2f, 1e-3);  // 24 x 1920 / 2400
    // The same 19.2 units move this element down, because isTop turns the offset into a
    // subtraction.
    EXPECT_NEAR(Rect(offset).AnchoredPosition().y, 1800 - 19.2f, 1e-3);
}

TEST_F(ScreenAreasTest, TheResizerInsetsItsEdgesByEachInsetOrByTheLargerWithUseMax) {
    DescribeScreen(1920, 10, 30);
    struct Case {
        bool useMax;
        Vector2 offsetMin, offsetMax;
    };
    // With insets 10 and 30, useMax gives 30 on both edges; without it the lower edge gets 10 and
    // the upper 30. The upper offset is negative because it points inward from the top.
    for (const Case& c : {Case{true, {0, 30}, {0, -30}}, Case{false, {0, 10}, {0, -30}}}) {
        SCOPED_TRACE(c.useMax);
        auto& area = AddArea<SafeAreaResizer>({0, 0, 100, 100});
        area.useMax = c.useMax;
        Step();
        EXPECT_EQ(Rect(area).OffsetMin(), c.offsetMin);
        EXPECT_EQ(Rect(area).OffsetMax(), c.offsetMax);
    }
}

TEST_F(ScreenAreasTest, ResizingTheRootReappliesFromTheCreationLayout) {
    DescribeScreen(1920, 40, 0);
    auto& offset = AddArea<SafeAreaOffset>({0, 100, 100, 50});
    Step();
    EXPECT_FLOAT_EQ(Rect(offset).AnchoredPosition().y, 140);
    int changes = 0;
    listener->OnDimensionsChanged().Add([&] { ++changes; });

    // The measured height stays 1920, so on the 960-unit canvas the 40-pixel inset is worth 20
    // units, and 40 again after the return. An element that added to its current position would
    // end at 160 instead of 140.
    engine::ui::Display::SetSize({1080, 960});
    Step();
    engine::ui::Display::SetSize({1080, 1920});
    Step();
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(Rect(offset).AnchoredPosition().y, 140);  // not 100 + 20 + 40
}

TEST_F(ScreenAreasTest, BannerAreasMakeRoomWhileTheBannerIsOnAndReturnWhenItGoesOff) {
    DescribeScreen(1920, 0, 0);
    auto ads = std::make_shared<Ads::testing::RecordingAdsController>();
    auto& height = AddArea<BannerAreaHeight>({0, 0, 100, 50});
    auto& offset = AddArea<BannerAreaOffset>({0, 20, 100, 50});
    auto& resizer = AddArea<BannerAreaResizer>({0, 0, 100, 100});
    Step();
    // The casts give the braced list one element type, which the loop needs to deduce it from
    // three different classes.
    for (ABannerArea* area : {static_cast<ABannerArea*>(&height), static_cast<ABannerArea*>(&offset),
                              static_cast<ABannerArea*>(&resizer)})
        area->Construct(ads);

    // No step follows, so the elements have to react to the controller's change itself: 50 + 150,
    // 20 + 150 and 0 + 150.
    ads->SetBanner(true, 150);
    EXPECT_FLOAT_EQ(Rect(height).SizeDelta().y, 200);
    EXPECT_FLOAT_EQ(Rect(offset).AnchoredPosition().y, 170);
    EXPECT_FLOAT_EQ(Rect(resizer).OffsetMin().y, 150);

    engine::ui::Display::SetSize({1080, 960});  // the canvas halves: so does the banner in its units
    Step();
    // 150 pixels are now 75 units, added to the original 50 and not to the enlarged 200.
    EXPECT_FLOAT_EQ(Rect(height).SizeDelta().y, 125);

    // The height is still passed while the banner is off, so the return to the original layout
    // must depend on the flag.
    ads->SetBanner(false, 150);
    EXPECT_FLOAT_EQ(Rect(height).SizeDelta().y, 50);
    EXPECT_FLOAT_EQ(Rect(offset).AnchoredPosition().y, 20);
    EXPECT_FLOAT_EQ(Rect(resizer).OffsetMin().y, 0);
}

TEST_F(ScreenAreasTest, ABannerAreaWithoutControllerKeepsItsLayoutAndADestroyedOneIsDropped) {
    auto& lonely = AddArea<BannerAreaOffset>({0, 20, 100, 50});
    Step();
    EXPECT_FLOAT_EQ(lonely.BannerHeight(), 0);
    lonely.UpdateBannerArea();
    EXPECT_FLOAT_EQ(Rect(lonely).AnchoredPosition().y, 20);

    auto ads = std::make_shared<Ads::testing::RecordingAdsController>();
    lonely.Construct(ads);
    // Both routes to the destroyed element are tried afterwards, the banner change and the canvas
    // resize. No expectation follows; the test passes by getting through them.
    engine::Destroy(lonely.GetGameObject());
    ads->SetBanner(true, 100);  // no longer heard
    engine::ui::Display::SetSize({1080, 960});
    Step();  // the listener drops it without touching it
}

}  // namespace
}  // namespace Orvanta::UI
