/*
 * Shows a progress value as a filled image with points that switch between two colours, at once or
 * over time. SetProgress and the animated SetProgressAsync share UpdateFill for the fill and
 * colours and EndX for the middle point's place. The animation lives in _sequence, which a new
 * animated run or the component's destruction kills.
 */
#include "screens/widgets/elements/CustomSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

namespace {

// The tolerance grows with the values, about one millionth near 1. The tiny lower bound keeps it
// above 0, so that two zeros still pass the strict comparison.
bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float Width(const engine::ui::Image& image) {
    return image.GetRectTransform().GetRect().width;
}

}  // namespace

// With a fill 200 wide and a right point 20 wide, 0.5 gives 90 and 1 gives 190, half a point short
// of the fill's end.
float CustomSlider::EndX(float value) const {
    const float fillWidth = fill ? Width(*fill) : 0;
    const float dotWidth = rightPoint ? Width(*rightPoint) : 0;
    return fillWidth * value - dotWidth / 2;
}

void CustomSlider::UpdateFill(float value) {
    if (fill)
        fill->SetFillAmount(value);
    // The colours switch at 0.01 and 0.99, not at the exact ends, so 0.005 still counts as no
    // progress and 0.995 as full.
    if (leftPoint)
        leftPoint->SetColor(value > 0.01f ? activeColor : inactiveColor);
    if (rightPoint)
        rightPoint->SetColor(value >= 0.99f ? activeColor : inactiveColor);
    if (middlePoint)
        middlePoint->SetColor(value > 0.01f ? activeColor : inactiveColor);
}

void CustomSlider::SetProgress(float targetValue) {
    if (!middlePoint)
        return;
    middlePoint->GetGameObject().SetActive(targetValue > 0);
    middlePoint->GetRectTransform().SetAnchoredPosition({EndX(targetValue), 0});
    UpdateFill(targetValue);
}

engine::Task<> CustomSlider::SetProgressAsync(float progress, engine::CancellationToken token) {
    // The component may be destroyed during the wait, so it is reached through a Ref that is
    // checked afterwards. The widths in EndX are read only then, after the two frames.
    engine::Ref<CustomSlider> self(*this);
    for (int frame = 0; frame < 2; ++frame) {
        engine::Task<> next = engine::NextFrame(token);
        co_await next;
    }
    if (self)
        self->SetProgress(progress);
}

engine::Task<> CustomSlider::SetProgressAsync(float currentValue, float targetValue,
                                              engine::CancellationToken token) {
    currentValue = std::clamp(currentValue, 0.0f, 1.0f);
    targetValue = std::clamp(targetValue, 0.0f, 1.0f);
    if (Approximately(currentValue, targetValue)) {
        UpdateFill(targetValue);
        co_return;
    }
    _sequence.Kill();
    engine::Ref<CustomSlider> self(*this);
    _sequence = engine::Sequence::Create().AppendCallback([self, targetValue] {
        if (self)
            self->UpdateFill(targetValue);
    });
    _sequence.Append(engine::tween::To<float>([currentValue] { return currentValue; },
                                              [self](float value) {
                                                  if (self)
                                                      self->UpdateFill(value);
                                              },
                                              targetValue, duration)
                         .SetEase(engine::Ease::InOutQuad)
                         .SetLink(GetGameObject()));
    if (middlePoint) {
        middlePoint->GetGameObject().SetActive(targetValue > 0);
        // Sharing the fill's duration and easing makes the point arrive together with it. Its end
        // place is worked out once, here, so a width that changes during the move is not followed.
        _sequence.Join(
            engine::tween::MoveAnchored(middlePoint->GetRectTransform(), {EndX(targetValue), 0}, duration)
                .SetEase(engine::Ease::InOutQuad));
    }
    engine::Sequence running = _sequence;
    engine::Task<> done = engine::tween::AwaitCompletion(running, token);
    co_await done;
    if (self)
        self->UpdateFill(targetValue);
}

}  // namespace Client::Widgets
