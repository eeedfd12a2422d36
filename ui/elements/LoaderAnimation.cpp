/*
 * Runs the spin as one looping sequence that Play replaces and Stop ends. Both use the graphic
 * without a check, so SetRectTransform must come first.
 */
#include "ui/elements/LoaderAnimation.h"

#include <limits>

#include "engine/tween/TransformTweens.h"

namespace Orvanta::UI::Elements {

namespace {

constexpr float kTurnSeconds = 1.5f;

}  // namespace

void LoaderAnimation::Play() {
    _rectTransform->GetGameObject().SetActive(true);
    _rectTransform->SetLocalEulerAngles({0, 0, 0});
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    // FullTurns matters because 360 degrees is the same orientation as 0, and a shortest-way
    // rotation would not move. The loop count is finite but lasts about a century at 1.5 s a turn.
    _sequence
        .Append(engine::tween::LocalRotate(*_rectTransform, {0, 0, 360}, kTurnSeconds,
                                           engine::RotateMode::FullTurns)
                    .SetEase(engine::Ease::Linear))
        .SetLoops(std::numeric_limits<int>::max(), engine::LoopType::Restart);
}

void LoaderAnimation::Stop() {
    _rectTransform->GetGameObject().SetActive(false);
    _sequence.Kill();
    _sequence = {};
}

void LoaderAnimation::OnDestroy() {
    _sequence.Kill();
    _sequence = {};
}

}  // namespace Orvanta::UI::Elements
