/*
 * Drives a manager from the shared fixture through its public operations and checks the stacks,
 * sorting orders, shadows, events and banner notices that result. The windows keep a journal of
 * their show, hide and dispose steps, so a test can tell what has run and in which order. Stack
 * and order changes are checked right after a call, while animated steps need Step or Steps to
 * play frames; about 30 frames make half a second. The Fast operations finish within the call and
 * need no frame.
 */
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"
#include "ui/windows/testing/JournaledWindow.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Orvanta::UI {
namespace {

using testing::JournaledWindow;
using Journal = std::vector<std::string>;

class PopupA : public JournaledWindow<BaseWindow> {};
class PopupB : public JournaledWindow<BaseWindow> {};
// The one pop-up here whose fade takes time, for tests that must look at a window while its hide
// is still playing.
class FadingPopup : public JournaledWindow<BaseWindowAnimatedAlpha> {};
class ScreenA : public JournaledWindow<BaseWindow> {};
class ScreenB : public JournaledWindow<BaseWindow> {};
class ScreenC : public JournaledWindow<BaseWindow> {};
class Overlay : public JournaledWindow<BaseWindow> {};
class SplashWindow : public JournaledWindow<BaseWindow> {};
// Deliberately given no template by the fixture, so each lookup of it fails.
class Unlisted : public BaseWindow {};

// Registers one template per window type and counts both window events. A test that cares only
// about its later part sets the counters back to zero first.
class WindowsManagerTest : public testing::WindowsFixture {
  protected:
    WindowsManagerTest() {
        // The name must equal the class name, because the manager looks a template up by the short
        // class name of T.
        AddWindow<PopupA>("PopupA", WindowLayersEnum::Popup);
        AddWindow<PopupB>("PopupB", WindowLayersEnum::Popup);
        AddWindow<FadingPopup>("FadingPopup", WindowLayersEnum::Popup);
        AddWindow<ScreenA>("ScreenA", WindowLayersEnum::Fullscreen);
        AddWindow<ScreenB>("ScreenB", WindowLayersEnum::Fullscreen);
        AddWindow<ScreenC>("ScreenC", WindowLayersEnum::Fullscreen);
        AddWindow<Overlay>("Overlay", WindowLayersEnum::Popover);
        AddWindow<SplashWindow>("SplashWindow", WindowLayersEnum::Splash);
        manager->OnOpenWindow().Add([this](bool) { ++opened; });
        manager->OnCloseWindow().Add([this](bool) { ++closed; });
    }

    WindowLayer& popup() { return Layer(WindowLayersEnum::Popup); }
    float ShadowAlpha(WindowLayer& layer) { return layer.Shadow->GetColor().a; }

    int opened = 0;
    int closed = 0;
};

TEST_F(WindowsManagerTest, AShadowedLayerStacksWindowsAboveTheShadowAndFadesItOutWhenEmpty) {
    WindowLayer& layer = popup();
    EXPECT_EQ(layer.Canvas->SortingOrder(), 100);
    EXPECT_EQ(layer.ShadowCanvas->SortingOrder(), 99);
    EXPECT_FALSE(layer.ShadowCanvas->Enabled());

    // Every window in this layer takes two orders, one for the shadow and one for itself: A gets
    // 101 and 102, then B gets 103 and 104. The shadow therefore always lies between the top
    // window and the one it covers.
    PopupA* a = manager->Open<PopupA>();
    EXPECT_EQ(a->SortingOrder(), 102);
    EXPECT_EQ(layer.ShadowCanvas->SortingOrder(), 101);
    Step();
    EXPECT_TRUE(layer.ShadowCanvas->Enabled());
    EXPECT_TRUE(layer.ShadowRaycaster->Enabled());
    Steps(30);  // the fade takes 0.5 s
    EXPECT_FLOAT_EQ(ShadowAlpha(layer), 0.8f);

    PopupB* b = manager->Open<PopupB>();
    EXPECT_EQ(b->SortingOrder(), 104);
    EXPECT_EQ(layer.ShadowCanvas->SortingOrder(), 103);
    Step();
    EXPECT_FALSE(a->IsShowing());  // covered, still in the stack
    EXPECT_TRUE(manager->IsOpened<PopupA>());

    manager->Close(b);
    // The shadow drops from 103 to 101 within the call, although A is shown again only when the
    // sequence plays.
    EXPECT_EQ(layer.ShadowCanvas->SortingOrder(), 101);
    Step();
    EXPECT_TRUE(a->IsShowing());
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), a);

    manager->Close(a);
    Step();
    EXPECT_TRUE(layer.ShadowCanvas->Enabled());  // fading out
    EXPECT_GT(ShadowAlpha(layer), 0.0f);
    Steps(30);
    EXPECT_FLOAT_EQ(ShadowAlpha(layer), 0.0f);
    EXPECT_FALSE(layer.ShadowCanvas->Enabled());
    EXPECT_FALSE(layer.ShadowRaycaster->Enabled());
    EXPECT_EQ(layer.ShadowCanvas->SortingOrder(), 100);
}

