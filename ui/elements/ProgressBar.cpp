/*
 * Keeps the fill image, the two caps and the listeners in step, either at once through SetProgress
 * or over time through a tween. SetParts must come first, because the other methods use the fill
 * image and the caps without a check. During the animation the fill amount is the source of truth:
 * each update reads it back to place the end cap and raise the event.
 */
#include "ui/elements/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "core/tools/RectTransformExtensions.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Orvanta::UI::Elements {

using engine::ui::RequireRectTransform;

void ProgressBar::SetParts(engine::ui::Image* progressImage, engine::ui::Image* backgroundImage,
                           engine::ui::Image* startCircle, engine::ui::Image* endCircle) {
    _progressImage = progressImage;
    _backgroundImage = backgroundImage;
    _startCircle = startCircle;
    _endCircle = endCircle;
}

void ProgressBar::SetProgress(float progress) {
    _progressImage->SetFillAmount(progress);
    SetCapsActive(progress > 0);
    RequireRectTransform(*_endCircle).SetAnchoredPosition({CalcEndX(progress), 0});
}

// Reads the width on each call, so a resized bar gives a new position: 200 wide at 0.25 gives 50.
// A negative width counts as positive, and a negative progress gives 0.
float ProgressBar::CalcEndX(float progress) const {
    return std::max(0.0f, std::abs(RequireRectTransform(*_progressImage).GetRect().width) * progress);
}

void ProgressBar::SetCapsActive(bool active) {
    _startCircle->GetGameObject().SetActive(active);
    _endCircle->GetGameObject().SetActive(active);
}

engine::Task<> ProgressBar::StartFillingAnimationAsync(engine::CancellationToken token, float startFillAmount,
                                                       float finishProgress, float duration, float delay) {
    // Must be read before the next line overwrites the fill: with 0.7 set and both amounts left at
    // 0, the bar fills from 0 to 0.7.
    const float target = finishProgress != 0 ? finishProgress : _progressImage->FillAmount();
    _progressImage->SetFillAmount(startFillAmount);
    SetCapsActive(startFillAmount > 0);
    // The tween can outlast the bar, so its callbacks hold this reference instead of this and test
    // it before use.
    engine::Ref<ProgressBar> bar(*this);
    engine::Tween fill = engine::tween::Fill(*_progressImage, target, duration)
                             .SetDelay(delay)
                             .OnStart([bar] {
                                 if (bar)
                                     bar->SetCapsActive(true);
                             })
                             .OnUpdate([bar, token] {
                                 // After cancellation an update that still arrives neither moves
                                 // the cap nor raises the event.
                                 if (!bar || token.IsCancellationRequested())
                                     return;
                                 const float amount = bar->_progressImage->FillAmount();
                                 Core::Tools::Extensions::SetAnchorPositionX(
                                     RequireRectTransform(*bar->_endCircle), bar->CalcEndX(amount));
                                 bar->_updateProgressBar.Invoke(amount);
                             });
    // Nothing of the bar is used after the wait, so it may be gone when the coroutine resumes.
    engine::Task<> end = engine::tween::AwaitEnd(fill, token);
    co_await end;
}

}  // namespace Orvanta::UI::Elements
