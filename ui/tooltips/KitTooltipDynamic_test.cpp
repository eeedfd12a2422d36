/*
 * Drives a real tooltip frame by frame through simulated time and pointer input, and checks when
 * it is shown, visible and reported as closed. The fixture builds the tooltip from its template
 * under a panel and counts close events in closes. Shown and Visible differ on purpose: during the
 * close animation the first is already false while the second is still true. Several checks come
 * straight after a call, with no step between, because the effect must happen inside that call.
 */
#include "ui/tooltips/KitTooltipDynamic.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiFixture.h"
#include "ui/tooltips/KitTooltipTemplates.h"

namespace Orvanta::UI::Tooltips {
namespace {

using engine::TimeSpan;
using engine::Vector2;
using Data = KitTooltipDynamicData<KitTooltipLocalizedTextContent>;

// Subclasses of the kit may close it with a token of their own.
class ClosableTooltip : public KitTooltipDynamic {
  public:
    using KitTooltipDynamic::CloseAsync;
};

class KitTooltipDynamicTest : public engine::ui::testing::UiFixture {
  protected:
    KitTooltipDynamicTest() {
        // The tooltip sits under a panel of its own, so that tests can deactivate its parent.
        panel = &CreateRect("Panel", canvasRect, {0, 0, 1080, 1920});
        // Stretched over the whole canvas, so the tooltip's parent covers the same area as the
        // screen.
        panel->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        prefab = BuildKitTooltipTemplate<ClosableTooltip>("Tooltip", KitTooltipTemplateSettings{});
        // The tests act on this copy, while the fixture holds the template for as long as the test
        // runs.
        tooltip = &engine::Instantiate(*prefab->GetComponent<ClosableTooltip>(), panel);
        tooltip->OnClose().Add([this] { ++closes; });
    }

    static Data Request(TimeSpan closeAfter = TimeSpan::Zero) {
        Data data;
        // The middle of the 1080 x 1920 panel, far from the edges that would push the bubble
        // aside.
        data.WorldPoint = {540, 960};
        data.CloseAfter = closeAfter;
        return data;
    }
    bool Visible() const { return tooltip->GetGameObject().ActiveSelf(); }
    float Alpha() const { return tooltip->canvasGroup->Alpha(); }
    // Frames of 1/60 s for a span of seconds, and one more for the tween that starts a frame late.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds * 60 + 0.5f) + 1); }

