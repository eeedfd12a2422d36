/*
 * Play builds one jump sequence per point, lays them out DelayBetween apart in a looping parent,
 * and keeps that parent for Stop to pause and OnDestroy to kill.
 */
#include "gameplay/animations/LoaderLevelAnimation.h"

#include <limits>

#include "engine/tween/UiTweens.h"

namespace Client::Animations {

namespace {

constexpr float kLeadIn = 0.2f;

}  // namespace

void LoaderLevelAnimation::Play() {
    _sequence = engine::Sequence::Create();
    _sequence.AppendInterval(kLeadIn);
    for (std::size_t k = 0; k < Points.size(); ++k) {
        if (!Points[k])
            continue;
        engine::ui::RectTransform& point = *Points[k];
        // Read once per Play, so a point caught in mid-jump takes that height as its new base.
        const float base = point.AnchoredPosition().y;
        engine::Sequence jump = engine::Sequence::Create();
        jump.Append(engine::tween::MoveAnchoredY(point, base + JumpHeight, JumpDuration)
                        .SetEase(engine::Ease::OutQuad))
            .Append(engine::tween::MoveAnchoredY(point, base - JumpHeight * OvershootPercent, JumpDuration)
                        .SetEase(engine::Ease::InQuad))
            .Append(engine::tween::MoveAnchoredY(point, base, JumpDuration).SetEase(engine::Ease::OutQuad));
        // Insert times count from the start of the pass, not from the end of the lead-in: point 0
        // jumps at 0 s, point 1 at 0.15 s, point 2 at 0.3 s.
        _sequence.Insert(DelayBetween * static_cast<float>(k), jump);
    }
    _sequence.SetLoops(std::numeric_limits<int>::max(), engine::LoopType::Restart);
}

void LoaderLevelAnimation::Stop() {
    _sequence.Pause();
}

void LoaderLevelAnimation::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Client::Animations
