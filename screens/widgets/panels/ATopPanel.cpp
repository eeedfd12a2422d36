/*
 * Makes the slide and fade tweens of a header bar and offers each one either as a tween handle or
 * as an awaitable task. The task forms build the same tween and pass it to AwaitTween. A missing
 * container or opacity group gives an empty tween, which the task forms treat as already done.
 */
#include "screens/widgets/panels/ATopPanel.h"

#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

engine::Task<> AwaitTween(engine::Tween tween, engine::CancellationToken token) {
    // An inactive tween returns before the token is looked at, so this wait completes normally
    // even if the token is already cancelled.
    if (!tween.IsActive())
        co_return;
    engine::Task<> done = engine::tween::AwaitCompletion(tween, token);
    co_await done;
}

void ATopPanel::PrepareToAppearAnimation(float offsetY) {
    if (!_containerRectTransform)
        return;
    engine::Vector2 position = _containerRectTransform->AnchoredPosition();
    // The shift is relative and adds up: two calls with 150 from y 0 leave the container at 300.
    // AppearFromTop still ends at 0.
    position.y += offsetY;
    _containerRectTransform->SetAnchoredPosition(position);
}

engine::Tween ATopPanel::AppearFromTop(float duration) {
    if (!_containerRectTransform)
        return {};
    return engine::tween::MoveAnchoredY(*_containerRectTransform, 0, duration);
}

engine::Tween ATopPanel::HideToTop(float duration, float offsetY) {
    if (!_containerRectTransform)
        return {};
    // The end is fixed when the tween is made: y 20 with offset 250 gives 270, even if the
    // container moves before the slide starts.
    const float end = _containerRectTransform->AnchoredPosition().y + offsetY;
    return engine::tween::MoveAnchoredY(*_containerRectTransform, end, duration);
}

engine::Task<> ATopPanel::AppearFromTop(float duration, engine::CancellationToken token) {
    return AwaitTween(AppearFromTop(duration), token);
}

engine::Task<> ATopPanel::HideToTop(float duration, engine::CancellationToken token, float offsetY) {
    return AwaitTween(HideToTop(duration, offsetY), token);
}

engine::Tween ATopPanel::FadeTo(float alpha, float duration) {
    if (!_canvasGroup)
        return {};
    return engine::tween::Fade(*_canvasGroup, alpha, duration);
}

engine::Tween ATopPanel::ShowByAlphaAsync(float duration) {
    return FadeTo(1, duration);
}

engine::Tween ATopPanel::HideByAlphaAsync(float duration) {
    return FadeTo(0, duration);
}

engine::Task<> ATopPanel::ShowByAlphaAsync(float duration, engine::CancellationToken token) {
    return AwaitTween(FadeTo(1, duration), token);
}

engine::Task<> ATopPanel::HideByAlphaAsync(float duration, engine::CancellationToken token) {
    return AwaitTween(FadeTo(0, duration), token);
}

void ATopPanel::RemoveAllListeners() {
    if (_settingsButton)
        _settingsButton->OnClick().RemoveAll();
}

// The call is virtual, so a derived panel's own clean-up runs on destruction too.
void ATopPanel::OnDestroy() {
    RemoveAllListeners();
}

}  // namespace Client::Widgets