    engine::ui::RectTransform* panel = nullptr;
    std::shared_ptr<engine::GameObject> prefab;
    ClosableTooltip* tooltip = nullptr;
    int closes = 0;
};

TEST_F(KitTooltipDynamicTest, TheShowFadesInAndSlidesTheBodyUpToItsPlace) {
    engine::Task<> show = tooltip->ShowAsync(Request());
    // ShowAsync has already lowered the body by the offset of 21 when it returns, so adding 21
    // gives the place it must end at.
    const engine::Vector3 target = tooltip->bodyTransform->Position() + engine::Vector3{0, 21, 0};
    EXPECT_TRUE(tooltip->Shown());
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Alpha(), 0);
    // Ten frames: 0.15 * 60 = 9 and the extra one. The animation needs 18, so the show is still
    // running here and finished after the second ten.
    StepSeconds(0.15f);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_GT(Alpha(), 0);
    StepSeconds(0.15f);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(tooltip->bodyTransform->Position().y, target.y);
}

TEST_F(KitTooltipDynamicTest, CloseAfterClosesThatLongAfterTheShowAndEndsTheShowsTask) {
    struct Case {
        const char* name;
        TimeSpan closeAfter;
        float showEnds;  // seconds after the show starts; the close follows at once
    };
    // One tick is the smallest time that closes by itself, so that close starts practically as the
    // animation ends. For one second the show ends at 0.3 + 1 = 1.3 s.
    for (const Case& c :
         {Case{"one tick", TimeSpan(1), 0.3f}, Case{"a second", TimeSpan::FromSeconds(1), 1.3f}}) {
        SCOPED_TRACE(c.name);
        closes = 0;
        engine::Task<> show = tooltip->ShowAsync(Request(c.closeAfter));
        // Stops 0.05 s short of the expected end, so that both a close too early and one too late
        // fail the test.
        StepSeconds(c.showEnds - 0.05f);
        EXPECT_FALSE(show.IsCompleted());
        EXPECT_TRUE(tooltip->Shown());
        StepSeconds(0.05f);
        EXPECT_TRUE(show.IsCompletedSuccessfully());
        EXPECT_FALSE(tooltip->Shown()) << "closing";
        // The object stays active until the close animation is over, though Shown is already
        // false.
        EXPECT_TRUE(Visible());
        StepSeconds(0.3f);
        EXPECT_FALSE(Visible());
        EXPECT_EQ(closes, 1);
    }

    // Zero never closes by itself.
    engine::Task<> show = tooltip->ShowAsync(Request(TimeSpan::Zero));
    StepSeconds(0.3f);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    // The show's task was done long before, yet the tooltip must still be open after ten idle
    // seconds.
    StepSeconds(10);
    EXPECT_TRUE(tooltip->Shown());
    EXPECT_TRUE(Visible());
}

TEST_F(KitTooltipDynamicTest, AReleaseAnywhereOrADragPastTheThresholdCloses) {
    const int threshold = eventSystem.PixelDragThreshold();
    const float drag = static_cast<float>(threshold);
    struct Case {
        const char* name;
        Vector2 from, to;
        bool closesBeforeRelease;
    };
    // The last two cases straddle the limit: one pixel less than the threshold keeps the tooltip
    // open until the release, the exact threshold closes it while the pointer is still down.
    const Case cases[] = {
        {"a tap on the tooltip", {540, 960}, {540, 960}, false},
        {"a tap elsewhere", {100, 100}, {100, 100}, false},
        {"a drag short of the threshold", {100, 100}, {100 + drag - 1, 100}, false},
        {"a drag of the threshold", {100, 100}, {100 + drag, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closes = 0;
        tooltip->ShowAsync(Request()).Forget();
        // Lets the show finish first, which also moves past the frame in which a release is
        // ignored.
        StepSeconds(0.3f);
        input->Press(c.from).MoveTo(c.to);
        PlayInput();
        EXPECT_EQ(tooltip->Shown(), !c.closesBeforeRelease);
        input->Release();
        PlayInput();
        EXPECT_FALSE(tooltip->Shown());
        StepSeconds(0.3f);
        EXPECT_FALSE(Visible());
        // In the drag case the release arrives during the close and must not raise a second event.
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(KitTooltipDynamicTest, TheClickThatOpensTheTooltipDoesNotCloseIt) {
    engine::ui::Image& image = CreateImage("Button", canvasRect, {0, 0, 200, 200});
    auto& button = image.GetGameObject().AddComponent<engine::ui::Button>();
    // The click handler runs before the tooltip's Update in the same frame, so Update sees the
    // release in the frame the show began.
    button.OnClick().Add([this] { tooltip->ShowAsync(Request()).Forget(); });

    input->Tap({100, 100});
    PlayInput();
    EXPECT_TRUE(tooltip->Shown());
    StepSeconds(0.3f);
    input->Tap({100, 100});  // again while shown: its release shows it anew
    PlayInput();
    StepSeconds(0.3f);
    EXPECT_TRUE(tooltip->Shown());
    EXPECT_TRUE(Visible());
    // The second tap stopped a show or an idle tooltip, not a close, so no event is due.
    EXPECT_EQ(closes, 0);

    // Away from the button nothing shows the tooltip anew, so this release counts as a dismissal.
    input->Tap({800, 1500});
    PlayInput();
    EXPECT_FALSE(tooltip->Shown());
}

TEST_F(KitTooltipDynamicTest, StoppedAnimationsLeaveTheShowPartlyFadedInButStillEndTheClose) {
    engine::CancellationTokenSource showToken;
    engine::Task<> show = tooltip->ShowAsync(Request(TimeSpan::FromSeconds(1)), showToken.Token());
    Steps(3);  // the back ease overshoots soon after
    showToken.Cancel();
    Step();
    EXPECT_TRUE(show.IsCompleted());
    const float stoppedAt = Alpha();
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 1);
    // Longer than the requested second: the timed close was part of the cancelled sequence and
    // went with it.
    StepSeconds(2);
    EXPECT_EQ(Alpha(), stoppedAt) << "no close is due after a stopped show";
    // Cancelling the token stops only the animation; the tooltip still counts as shown until a
    // close starts.
    EXPECT_TRUE(tooltip->Shown());

    engine::CancellationTokenSource closeToken;
    tooltip->CloseAsync(closeToken.Token()).Forget();
    // Seven frames, well short of the 18 the close takes, so the token cuts it off midway.
    StepSeconds(0.1f);
    EXPECT_TRUE(Visible());
    closeToken.Cancel();
    Step();
    // A cancelled close skips the rest of its animation but still hides the object and raises the
    // event.
    EXPECT_FALSE(Visible());
    EXPECT_EQ(closes, 1);

    // A show stops a running close, which still ends as a close.
    tooltip->ShowAsync(Request()).Forget();
    StepSeconds(0.3f);
    tooltip->CloseAsync().Forget();
    Step();
    tooltip->ShowAsync(Request()).Forget();
    // No frame has passed: the new show ended the old close inside its own call, and activated the
    // object after that close had deactivated it.
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(tooltip->Shown());
}

TEST_F(KitTooltipDynamicTest, AParentsDeactivationHidesTheTooltipForGood) {
    tooltip->ShowAsync(Request()).Forget();
    StepSeconds(0.3f);
    panel->GetGameObject().SetActive(false);
    // OnDisable clears the flag during the panel's deactivation, without waiting for a frame.
    EXPECT_FALSE(tooltip->Shown());
    panel->GetGameObject().SetActive(true);
    Step();
    // The tooltip also deactivated its own object, so the panel's return does not bring it back.
    EXPECT_FALSE(Visible());

    // A close cut short this way still reports it.
    tooltip->ShowAsync(Request()).Forget();
    StepSeconds(0.3f);
    tooltip->CloseAsync().Forget();
    Step();
    panel->GetGameObject().SetActive(false);
    panel->GetGameObject().SetActive(true);
    EXPECT_FALSE(Visible());
    // Only the interrupted close counts; the deactivation of the open tooltip earlier in this test
    // raised no event.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Orvanta::UI::Tooltips
