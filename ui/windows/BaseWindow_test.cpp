/*
 * Tests the window base classes through a real manager, with scripted input and time advanced
 * frame by frame. Each test asks the manager for a window, opens or closes it, steps a number of
 * frames and reads position, alpha, canvas or raycaster state. A frame is a sixtieth of a second,
 * so a 0.3 s animation takes 18 frames and the tests step 19 to be past its end. The game screen
 * tests add a fixture that records pause and home events and answers the exit window by hand.
 */
#include "ui/windows/BaseWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/tween/Ease.h"
#include "ui/windows/BaseGameWindow.h"
#include "ui/windows/BaseLoadingWindow.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"
#include "ui/windows/BaseWindowAnimatedPos.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"
#include "ui/windows/BaseWindowAnimatedPosWithDrag.h"
#include "ui/windows/testing/JournaledWindow.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Orvanta::UI {
namespace {

using engine::Ease;
using engine::Vector2;
using testing::JournaledWindow;

// The manager is asked for windows by type, so each template needs a class of its own even when it
// adds nothing.
class AlphaWindow : public BaseWindowAnimatedAlpha {};
class PosWindow : public BaseWindowAnimatedPos {};
class PosAlphaWindow : public BaseWindowAnimatedPosAlpha {};
// Makes the chosen type public so that a test can store a value directly, without going through
// PreInitializeAnimation.
class MultipleWindow : public BaseWindowAnimatedMultiple {
  public:
    using BaseWindowAnimatedMultiple::_animationType;
};
class DragWindow : public BaseWindowAnimatedPosWithDrag {};
// This window and the three after it record the calls made on them in steps, which the back-key
// tests read.
class ScreenWindow : public JournaledWindow<BaseWindow> {};
class PopupWindow : public JournaledWindow<BaseWindow> {};
class OtherPopup : public JournaledWindow<BaseWindow> {};
class OverlayWindow : public JournaledWindow<BaseWindow> {};

// The layer canvases are 1080 x 1920 units, so a window's off-screen places are a screen away.
constexpr float kHeight = 1920;
constexpr float kWidth = 1080;

// Puts the scripted input behind engine::Input and registers one template for each window type, so
// a test can get any of these windows from the manager without further setup.
class BaseWindowTest : public testing::WindowsFixture {
  protected:
    BaseWindowTest() : input(std::make_shared<engine::ScriptedInput>()) {
        engine::Input::SetSource(input);
        AddWindow<AlphaWindow>("AlphaWindow", WindowLayersEnum::Popup);
        AddWindow<PosWindow>("PosWindow", WindowLayersEnum::Popup);
        auto posAlpha = AddWindow<PosAlphaWindow>("PosAlphaWindow", WindowLayersEnum::Popup);
        // This base class does not take the window's own rectangle in InitializeWindow, so the
        // template has to be given one here.
        posAlpha->SetWindowTransform(dynamic_cast<engine::ui::RectTransform*>(&posAlpha->GetTransform()));
        AddWindow<MultipleWindow>("MultipleWindow", WindowLayersEnum::Popup);
        AddWindow<DragWindow>("DragWindow", WindowLayersEnum::Popup);
        AddWindow<ScreenWindow>("ScreenWindow", WindowLayersEnum::Fullscreen);
        AddWindow<PopupWindow>("PopupWindow", WindowLayersEnum::Popup);
        AddWindow<OtherPopup>("OtherPopup", WindowLayersEnum::Popup);
        AddWindow<OverlayWindow>("OverlayWindow", WindowLayersEnum::Popover);
    }

    // The key goes down in one frame and up in the next, when windows hear it.
    void PressBack() {
        input->PressKey(engine::KeyCode::Escape);
        Steps(2);
    }

    static Vector2 Position(BaseWindow& window) {
        return engine::ui::RequireRectTransform(window).AnchoredPosition();
    }
    // For windows with a canvas group only, as the component is used directly; a caller that
    // handles mixed windows looks for the component first.
    static float Alpha(BaseWindow& window) { return window.GetComponent<engine::ui::CanvasGroup>()->Alpha(); }