// With no shadow to fit in between, orders rise by one instead of two.
TEST_F(WindowsManagerTest, AnUnshadowedLayerGivesEachWindowTheNextOrder) {
    EXPECT_EQ(manager->Open<ScreenA>()->SortingOrder(), 1);
    EXPECT_EQ(manager->Open<ScreenB>()->SortingOrder(), 2);
    EXPECT_EQ(manager->Open<ScreenC>()->SortingOrder(), 3);
}

TEST_F(WindowsManagerTest, ShowAndHideStepsRunInOrderAndSwitchCanvasAndInput) {
    PopupA* a = manager->Open<PopupA>();
    EXPECT_FALSE(a->IsShowing());  // the sequence plays from the next frame
    Step();
    EXPECT_EQ(a->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_TRUE(a->IsShowing());
    EXPECT_EQ(opened, 1);

    PopupB* b = manager->Open<PopupB>();
    Step();
    // A covered window is hidden but not disposed: its journal ends with Hided, and it can be
    // shown again later.
    EXPECT_EQ(a->steps, (Journal{"StartShow", "Showed", "StartHide", "Hided"}));
    EXPECT_EQ(b->steps, (Journal{"StartShow", "Showed"}));
}

TEST_F(WindowsManagerTest, ReopeningTheTopWindowDoesNothing) {
    PopupA* a = manager->Open<PopupA>();
    Step();
    const size_t notices = ads->bannerNotices.size();

    engine::Sequence again = manager->Open(*a);
    // Three frames give any unwanted show step or banner notice time to appear before the journal
    // and the counts are compared.
    Steps(3);
    EXPECT_TRUE(again.IsComplete());
    EXPECT_EQ(a->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_EQ(ads->bannerNotices.size(), notices);
    EXPECT_EQ(opened, 1);
}

TEST_F(WindowsManagerTest, OpeningACoveredWindowMovesItToTheTopSoItIsNeverStackedTwice) {
    PopupA* a = manager->Open<PopupA>();
    PopupB* b = manager->Open<PopupB>();
    Step();
    a->IsDestroyAfterClose = false;

    // The stack goes from A, B to B, A. The new order counts on from B's 104, so A gets 106 and
    // not its former 102.
    manager->Open(*a);
    EXPECT_EQ(a->SortingOrder(), 106);  // above B at 104
    Step();
    EXPECT_TRUE(a->IsShowing());
    EXPECT_FALSE(b->IsShowing());

    manager->CloseFast(a);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), b);
    manager->CloseFast(b);
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popup));
    EXPECT_FALSE(a->IsShowing());  // not shown again from a second place in the stack
}

TEST_F(WindowsManagerTest, ClosingACoveredWindowRemovesItAtOnceAndLeavesTheTop) {
    PopupA* a = manager->Open<PopupA>();
    PopupB* b = manager->Open<PopupB>();
    Step();

    manager->Close(a);
    // No frame has played yet: A was already hidden by B, so its removal, disposal and close event
    // all happen inside the call.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(a->steps.back(), "Dispose");
    EXPECT_FALSE(manager->IsOpened<PopupA>());
    Step();
    // B stayed on top throughout, so it must not run its show steps a second time.
    EXPECT_EQ(b->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), b);
}

TEST_F(WindowsManagerTest, ADisposedWindowIsDestroyedHalfASecondLaterAndANewOneIsMadeNextTime) {
    PopupA* a = manager->Open<PopupA>();
    Step();
    manager->Close(a);
    Step();
    // The cache drops the window on disposal, before the object itself is destroyed, so a new
    // opening cannot pick up a window that is about to go.
    EXPECT_EQ(manager->GetCachedWindowByType<PopupA>(), nullptr);
    // The reference turns false once the object is destroyed, whereas the plain pointer could not
    // be tested after that.
    engine::Ref<PopupA> first(a);
    // Disposal started the half second: 29 frames fall just short of it, and two more pass it.
    Steps(29);
    EXPECT_TRUE(first);
    Steps(2);
    EXPECT_FALSE(first);

    PopupA* second = manager->Open<PopupA>();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(manager->GetCachedWindowByType<PopupA>(), second);
}

