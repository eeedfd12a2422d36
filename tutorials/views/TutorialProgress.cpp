/*
 * Drives the lesson's progress bar: its fill, its number, its visibility and its closing check
 * mark. Each change comes either at once or as a tween that is awaited with the caller's token,
 * and a part that was not given is skipped.
 */
#include "tutorials/views/TutorialProgress.h"

#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "tutorials/module/TutorialFinger.h"

namespace ClientMigration::Scripts::UI::Elements::Tutorials {

using Orvanta::Tutorials::UI::CanvasElements::FadeGroupAsync;

// Step 3 fills 3 * 0.25 = 0.75 of the bar and reads "3".
void TutorialProgress::SetProgress(int step) {
    if (_progressText)
        _progressText->SetText(std::to_string(step));
    if (_progressBar)
        _progressBar->SetFillAmount(step * DELTA);
}

engine::Task<> TutorialProgress::SetProgressAsync(int step, engine::CancellationToken token) {
    // The fill is awaited first, so the number changes once the bar has reached its new length.
    if (_progressBar)
        co_await engine::tween::AwaitCompletion(engine::tween::Fill(*_progressBar, step * DELTA, DURATION),
                                                token);
    if (_progressText)
        _progressText->SetText(std::to_string(step));
}

void TutorialProgress::ShowFast() {
    if (_canvasGroup && _canvasGroup->Alpha() == 0)
        _canvasGroup->SetAlpha(1);
}

void TutorialProgress::HideFast() {
    // The tolerance accepts an alpha that a fade left a hair off 1; a bar halfway through, at 0.5,
    // is left alone.
    if (_canvasGroup && std::abs(_canvasGroup->Alpha() - 1) < 1e-5f)
        _canvasGroup->SetAlpha(0);
}

engine::Task<> TutorialProgress::ShowAsync(engine::CancellationToken token) {
    return FadeGroupAsync(_canvasGroup.Get(), 1, DURATION, token, engine::tween::DefaultEase());
}

engine::Task<> TutorialProgress::HideAsync(engine::CancellationToken token) {
    return FadeGroupAsync(_canvasGroup.Get(), 0, DURATION, token, engine::tween::DefaultEase());
}

void TutorialProgress::SetColor(engine::Color color) {
    if (_progressText)
        _progressText->SetColor(color);
}

engine::Task<> TutorialProgress::SetCompletedProgress(engine::CancellationToken token) {
    if (_progressText) {
        co_await engine::tween::AwaitCompletion(engine::tween::Fade(*_progressText, 0, 0.2f), token);
        // Nothing in this class switches the number's object on again.
        _progressText->GetGameObject().SetActive(false);
    }
    if (!_checkMark)
        co_return;
    // Shrunk before it is switched on, so the mark does not appear at full size first.
    _checkMark->SetLocalScale({0, 0, 1});
    _checkMark->GetGameObject().SetActive(true);
    engine::Tween grow = engine::tween::Scale(*_checkMark, 1, 0.3f);
    // This ease runs a little past the full size and settles back, which makes the spring.
    grow.SetEase(engine::Ease::OutBack);
    co_await engine::tween::AwaitCompletion(grow, token);
}

}  // namespace ClientMigration::Scripts::UI::Elements::Tutorials