    std::shared_ptr<engine::ScriptedInput> input;
};

// What one variant shows and hides from and to, and how its hide moves.
struct VariantCase {
    std::string name;
    std::function<BaseWindow*(WindowsManager&)> make;
    // The two start values are read right after Open, before a frame has passed, and the two end
    // values once the hide is over.
    Vector2 showFrom;
    float alphaFrom;
    Vector2 hideTo;
    float alphaTo;
    Ease hideEase;
    bool hideMovesPosition;  // else the alpha carries the hide ease
};

// The sliding cases come in from the top and leave at the bottom, so with a multiplier of 1 they
// start at y = 1920 and end at y = -1920. MultiplePos is the one slide whose hide is expected to
// use out-quad.
std::vector<VariantCase> VariantCases() {
    auto multiple = [](AnimationWindowType type) {
        return [type](WindowsManager& manager) -> BaseWindow* {
            MultipleWindow* window = manager.GetWindow<MultipleWindow>();
            // Has to come before Open, because Show reads the type and the sides when it is
            // called.
            window->PreInitializeAnimation(type, Side::Top, Side::Bottom);
            return window;
        };
    };
    return {
        {"Alpha",
         [](WindowsManager& m) -> BaseWindow* { return m.GetWindow<AlphaWindow>(); },
         {0, 0},
         0,
         {0, 0},
         0,
         Ease::InQuad,
         false},
        {"Pos",
         [](WindowsManager& m) -> BaseWindow* { return m.GetWindow<PosWindow>(); },
         {0, kHeight},
         1,
         {0, -kHeight},
         1,
         Ease::InQuad,
         true},
        {"PosAlpha",
         [](WindowsManager& m) -> BaseWindow* { return m.GetWindow<PosAlphaWindow>(); },
         {0, kHeight},
         0,
         {0, -kHeight},
         0,
         Ease::InQuad,
         true},
        {"MultipleAlpha", multiple(AnimationWindowType::alpha), {0, 0}, 0, {0, 0}, 0, Ease::InQuad, false},
        {"MultiplePos",
         multiple(AnimationWindowType::pos),
         {0, kHeight},
         1,
         {0, -kHeight},
         1,
         Ease::OutQuad,
         true},
        {"Drag",
         [](WindowsManager& m) -> BaseWindow* { return m.GetWindow<DragWindow>(); },
         {0, kHeight},
         1,
         {0, -kHeight},
         1,
         Ease::InQuad,
         true},
    };
}

TEST_F(BaseWindowTest, EachVariantShowsAndHidesFromAndToItsPlacesWithItsEase) {
    for (const VariantCase& variant : VariantCases()) {
        SCOPED_TRACE(variant.name);
        BaseWindow* window = variant.make(*manager);
        const bool fades = window->GetComponent<engine::ui::CanvasGroup>() != nullptr;
        manager->Open(*window);
        // No frame has passed yet: Show itself places the window, so it cannot be seen at rest
        // before the slide begins.
        EXPECT_EQ(Position(*window), variant.showFrom);
        if (fades) {
            EXPECT_FLOAT_EQ(Alpha(*window), variant.alphaFrom);
        }

        Steps(31);  // every show is over within 0.5 s
        EXPECT_EQ(Position(*window), (Vector2{0, 0}));
        if (fades) {
            EXPECT_FLOAT_EQ(Alpha(*window), 1);
        }

        // Set before the close, since Dispose reads the flag; otherwise the window would be
        // destroyed half a second after its hide.
        window->IsDestroyAfterClose = false;
        manager->Close(window);
        EXPECT_EQ(Position(*window), (Vector2{0, 0}));
        Step(0.15f);  // half of the 0.3 s hide
        // In-quad gives 0.25 at half time, so a slide towards -1920 stands at -480 and a fade at
        // 0.75. Out-quad gives 0.75, which puts the slide at -1440.
        const float half = engine::EvaluateEase(variant.hideEase, 0.5f);
        if (variant.hideMovesPosition) {
            EXPECT_NEAR(Position(*window).y, variant.hideTo.y * half, 1.0f);
        } else {
            EXPECT_NEAR(Alpha(*window), 1 - half, 0.01f);
        }
        // Twenty frames are a third of a second, more than the 0.15 s left of the hide.
        Steps(20);
        EXPECT_EQ(Position(*window), variant.hideTo);
        if (fades) {
            EXPECT_FLOAT_EQ(Alpha(*window), variant.alphaTo);
        }
        EXPECT_FALSE(window->IsShowing());
    }
}

TEST_F(BaseWindowTest, AnAlphaWindowFadesInFromTheAlphaItHas) {
    AlphaWindow* window = manager->GetWindow<AlphaWindow>();
    window->IsDestroyAfterClose = false;
    manager->Open(*window);
    Step(0.15f);
    // Out-quad is at 0.75 halfway, so a value near that shows the fade began at 0.
    const float halfway = Alpha(*window);
    EXPECT_NEAR(halfway, engine::EvaluateEase(Ease::OutQuad, 0.5f), 0.01f);
    // Ten frames finish the remaining 0.15 s, which brings the alpha to 1 before the fast close.
    Steps(10);

    manager->CloseFast(window);  // a fast hide leaves it transparent
    EXPECT_FLOAT_EQ(Alpha(*window), 0);
    manager->Open(*window);
    Step(0.15f);
    // The same value as in the first show means that the second fade began at the 0 left by the
    // fast close. Starting from 1, the alpha would have stayed there.
    EXPECT_FLOAT_EQ(Alpha(*window), halfway);
}

TEST_F(BaseWindowTest, TheOffScreenPlaceIsTheParentSizeTimesTheMultiplierTowardsTheSide) {
    struct Case {
        Side side;
        Vector2 expected;
    };
    // With multiplier 2 the places are 2160 units to the side and 3840 up or down. The last case
    // is a value outside the enumeration, for which GetPos falls past its switch and returns the
    // resting place.
    for (const Case& c : {Case{Side::Left, {-2 * kWidth, 0}}, Case{Side::Right, {2 * kWidth, 0}},
                          Case{Side::Top, {0, 2 * kHeight}}, Case{Side::Bottom, {0, -2 * kHeight}},
                          Case{static_cast<Side>(7), {0, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        PosWindow* window = manager->GetWindow<PosWindow>();
        window->SetMultiplierPos(2);
        window->PreInitializeAnimation(c.side, c.side);
        // The fast open puts the window at rest and the fast close does not move it, so the place
        // read after the animated open must come from Show.
        manager->OpenFast(*window);
        manager->CloseFast(window);
        manager->Open(*window);
        EXPECT_EQ(Position(*window), c.expected);
        manager->CloseFast(window);
        Steps(31);  // destroyed; the next case makes a new one
    }
}

TEST_F(BaseWindowTest, AStoredParentSizeIsUsedInsteadOfTheParentsRectangle) {
    PosWindow* window = manager->GetWindow<PosWindow>();
    window->SetStoredParentSize({0, 0, 400, 800});
    window->PreInitializeAnimation(Side::Right, Side::Bottom);
    manager->Open(*window);
    // The parent's rectangle would give x = 1080; the stored width of 400 times the default
    // multiplier of 1 gives 400.
    EXPECT_EQ(Position(*window), (Vector2{400, 0}));
}

TEST_F(BaseWindowTest, AMultipleWindowFallsBackToItsDefaultTypeAndTreatsUnknownTypesAsNone) {
    MultipleWindow* window = manager->GetWindow<MultipleWindow>();
    window->IsDestroyAfterClose = false;
    window->PreInitializeAnimation(AnimationWindowType::pos, Side::Left, Side::Right);
    // Only the type is dropped and the sides are kept. Were the slide still in force, the window
    // would start at x = -1080 instead of at rest.
    window->ResetAnimationType();
    manager->Open(*window);
    EXPECT_EQ(Position(*window), (Vector2{0, 0}));  // the default fade
    EXPECT_FLOAT_EQ(Alpha(*window), 0);
    // The fast close sets the alpha to 0 under the default fade, so the 1 expected below has to be
    // set by the next Show.
    manager->CloseFast(window);

    window->_animationType = static_cast<AnimationWindowType>(7);
    manager->Open(*window);
    EXPECT_TRUE(window->IsShowing());  // none: on at once, at rest and opaque
    EXPECT_FLOAT_EQ(Alpha(*window), 1);
    Step();
    EXPECT_EQ(Position(*window), (Vector2{0, 0}));
}

TEST_F(BaseWindowTest, ADragWindowOvershootsToItsDragPlaceAndSettles) {
    DragWindow* window = manager->GetWindow<DragWindow>();
    window->SetDrag(true, {0, -50});
    manager->Open(*window);
    Steps(30);  // 0.5 s
    EXPECT_NEAR(Position(*window).y, -50, 1);
    // Settling takes six frames; the seventh makes sure that it has ended.
    Steps(7);
    EXPECT_EQ(Position(*window), (Vector2{0, 0}));

    manager->CloseFast(window);
    EXPECT_EQ(Position(*window), (Vector2{0, kHeight}));  // ready on its show side
}

TEST_F(BaseWindowTest, InputIsOnOnlyBetweenTheEndOfTheShowAndTheStartOfTheHide) {
    AlphaWindow* window = manager->GetWindow<AlphaWindow>();
    auto* raycaster = window->GetComponent<engine::ui::GraphicRaycaster>();
    manager->Open(*window);
    Step();
    EXPECT_TRUE(window->IsShowing());
    EXPECT_FALSE(raycaster->Enabled());
    // With the step above these make 19 frames, one more than the fade needs, so OnShowed has run
    // and switched the raycaster on.
    Steps(18);
    EXPECT_TRUE(raycaster->Enabled());

    manager->Close(window);
    Step();
    EXPECT_FALSE(raycaster->Enabled());
    // The canvas has to stay on while the fade runs, or the hide could not be seen; it goes off in
    // OnHided.
    EXPECT_TRUE(window->IsShowing());
    Steps(18);
    EXPECT_FALSE(window->IsShowing());
}

TEST_F(BaseWindowTest, SortingOrderWithoutCanvasReadsTenAndIgnoresWrites) {
    auto bare = engine::GameObject::CreateTemplate("Bare");
    auto& window = bare->AddComponent<PopupWindow>();
    // The window was added by hand and has no canvas, so the 55 is dropped and the getter returns
    // its fallback.
    window.SetSortingOrder(55);
    EXPECT_EQ(window.SortingOrder(), 10);
}

TEST_F(BaseWindowTest, TheBackKeyClosesOnlyTheTopWindowOfTheHighestOpenLayer) {
    ScreenWindow* screen = manager->OpenFast<ScreenWindow>();
    PopupWindow* below = manager->OpenFast<PopupWindow>();
    OtherPopup* top = manager->OpenFast<OtherPopup>();
    OverlayWindow* overlay = manager->OpenFast<OverlayWindow>();
    overlay->BackButtonEnabled = false;
    // OnShowed reads the flag, and the first open had already subscribed the overlay. Closing
    // drops that subscription, and the second open does not take a new one.
    manager->CloseFast(overlay);
    manager->OpenFast(*overlay);  // shown again without listening

    PressBack();  // an open pop-over without back key keeps the lower layers from it
    EXPECT_TRUE(top->steps.back() != "CloseButton");
    manager->CloseFast(overlay);

    PressBack();
    EXPECT_EQ(top->steps.back(), "Dispose");
    // The lower windows listen for the same key, so a count of 0 shows that their own top-window
    // test turned it down.
    EXPECT_EQ(std::count(below->steps.begin(), below->steps.end(), "CloseButton"), 0);
    EXPECT_EQ(std::count(screen->steps.begin(), screen->steps.end(), "CloseButton"), 0);

    // With the upper pop-up closed, the one below is now the top of its layer and takes the next
    // press; the fullscreen window gets its turn when no pop-up is left.
    PressBack();
    EXPECT_EQ(below->steps.back(), "Dispose");
    EXPECT_EQ(std::count(screen->steps.begin(), screen->steps.end(), "CloseButton"), 0);

    PressBack();
    EXPECT_EQ(screen->steps.back(), "Dispose");
}

// Both ways of closing are tried, since each has to drop the subscription that was taken while the
// flag was still on.
TEST_F(BaseWindowTest, AWindowStopsHearingTheBackKeyWhenItHidesThoughItsFlagWasSwitchedOffMeanwhile) {
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "animated");
        PopupWindow* hidden = manager->OpenFast<PopupWindow>();
        hidden->IsDestroyAfterClose = false;
        hidden->BackButtonEnabled = false;  // while it listens
        if (fast) {
            manager->CloseFast(hidden);
        } else {
            manager->Close(hidden);
            Steps(31);
        }
        OtherPopup* shown = manager->OpenFast<OtherPopup>();
        // Forgets the steps of the close just made, so that the count below covers the key press
        // alone.
        hidden->steps.clear();

        PressBack();  // one press closes one window
        EXPECT_EQ(shown->steps.back(), "Dispose");
        EXPECT_EQ(std::count(hidden->steps.begin(), hidden->steps.end(), "CloseButton"), 0);
        // The hidden window stays in the manager's cache and is used again in the second round.
        // With the flag still off it would not subscribe when shown, and that round would test
        // nothing.
        hidden->BackButtonEnabled = true;
        Steps(31);
    }
}

// A game screen whose exit window is a real pop-up; the test answers it.
class GameScreen : public BaseGameWindow {
  public:
    // The callbacks are kept so that the test can give the player's answer itself.
    std::function<void()> leave;
    std::function<void()> stay;
    std::function<void()> closeSettings;

  protected:
    void OpenExitWindow(std::function<void()> onExitRequested,
                        std::function<void()> onExitCanceled) override {
        // The pop-up counts because of its layer: while it is open, the game's back-key rule finds
        // the Popup layer taken.
        Manager()->OpenFast<PopupWindow>();
        leave = std::move(onExitRequested);
        stay = std::move(onExitCanceled);
    }
    void OpenSettings(std::function<void()> onClose) override {
        Manager()->OpenFast<PopupWindow>();
        closeSettings = std::move(onClose);
    }
};

// Opens a game screen without animation and records what it raises: each pause value in order and
// the number of times the player left for home.
class GameWindowTest : public BaseWindowTest {
  protected:
    GameWindowTest() {
        auto screen = AddWindow<GameScreen>("GameScreen", WindowLayersEnum::Fullscreen);
        screen->PreInitializeAnimation(AnimationWindowType::none, Side::Top, Side::Bottom);
        game = manager->OpenFast<GameScreen>();
        game->OnPauseChanged().Add([this](bool paused) { pauses.push_back(paused); });
        game->OnClickHome().Add([this] { ++homes; });
        Step();
    }

    GameScreen* game = nullptr;
    std::vector<bool> pauses;
    int homes = 0;
};

TEST_F(GameWindowTest, TheBackKeyPausesOnceAndStayingResumes) {
    PressBack();
    EXPECT_EQ(pauses, (std::vector<bool>{true}));  // the game rule saw the exit window in the Popup layer
    ASSERT_TRUE(game->stay);

    PressBack();  // the exit pop-up takes the key and closes itself
    // The game's rule was stopped when the exit window opened, so the press that closes the pop-up
    // does not pause a second time.
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    // Closing the pop-up does not call either callback, so the game stays paused until this
    // answer.
    game->stay();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    PressBack();  // the back key works again
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
    game->leave();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(pauses.size(), 3u);  // leaving does not resume
}

TEST_F(GameWindowTest, TheButtonsAskToLeaveAndOpenTheSettings) {
    auto makeButton = [&](const char* name) -> engine::ui::Button& {
        return engine::ui::CreateUiObject(name, &game->GetTransform())
            .GetGameObject()
            .AddComponent<engine::ui::Button>();
    };
    // The buttons hang under the fixture's screen and not under the window being tested, so they
    // outlive it and can still be checked after it is destroyed.
    engine::ui::Button& back = makeButton("Back");
    engine::ui::Button& settings = makeButton("Settings");
    auto screenTemplate = CreateWindowTemplate<GameScreen>("GameScreen", WindowLayersEnum::Fullscreen);
    // The buttons are wired before the start hook runs.
    GameScreen& other =
        engine::Instantiate(*screenTemplate, &Layer(WindowLayersEnum::Fullscreen).Canvas->GetTransform());
    other.SetButtons(&back, &settings);
    std::vector<bool> otherPauses;
    other.OnPauseChanged().Add([&](bool paused) { otherPauses.push_back(paused); });
    // The window was not made by the manager, so it is initialized by hand; its exit and settings
    // hooks open their pop-ups through Manager().
    other.InitializeWindow(*manager);
    // Lets Start run, which connects the two buttons; a press before it would reach no handler.
    Step();

    settings.Press();
    EXPECT_EQ(otherPauses, (std::vector<bool>{true}));
    other.closeSettings();
    EXPECT_EQ(otherPauses, (std::vector<bool>{true, false}));
    back.Press();
    // The settings were closed through their callback, so the game had resumed and the back button
    // pauses it anew.
    EXPECT_EQ(otherPauses, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(other.leave);

    engine::Destroy(other.GetGameObject());
    // OnDestroy clears both click events, so a button that outlives its window does not call into
    // it.
    EXPECT_FALSE(back.OnClick().HasSubscribers());
    EXPECT_FALSE(settings.OnClick().HasSubscribers());
}

class LoadingWindow : public BaseLoadingWindow {};

TEST_F(BaseWindowTest, TheLoadingSpinnerRunsFromTheEndOfTheShowToTheEndOfTheHide) {
    auto loadingTemplate = AddWindow<LoadingWindow>("LoadingWindow", WindowLayersEnum::Splash);
    auto& spinnerRect = engine::ui::CreateUiObject("Spinner", &loadingTemplate->GetTransform());
    auto& spinner = loadingTemplate->GetGameObject().AddComponent<Elements::LoaderAnimation>();
    spinner.SetRectTransform(&spinnerRect);
    loadingTemplate->SetLoaderAnimation(&spinner);
    // The spinner starts inactive, so finding it active later means that the loader animation was
    // played.
    spinnerRect.GetGameObject().SetActive(false);

    LoadingWindow* window = manager->Open<LoadingWindow>();
    // The window has a spinner of its own, separate from the template's, and that is the one to
    // watch.
    engine::GameObject& shown = *window->GetGameObject().Children().front();
    Steps(10);
    EXPECT_FALSE(shown.ActiveSelf());  // still fading in
    // Nineteen frames in all, one past the fade, so OnShowed has started the spinner. The hide
    // below is timed the same way and ends with OnHided stopping it.
    Steps(9);
    EXPECT_TRUE(shown.ActiveSelf());

    manager->Close(window);
    Steps(10);
    EXPECT_TRUE(shown.ActiveSelf());  // still fading out
    Steps(9);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST_F(BaseWindowTest, ALoadingWindowWithoutASpinnerLogsAndCloses) {
    // This template gets no loader animation, which sends OnShowed down its error path.
    AddWindow<LoadingWindow>("LoadingWindow", WindowLayersEnum::Splash);
    engine::ScopedLogCapture log;
    LoadingWindow* window = manager->Open<LoadingWindow>();
    // The error is logged in OnShowed and so appears only when the fade in is over. The close it
    // starts is animated too, which is why another 19 frames follow before the layer is empty.
    Steps(19);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no loader animation"));
    Steps(19);
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Splash));
    EXPECT_FALSE(window->IsShowing());
}

}  // namespace
}  // namespace Orvanta::UI
