/*
 * Animates a button's press, appearance, colours and label text. Pressing and releasing replace a
 * single scale tween. The colour and text switches run in coroutines that hold the element itself
 * and not the button, and they catch cancellation to finish the change at once. GetAppearAsync
 * differs: it lets cancellation through, and it keeps the opacity group switched off while the
 * tween from GetAppearTween runs.
 */
#include "screens/widgets/buttons/ButtonWithAnimation.h"

#include <utility>

#include "engine/errors/Errors.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

// Without an opacity group nothing changes. Both flags move together, so a disabled button also
// stops catching pointer events, which can then reach what lies behind it.
void ButtonWithAnimation::SetInteractable(bool interactable) {
    if (!Group())
        return;
    Group()->SetInteractable(interactable);
    Group()->SetBlocksRaycasts(interactable);
}

void ButtonWithAnimation::SetColorBackground(engine::Color color) {
    if (_backgroundImage)
        _backgroundImage->SetColor(color);
}

void ButtonWithAnimation::SetColorText(engine::Color color) {
    if (_textButton)
        _textButton->SetColor(color);
}

engine::Task<> ButtonWithAnimation::SetColorBackgroundAsync(engine::Color color, float duration,
                                                            engine::CancellationToken token, float delay,
                                                            engine::Ease ease) {
    // Passing the image as a Graphic lets one routine recolour backgrounds and labels; an unset
    // image ends the task at once.
    return RecolorAsync(engine::Ref<engine::ui::Graphic>(_backgroundImage.Get()), color, duration, token,
                        delay, ease);
}

engine::Task<> ButtonWithAnimation::SetColorTextAsync(engine::Color color, float duration,
                                                      engine::CancellationToken token, float delay,
                                                      engine::Ease ease) {
    return RecolorAsync(engine::Ref<engine::ui::Graphic>(_textButton.Get()), color, duration, token, delay,
                        ease);
}

// Being static with parameters taken by value, the coroutine keeps its own copies across the wait
// and does not need the button to stay alive.
engine::Task<> ButtonWithAnimation::RecolorAsync(engine::Ref<engine::ui::Graphic> graphic,
                                                 engine::Color color, float duration,
                                                 engine::CancellationToken token, float delay,
                                                 engine::Ease ease) {
    if (!graphic)
        co_return;
    engine::Tween recolor = engine::tween::Recolor(*graphic, color, duration).SetDelay(delay).SetEase(ease);
    bool canceled = false;
    try {
        engine::Task<> done = engine::tween::AwaitCompletion(recolor, token);
        co_await done;
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    }
    // The element may have been destroyed during the wait, so it is checked again before it takes
    // the target colour.
    if (canceled && graphic)
        graphic->SetColor(color);
}

engine::Task<> SwitchTextAsync(engine::Ref<engine::ui::Text> label, std::string newText, float duration,
                               engine::CancellationToken token, float delay, engine::Ease ease) {
    if (!label)
        co_return;
    bool canceled = false;
    try {
        // The delay applies to the first half only: duration 0.4 with delay 0.1 fades out from 0.1
        // to 0.3 and in from 0.3 to 0.5.
        engine::Tween fadeOut = engine::tween::Fade(*label, 0, duration / 2).SetDelay(delay).SetEase(ease);
        engine::Task<> faded = engine::tween::AwaitCompletion(fadeOut, token);
        co_await faded;
        label->SetText(newText);
        engine::Tween fadeIn = engine::tween::Fade(*label, 1, duration / 2).SetEase(ease);
        engine::Task<> shown = engine::tween::AwaitCompletion(fadeIn, token);
        co_await shown;
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    }
    // Cancellation can strike in either half, so both the text and the opacity are set, whichever
    // had been reached.
    if (canceled && label) {
        label->SetText(newText);
        label->SetAlpha(1);
    }
}

engine::Task<> ButtonWithAnimation::SwitchTextAsync(std::string newText, float duration,
                                                    engine::CancellationToken token, float delay,
                                                    engine::Ease ease) {
    // The qualifier picks the free function; the bare name would find this method.
    return Widgets::SwitchTextAsync(_textButton, std::move(newText), duration, token, delay, ease);
}

engine::Tween ButtonWithAnimation::GetAppearTween(float duration, float delay, bool show, engine::Ease ease) {
    const float end = show ? 1.0f : 0.0f;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Join(engine::tween::Scale(GetTransform(), end, duration).SetDelay(delay).SetEase(ease));
    if (Group())
        sequence.Join(engine::tween::Fade(*Group(), end, duration).SetDelay(delay).SetEase(ease));
    return sequence;
}

engine::Task<> ButtonWithAnimation::GetAppearAsync(float duration, engine::CancellationToken token,
                                                   float delay, bool show, engine::Ease ease) {
    SetInteractable(false);
    // The button may be destroyed while the tween plays, so the step after the wait goes through
    // this checked reference.
    engine::Ref<ButtonWithAnimation> self(*this);
    engine::Tween appear = GetAppearTween(duration, delay, show, ease);
    engine::Task<> appeared = engine::tween::AwaitCompletion(appear, token);
    co_await appeared;
    if (self)
        self->SetInteractable(show);
}

void ButtonWithAnimation::PrepareForAppearAnimation() {
    AnimatedButton::PrepareForAppearAnimation();
    // GetAppearTween does not turn this back on; GetAppearAsync does when it shows the button.
    if (Group())
        Group()->SetInteractable(false);
}

void ButtonWithAnimation::OnPointerDown(engine::ui::PointerEventData& eventData) {
    AnimatedButton::OnPointerDown(eventData);
    ScaleTo(kPressedScale);
}

void ButtonWithAnimation::OnPointerUp(engine::ui::PointerEventData& eventData) {
    AnimatedButton::OnPointerUp(eventData);
    ScaleTo(1.0f);
}

void ButtonWithAnimation::ScaleTo(float scale) {
    // The running press tween is stopped first, or both would write the scale. A release after
    // 0.05 s thus heads back to 1 from wherever the growth had got to.
    _pressTween.Kill();
    _pressTween = engine::tween::Scale(GetTransform(), scale, kPressSeconds).SetEase(engine::Ease::OutExpo);
}

}  // namespace Client::Widgets
