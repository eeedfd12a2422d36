/*
 * Fills the theme card from the menu's record and runs its loader and entrance. SetParts supplies
 * the child widgets and Awake the card's own rect and opacity group, and a missing part is skipped
 * where it would be used. For the entrance, PrepareForAppearAnimation sets the start state and
 * GetAppearTween then moves to the end state.
 */
#include "screens/widgets/menu/ThemeEntryPointView.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Display.h"

namespace Client::Widgets {

void ThemeEntryPointView::SetParts(const Parts& parts) {
    _icon = parts.icon;
    _background = parts.background;
    _titleContainer = parts.titleContainer;
    _titleText = parts.titleText;
    _progressBar = parts.progressBar;
    _counter = parts.counter;
    _button = parts.button;
    _flowerAnimation = parts.flowerAnimation;
}

void ThemeEntryPointView::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void ThemeEntryPointView::Initialize(const Scripts::Routing::MenuThemeViewData& data) {
    // Equal numbers pass, so 5 done of 5 is shown as a finished theme. With 6 of 5 nothing below
    // runs, and the card keeps its earlier title, row and counter.
    if (data.CountOfLevels < data.LastCompletedLevelIndex)
        return;
    SetTitle(data.ThemeName);
    if (_titleContainer)
        _titleContainer->SetActive(!data.ThemeName.empty());
    if (_progressBar)
        _progressBar->Initialize(data.LastCompletedLevelIndex, data.CountOfLevels);
    if (_counter)
        _counter->SetCounterText(std::to_string(data.LastCompletedLevelIndex), data.CountOfLevels);
}

void ThemeEntryPointView::SetTitle(const std::string& title) {
    if (_titleText)
        _titleText->SetText(title);
}

void ThemeEntryPointView::SetIcon(const std::shared_ptr<engine::ui::Texture>& texture) {
    if (!_icon)
        return;
    // Undoes the hiding done by EnableLoader; DisableLoader stops the flower but does not bring
    // the icon back. A null texture still activates the icon and clears its sprite.
    _icon->GetGameObject().SetActive(true);
    _icon->SetSprite(texture ? engine::ui::Sprite::FromTexture(texture) : nullptr);
}

void ThemeEntryPointView::EnableLoader() {
    if (_icon)
        _icon->GetGameObject().SetActive(false);
    if (_flowerAnimation)
        _flowerAnimation->Play();
}

void ThemeEntryPointView::DisableLoader() {
    if (_flowerAnimation)
        _flowerAnimation->Stop();
}

void ThemeEntryPointView::PrepareForAppearAnimation() {
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(
            {static_cast<float>(engine::ui::Display::Width()), _rectTransform->AnchoredPosition().y});
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

// Both tweens carry the same delay, so slide and fade start together. The end values are fixed at
// x 0 and alpha 1, whatever the start state was.
engine::Tween ThemeEntryPointView::GetAppearTween(float duration, float delay) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (_rectTransform)
        sequence.Join(engine::tween::MoveAnchoredX(*_rectTransform, 0, duration).SetDelay(delay));
    if (_canvasGroup)
        sequence.Join(engine::tween::Fade(*_canvasGroup, 1, duration).SetDelay(delay));
    return sequence;
}

}  // namespace Client::Widgets
