/*
 * Tests a tooltip's life from ShowAsync to its end by the eight-second timer, a tap, a direct
 * Close, a cancelled token or destruction. The fixture instantiates a prefab, adds a close button
 * and counts the tooltip's click sounds. Each test holds the task of a show and moves the clock by
 * frames, so both the task's state and the visibility can be checked at chosen moments.
 */
#include "screens/widgets/elements/MenuTooltip.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/Lifetime.h"
#include "engine/ui/testing/UiFixture.h"
#include "ui/tooltips/KitTooltipTemplates.h"

namespace Client::Widgets {
namespace {

using Orvanta::UI::Tooltips::KitTooltipDynamicData;
using Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent;

class MenuTooltipTest : public engine::ui::testing::UiFixture {
  protected:
    MenuTooltipTest() {
        prefab = Orvanta::UI::Tooltips::BuildKitTooltipTemplate<MenuTooltip>(
            "Tooltip", Orvanta::UI::Tooltips::KitTooltipTemplateSettings{});
        tooltip = &engine::Instantiate(*prefab->GetComponent<MenuTooltip>(), &canvasRect);
        auto& closeArea = CreateImage("CloseArea", tooltip->GetTransform(), {0, 0, 1080, 1920});
        close = &closeArea.GetGameObject().AddComponent<engine::ui::Button>();
        tooltip->SetCloseButton(close);
        tooltip->OnPlayClickSound().Add([this] { ++sounds; });
        Step();
    }

    static KitTooltipDynamicData<KitTooltipLocalizedTextContent> Request(const char* text) {
        // The lambda copies only the pointer, so the text must live until ContentInit has run; the
        // string literals used here do.
        KitTooltipDynamicData<KitTooltipLocalizedTextContent> data;
        data.WorldPoint = {540, 960};
        data.ContentInit = [text](KitTooltipLocalizedTextContent& content) { content.SetText(text); };
        return data;
    }
    bool Shown() const { return tooltip->GetGameObject().ActiveSelf(); }
    // Frames of a tenth of a second.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    std::shared_ptr<engine::GameObject> prefab;
    MenuTooltip* tooltip = nullptr;
    engine::ui::Button* close = nullptr;
    int sounds = 0;
};

TEST_F(MenuTooltipTest, ItClosesEightSecondsAfterItsLastShow) {
    engine::Task<> first = tooltip->ShowAsync(Request("first"), {});
    EXPECT_TRUE(Shown());
    Seconds(5);
    engine::Task<> second = tooltip->ShowAsync(Request("second"), {});
    EXPECT_TRUE(first.IsCanceled());  // its close was replaced
    Seconds(7.8f);
    EXPECT_TRUE(Shown());  // 12.8 s after the first show
    EXPECT_FALSE(second.IsCompleted());
    // Now 8.2 s after the second show, so the restarted wait has run out. A timed close completes
    // the task and plays no sound.
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(sounds, 0);
}

TEST_F(MenuTooltipTest, ATapClosesItOnceWithTheSoundAndDisarmsTheButton) {
    engine::Task<> shown = tooltip->ShowAsync(Request("tap me"), {});
    tooltip->InitClose();
    tooltip->InitClose();  // armed twice, one listener
    close->Press();
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(shown.IsCanceled());

    // The tap used up the arming, so without a new InitClose the next press neither hides the
    // tooltip nor sounds.
    tooltip->ShowAsync(Request("again"), {}).Forget();
    close->Press();  // not armed for this show
    EXPECT_TRUE(Shown());
    EXPECT_EQ(sounds, 1);
    tooltip->Close();
    EXPECT_FALSE(Shown());
    // Runs past the eight seconds of the show that Close ended.
    Seconds(9);
    EXPECT_FALSE(Shown());
}

TEST_F(MenuTooltipTest, CancellingTheShowStopsOnlyTheAutoClose) {
    engine::CancellationTokenSource source;
    engine::Task<> shown = tooltip->ShowAsync(Request("stays"), source.Token());
    Seconds(1);
    source.Cancel();
    Step();
    EXPECT_TRUE(shown.IsCanceled());
    // Ten seconds after the show in all: cancelling ended the task but left the tooltip visible,
    // with no timer to hide it.
    Seconds(9);
    EXPECT_TRUE(Shown());
}

TEST_F(MenuTooltipTest, DestroyingItEndsTheWaitAndDropsItsListeners) {
    engine::Task<> shown = tooltip->ShowAsync(Request("gone"), {});
    tooltip->InitClose();
    // From here on the tooltip pointer must not be used, so only the task and the sound count are
    // checked.
    engine::Destroy(tooltip->GetGameObject());
    Seconds(9);
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_EQ(sounds, 0);
}

}  // namespace
}  // namespace Client::Widgets
