/*
 * Writes a tutorial's text and shows or hides it through the alpha of its canvas group, 1 for
 * shown and 0 for hidden. Either component may be absent: the immediate setters then do nothing.
 */
#include "tutorials/module/TutorialText.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "tutorials/module/TutorialFinger.h"
#include "ui/localization/LocalizationManager.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

void TutorialText::SetText(std::string text) {
    if (_text)
        _text->SetText(std::move(text));
}

void TutorialText::SetTextLocalized(std::string_view key) {
    SetText(Localizations::LocalizationManager::TranslateKey(key, false));
}

void TutorialText::ShowFast() {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
}

void TutorialText::HideFast() {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

// Returns the fade's task without waiting on it here, so the caller awaits it and sees its
// cancellation.
engine::Task<> TutorialText::ShowAsync(float duration, engine::CancellationToken cancellation) {
    return FadeGroupAsync(_canvasGroup.Get(), 1, duration, cancellation, engine::tween::DefaultEase());
}

engine::Task<> TutorialText::HideAsync(float duration, engine::CancellationToken cancellation) {
    return FadeGroupAsync(_canvasGroup.Get(), 0, duration, cancellation, engine::tween::DefaultEase());
}

}  // namespace Orvanta::Tutorials::UI::CanvasElements
