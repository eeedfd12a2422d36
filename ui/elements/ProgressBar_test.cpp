/*
 * Builds a straight and a radial progress bar from plain images and reads back the fill amount,
 * the caps' active flags and the end cap's position after each change. The amounts reported by the
 * straight bar's update event gather in one list, which shows when an animation has begun to move.
 * Animation tests start a fill, advance it with Step or Steps and compare the state in between.
 */
#include "ui/elements/ProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/testing/UiFixture.h"
#include "ui/elements/RadialProgressBar.h"

namespace Orvanta::UI::Elements {
namespace {

using engine::ui::Image;

class ProgressBarTest : public engine::ui::testing::UiFixture {
  protected:
    ProgressBarTest() {
        auto& rect = CreateRect("Bar", canvasRect, {0, 0, 400, 40});
        bar = &rect.GetGameObject().AddComponent<ProgressBar>();
        fill = &CreateImage("Fill", rect, {0, 0, 400, 40});
        startCap = &CreateImage("Start", rect, {0, 0, 40, 40});
        endCap = &CreateImage("End", rect, {0, 0, 40, 40});
        bar->SetParts(fill, &CreateImage("Back", rect, {0, 0, 400, 40}), startCap, endCap);
        bar->UpdateProgressBar().Add([this](float amount) { steps.push_back(amount); });
    }
    float EndX() const { return engine::ui::RequireRectTransform(*endCap).AnchoredPosition().x; }
    bool CapsShown() const {
        return startCap->GetGameObject().ActiveSelf() && endCap->GetGameObject().ActiveSelf();
    }

    ProgressBar* bar;
    Image* fill;
    Image* startCap;
    Image* endCap;
    std::vector<float> steps;
};

TEST_F(ProgressBarTest, SetProgressPlacesTheEndCapAndHidesBothCapsAtZero) {
    bar->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    // A quarter of the 400 wide bar is 0.25 * 400 = 100.
    EXPECT_FLOAT_EQ(EndX(), 100);
    EXPECT_TRUE(CapsShown());
    bar->SetProgress(0);
    EXPECT_FALSE(startCap->GetGameObject().ActiveSelf());
    EXPECT_FALSE(endCap->GetGameObject().ActiveSelf());
    // A progress below zero gives the start position 0, not -400.
    EXPECT_FLOAT_EQ(bar->CalcEndX(-1), 0);
}

TEST_F(ProgressBarTest, TheDefaultFillGoesFromZeroToTheSetAmountInHalfASecondShowingTheCapsAsItStarts) {
    // The default fill takes its target from the amount set here; starting it puts the image back
    // to 0 and hides the caps until the first step.
    bar->SetProgress(0.5f);
    engine::Task<> filling = bar->StartFillingAnimationAsync({});
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    EXPECT_FALSE(CapsShown());
    Step();
    EXPECT_TRUE(CapsShown());
    Steps(30);
    EXPECT_TRUE(filling.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(EndX(), 200);
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back(), 0.5f);
}

TEST_F(ProgressBarTest, AFillWithItsOwnStartTargetAndDelayStopsWhenCancelled) {
    engine::CancellationTokenSource cancel;
    engine::Task<> filling = bar->StartFillingAnimationAsync(cancel.Token(), 0.2f, 0.8f, 1.0f, 0.5f);
    EXPECT_TRUE(CapsShown());  // some progress from the start
    Steps(29);                 // within the delay
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2f);
    // The delay reports nothing: the event begins with the movement, not with the call.
    EXPECT_TRUE(steps.empty());
    Steps(16);
    // The amount after 29 + 16 = 45 steps is kept for comparison: cancelling must freeze it,
    // neither jumping on to 0.8 nor going back to 0.2.
    const float midway = fill->FillAmount();
    EXPECT_GT(midway, 0.2f);
    cancel.Cancel();
    Steps(5);
    EXPECT_TRUE(filling.IsCompletedSuccessfully());  // a stopped fill ends the task
    EXPECT_FLOAT_EQ(fill->FillAmount(), midway);
}

TEST_F(ProgressBarTest, TheRadialEndCapSitsOnTheCircleClockwiseFromTheTop) {
    auto& rect = CreateRect("Radial", canvasRect, {500, 500, 200, 200});
    auto& radial = rect.GetGameObject().AddComponent<RadialProgressBar>();
    Image& arc = CreateImage("Arc", rect, {0, 0, 200, 200});
    Image& start = CreateImage("RoundStart", rect, {0, 0, 20, 20});
    Image& end = CreateImage("RoundEnd", rect, {0, 0, 20, 20});
    radial.SetParts(&rect.GetGameObject().AddComponent<engine::ui::CanvasGroup>(), &arc, &start, &end);

    struct Case {
        float progress;
        float x, y;
    };
    // The circle's radius is 200 / 2 - 20 / 2 = 90, and the cases are quarter turns: top, right,
    // bottom, left.
    for (const Case& c : {Case{0.0f, 0, 90}, Case{0.25f, 90, 0}, Case{0.5f, 0, -90}, Case{0.75f, -90, 0}}) {
        SCOPED_TRACE(c.progress);
        engine::Vector3 place = radial.CalcRoundEndPosition(c.progress);
        // Sine and cosine of a rounded pi miss zero by a little, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(place.x, c.x, 1e-3);
        EXPECT_NEAR(place.y, c.y, 1e-3);
    }
    radial.SetProgress(0);
    EXPECT_FALSE(end.GetGameObject().ActiveSelf());
    EXPECT_TRUE(start.GetGameObject().ActiveSelf());  // the start cap is left alone
    radial.SetProgressAndHideIfProgressZero(0);
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    radial.SetProgressAndHideIfProgressZero(0.25f);
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    EXPECT_NEAR(end.GetTransform().LocalPosition().x, 90, 1e-3);
}

}  // namespace
}  // namespace Orvanta::UI::Elements
