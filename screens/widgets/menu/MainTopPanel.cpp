/*
 * Slides the header in while fading it, and merges the clicks of its two buttons into one event.
 * PrepareForAppearAnimation sets the start pose and GetAppearTween moves from the current pose to
 * rest, so without the first call there is no full slide to see.
 */
#include "screens/widgets/menu/MainTopPanel.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

void MainTopPanel::Awake() {
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    for (const auto& button : {_statisticsButton, _settingsButton})
        if (button)
            button->OnClick().Add(this, &MainTopPanel::RaiseClick);
}

void MainTopPanel::OnDestroy() {
    _onClick.RemoveAll();
    for (const auto& button : {_statisticsButton, _settingsButton})
        if (button)
            button->OnClick().RemoveAll();
}

void MainTopPanel::PrepareForAppearAnimation() {
    if (_rectTransform) {
        engine::Vector2 position = _rectTransform->AnchoredPosition();
        position.y = kAppearOffset;
        _rectTransform->SetAnchoredPosition(position);
    }
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

engine::Tween MainTopPanel::GetAppearTween(float duration, float delay) {
    // Both tweens carry the same delay and so start together. A missing component leaves its tween
    // out; with both missing the sequence is empty.
    engine::Sequence sequence = engine::Sequence::Create();
    if (_canvasGroup)
        sequence.Join(engine::tween::Fade(*_canvasGroup, 1, duration).SetDelay(delay));
    if (_rectTransform)
        sequence.Join(engine::tween::MoveAnchoredY(*_rectTransform, 0, duration).SetDelay(delay));
    return sequence;
}

}  // namespace Client::Widgets
