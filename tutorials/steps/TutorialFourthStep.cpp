/*
 * Runs the lesson step in which the player taps the hint button. Initialize looks up the scene
 * objects, fills in the help text and may reposition the panel; RunStepAsync lifts those objects
 * to the front, points at the button and raises IsCompleted after the tap; CleanupAsync puts the
 * button, panel and progress bar back. Initialize must come first, because RunStepAsync uses the
 * references it fills without checking them, while CleanupAsync does check them. The keyboard is
 * raised here but not lowered by the clean-up.
 */
#include "tutorials/steps/TutorialFourthStep.h"

#include "core/tools/StringExtensions.h"
#include "engine/tasks/Await.h"
#include "gametools/ElementSizeHelper.h"
#include "tutorials/steps/TutorialStepParts.h"
#include "tutorials/views/ClientTutorialFinger.h"
#include "ui/screen/Screen.h"

namespace Client::Scripts::Data::Tutorials {

namespace Parts = StepParts;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress;

namespace {

constexpr float kKeyboardGap = 39;
constexpr float kRoomBeyondPanel = 100;
constexpr float kLowY = 9;
constexpr float kY = 39;

}  // namespace

float TutorialFourthStep::HelpPanelY(float voidBottom, float keyboardTop, float panelHeight,
                                     bool wrapsPastTwoLines) {
    // With the cut-out's bottom at 500 and the keyboard's top at 300, 161 remains after the gap. A
    // panel 60 high needs 160 and fits; one 70 high needs 170 and does not, so it drops to the low
    // position if its text also wraps past two lines.
    const bool room = voidBottom - keyboardTop - kKeyboardGap >= panelHeight + kRoomBeyondPanel;
    return wrapsPastTwoLines && !room ? kLowY : kY;
}

void TutorialFourthStep::Initialize() {
    const auto* registry = Context().tutorialObjectRegistry.get();
    _boosterButton =
        &Parts::Require<Client::Widgets::ButtonWithBadge>(registry, HINT_ID, "TutorialFourthStep");
    _helpPanel = &Parts::Require<TutorialHelpPanel>(registry, GetTooltipKeyForHint(), "TutorialFourthStep");
    _keyboardPanel = &Parts::Require<engine::ui::RectTransform>(registry, KEYBOARD_ID, "TutorialFourthStep");
    _progressPanel = &Parts::Require<TutorialProgress>(registry, PROGRESS_ID, "TutorialFourthStep");
    // The runner polls this flag to learn that the step is over, so it has to be down before the
    // run starts.
    IsCompleted = false;
    if (engine::ui::Text* text = _helpPanel->HelpText())
        text->SetText(Parts::FormatHelp(
            "tutorial_4", Parts::kHighlightOpen +
                              Orvanta::Core::Tools::Extensions::Translate("tutorial_4_highlighted") +
                              Parts::kHighlightClose));
    // On tablets and at larger scale factors the panel keeps the position it already has.
    if (!Orvanta::UI::Screen::IsTablet() && Windows::ElementSizeHelper::ScaleFactor() <= 1)
        PlaceHelpPanel();
}

void TutorialFourthStep::PlaceHelpPanel() {
    engine::ui::RectTransform* panel = _helpPanel->RectTransform();
    engine::ui::RectTransform* voidT = Parts::Background(Parts::Window(Context().tutorialWindow)).VoidT();
    if (!panel || !voidT)
        return;
    // Corner 0 lies on the bottom edge and corner 1 on the top edge, so these two values bound the
    // strip between cut-out and keyboard.
    const float voidBottom = voidT->GetWorldCorners()[0].y;
    const float keyboardTop = _keyboardPanel->GetWorldCorners()[1].y;
    const float y =
        HelpPanelY(voidBottom, keyboardTop, panel->GetRect().height, _helpPanel->IsTextMultiline(2));
    // Only the height changes; the panel's horizontal position is carried over.
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, y});
}

engine::Task<> TutorialFourthStep::RunStepAsync() {
    Windows::TutorialWindow& window = Parts::Window(Context().tutorialWindow);
    const engine::CancellationToken token = Context().windowCancellation;
    co_await _progressPanel->SetProgressAsync(3, token);
    Parts::Background(window).SetEnableVoid(true, true, Parts::kHighlightDuration);
    SetBringToFront(_keyboardPanel.Get(), true);
    Parts::HintShadow(window).SetVisible(false, true, Parts::kHighlightDuration);
    engine::ui::RectTransform& hintRect = engine::ui::RequireRectTransform(*_boosterButton);
    // Shown untouchable: a tap before the step listens would take a hint the step never sees.
    _boosterButton->SetInteractable(false);
    _boosterButton->GetGameObject().SetActive(true);
    SetBringToFront(&hintRect, true);
    SetBringToFront(_helpPanel->RectTransform(), true);
    SetBringToFront(&engine::ui::RequireRectTransform(*_progressPanel), true);
    AddCanvasScale(&hintRect);
    _progressPanel->ShowFast();
    _progressPanel->SetColorWhile(true);
    co_await _helpPanel->ShowAsync(Parts::kFadeDuration, token);
    // The mean of two opposite corners is the button's centre: (100, 200) and (180, 260) give
    // (140, 230).
    const auto corners = hintRect.GetWorldCorners();
    co_await ShowFingerForWord((corners[0] + corners[2]) * 0.5f);
    // Taps are let through only once the help panel and the finger have been awaited.
    _boosterButton->SetInteractable(true);
    // The listener holds its own reference to the button and not the step, so it does not depend
    // on the step's lifetime; the null check covers a button destroyed in the meantime.
    _boosterButton->OnClick().Add([button = _boosterButton] {
        if (!button)
            return;
        button->SetInteractable(false);
        button->OnClick().RemoveAll();
    });
    co_await Parts::InputHandler(window).WaitForClickAsync(*_boosterButton, token);
    // Not reached when an await above throws, so a cancelled or failed run leaves the step
    // uncompleted.
    IsCompleted = true;
}

engine::Task<> TutorialFourthStep::CleanupAsync() {
    Windows::TutorialWindow& window = Parts::Window(Context().tutorialWindow);
    if (_boosterButton)
        _boosterButton->SetInteractable(false);
    if (auto* finger = Finger())
        finger->DeactivateMoveAnimation();
    Parts::Background(window).SetEnableVoid(false, true, Parts::kHighlightDuration);
    SetBringToFront(_boosterButton ? &engine::ui::RequireRectTransform(*_boosterButton) : nullptr, false);
    Parts::HintShadow(window).SetVisible(true, true, Parts::kHighlightDuration);
    SetBringToFront(_helpPanel ? _helpPanel->RectTransform() : nullptr, false);
    SetBringToFront(_progressPanel ? &engine::ui::RequireRectTransform(*_progressPanel) : nullptr, false);
    // The finger and the panel disappear together, and the pause below begins only when both are
    // done.
    if (_helpPanel)
        co_await engine::WhenAll(HideFinger(),
                                 _helpPanel->HideAsync(Parts::kFadeDuration, Context().windowCancellation));
    co_await engine::DelaySeconds(Parts::kPauseAfterCleanup, engine::DelayType::DeltaTime,
                                  Context().windowCancellation);
}

}  // namespace Client::Scripts::Data::Tutorials
