/*
 * Shows, hides and measures a step's help text; one canvas group carries the panel's state,
 * changed at once by SetActive or over time by the fades.
 */
#include "tutorials/views/TutorialHelpPanel.h"

#include "engine/object/GameObject.h"
#include "tutorials/module/TutorialFinger.h"

namespace ClientMigration::Scripts::UI::Elements::Tutorials {

engine::ui::RectTransform* TutorialHelpPanel::RectTransform() const {
    return GetGameObject().GetComponent<engine::ui::RectTransform>();
}

// Changes the group and not the game object, which stays as it is.
void TutorialHelpPanel::SetActive(bool isActive) {
    if (!_canvasGroup)
        return;
    _canvasGroup->SetAlpha(isActive ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(isActive);
    _canvasGroup->SetBlocksRaycasts(isActive);
}

// The fade's task is returned as it is, so a cancellation reaches the awaiter.
engine::Task<> TutorialHelpPanel::ShowAsync(float duration, engine::CancellationToken token) {
    return Orvanta::Tutorials::UI::CanvasElements::FadeGroupAsync(_canvasGroup.Get(), 1, duration, token,
                                                                  engine::Ease::InOutQuad);
}

engine::Task<> TutorialHelpPanel::HideAsync(float duration, engine::CancellationToken token) {
    return Orvanta::Tutorials::UI::CanvasElements::FadeGroupAsync(_canvasGroup.Get(), 0, duration, token,
                                                                  engine::Ease::InOutQuad);
}

// The count must exceed the limit: with 1, two lines give true and one gives false, as does a
// missing text.
bool TutorialHelpPanel::IsTextMultiline(int line) const {
    return _helpText && _helpText->LineCount() > line;
}

}  // namespace ClientMigration::Scripts::UI::Elements::Tutorials