TEST_F(WindowsManagerTest, AWindowKeptAfterCloseIsReusedFromTheCache) {
    // GetWindow makes the copy without opening it, so the flag is set before the window is ever
    // shown or closed.
    PopupA* a = manager->GetWindow<PopupA>();
    a->IsDestroyAfterClose = false;
    manager->OpenFast(*a);
    manager->CloseFast(a);
    // Longer than the half second after which a disposed window would be destroyed, so getting the
    // same pointer back proves that it was kept.
    Steps(40);
    EXPECT_EQ(manager->Open<PopupA>(), a);
}

TEST_F(WindowsManagerTest, CloseFastOfTheTopShowsTheWindowBelowAndMovesTheShadowUnderIt) {
    PopupA* a = manager->OpenFast<PopupA>();
    manager->OpenFast<PopupB>();
    EXPECT_EQ(opened, 2);

    manager->CloseFast<PopupB>();
    // A is shown, hidden when B covers it, and shown again when B closes. That makes three open
    // events: A, B and A once more.
    EXPECT_EQ(a->steps, (Journal{"StartShow", "Showed", "StartHide", "Hided", "StartShow", "Showed"}));
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(popup().ShadowCanvas->SortingOrder(), 101);
    EXPECT_EQ(closed, 1);
}

TEST_F(WindowsManagerTest, CloseOfATypeThatIsNotOpenIsEmpty) {
    manager->OpenFast<PopupA>();
    // PopupB shares its layer with the open PopupA, so the search walks a stack that is not empty
    // and still must not close a window of another type.
    engine::Sequence none = manager->Close<PopupB>();
    Step();
    EXPECT_TRUE(none.IsComplete());
    EXPECT_TRUE(manager->IsOpened<PopupA>());
    EXPECT_EQ(closed, 0);
}

TEST_F(WindowsManagerTest, CloseAllPopUpsFinishesPlayingSequencesAndLeavesSplashAndFullscreen) {
    ScreenA* screen = manager->OpenFast<ScreenA>();
    SplashWindow* splash = manager->OpenFast<SplashWindow>();
    // Neither of these two openings has played a frame when the close is requested. Their finished
    // journals below come from the flag, which completes them inside the call.
    FadingPopup* fading = manager->Open<FadingPopup>();
    Overlay* overlay = manager->Open<Overlay>();

    engine::Sequence all = manager->CloseAllPopUps(true);
    // The opens were completed before the closes were built.
    EXPECT_EQ(fading->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_EQ(overlay->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popup));
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popover));

    Steps(20);  // the fade-out of 0.3 s
    EXPECT_EQ(fading->steps.back(), "Dispose");
    EXPECT_EQ(overlay->steps.back(), "Dispose");
    EXPECT_EQ(closed, 2);
    Steps(11);  // the shadows' fade of 0.5 s
    EXPECT_TRUE(all.IsComplete());
    EXPECT_FALSE(popup().ShadowCanvas->Enabled());
    EXPECT_FALSE(Layer(WindowLayersEnum::Popover).ShadowCanvas->Enabled());
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_TRUE(splash->IsShowing());
    EXPECT_EQ(ads->bannerNotices.back(), true);  // the splash window on top
}

TEST_F(WindowsManagerTest, AnImmediateCloseAllGivesOneCloseEventPerWindowAndShowsNothing) {
    manager->OpenFast<ScreenA>();
    // Only B refuses the banner, which lets the notices below tell which window was on top after
    // each close.
    manager->OpenFast<ScreenB>()->IsShowBanner = false;
    manager->OpenFast<ScreenC>();
    opened = 0;
    ads->bannerNotices.clear();

    // C goes first and uncovers B, giving false; B goes and uncovers A, giving true; A leaves
    // nothing open, giving false; the last false is the final notice. The uncovered windows are
    // not shown on the way, so no open event is raised.
    manager->CloseAllWindowsFast();
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(opened, 0);
    // The new top's flag after each close, then the highest open layer's (none: false), once more at the end.
    EXPECT_EQ(ads->bannerNotices, (std::vector<bool>{false, true, false, false}));
}

TEST_F(WindowsManagerTest, BannerNoticesFollowTheTopWindowAcrossLayers) {
    manager->Open<ScreenA>();
    Step();
    Overlay* overlay = manager->Open<Overlay>();
    // Changing the flag after Open still counts, because the notice is given when the window has
    // finished showing, in the next frame.
    overlay->IsShowBanner = false;
    Step();
    EXPECT_EQ(ads->bannerNotices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(manager->IsWindowShowBanner());

    manager->Close(overlay);
    Steps(31);                                   // given after the shadow's fade
    EXPECT_EQ(ads->bannerNotices.back(), true);  // the screen below allows it

    manager->Close<ScreenA>();
    Step();
    EXPECT_EQ(ads->bannerNotices.back(), false);  // nothing open
    // One notice each for the screen shown, the overlay shown, the overlay closed and the screen
    // closed.
    EXPECT_EQ(ads->bannerNotices.size(), 4u);
}

TEST_F(WindowsManagerTest, ReplaceGivesTheOldOrderAndDisposesTheOldWindowWhenItsHideEnds) {
    // The old window must be one that fades, so that its hide outlasts the replacement's show,
    // which is done after one frame.
    FadingPopup* old = manager->OpenFast<FadingPopup>();
    manager->OpenFast<PopupA>();
    manager->CloseFast<PopupA>();  // the fading window is on top again, at 102 over the shadow at 101
    ASSERT_EQ(old->SortingOrder(), 102);
    // Closing PopupA above has already raised a close event, which must not be counted for the
    // replacement.
    closed = 0;

    PopupB* replacement = manager->Replace<PopupB>(old);
    EXPECT_EQ(replacement->SortingOrder(), 102);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), replacement);
    EXPECT_EQ(popup().ShadowCanvas->SortingOrder(), 101);
    Step();
    EXPECT_EQ(replacement->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_EQ(closed, 0);  // the old window still fades out
    // Together with the frame before, this makes 19 frames, just over the 0.3 s fade of about 18,
    // after which the old window is disposed.
    Steps(18);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(old->steps.back(), "Dispose");
    EXPECT_EQ(ads->bannerNotices.back(), true);
}

TEST_F(WindowsManagerTest, ReplaceCurrentOpensIntoAnEmptyLayer) {
    PopupA* a = manager->GetWindow<PopupA>();
    // There is no top window to replace, so the call acts as an opening and gives the first order
    // of the layer, 102.
    manager->ReplaceCurrent(*a);
    EXPECT_EQ(a->SortingOrder(), 102);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), a);
}

TEST_F(WindowsManagerTest, IsTopWindowLooksAtTheTypeAndAtUpperLayers) {
    ScreenA* screen = manager->OpenFast<ScreenA>();
    PopupA* popupWindow = manager->OpenFast<PopupA>();
    EXPECT_TRUE(manager->IsTopWindow<ScreenA>(*screen, false));
    // The screen is still the top of its own layer; the pop-up in the layer above makes the
    // stricter question fail.
    EXPECT_FALSE(manager->IsTopWindow<ScreenA>(*screen, true));
    // The type is matched by dynamic cast, so the base class accepts whichever window is on top.
    EXPECT_TRUE(manager->IsTopWindow<BaseWindow>(*popupWindow, true));
    EXPECT_FALSE(manager->IsTopWindow<PopupB>(*popupWindow, true));
    EXPECT_EQ(manager->TopWindow<PopupA>(*popupWindow), popupWindow);
}

TEST_F(WindowsManagerTest, AWindowTypeWithoutTemplateIsRefusedWithAnError) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(manager->GetWindow<Unlisted>(), nullptr);
    EXPECT_EQ(manager->Open<Unlisted>(), nullptr);
    EXPECT_EQ(manager->OpenFast<Unlisted>(), nullptr);
    // The missing template is noticed before the old window is used, so the null argument is never
    // reached.
    EXPECT_EQ(manager->Replace<Unlisted>(nullptr), nullptr);
    // Open, OpenFast and Replace log one error each; GetWindow returns null without logging, which
    // leaves three for four calls.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unlisted"));
    for (int layer = 0; layer < kWindowLayerCount; ++layer)
        EXPECT_FALSE(manager->IsOpenedAny(static_cast<WindowLayersEnum>(layer)));
}

}  // namespace
}  // namespace Orvanta::UI
