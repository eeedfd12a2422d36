/*
 * Plays a burst of spark images, with a skeleton if one is set, and hides the object when a timer
 * runs out. Showing resets the timer, starts the burst and awaits the hide; waking goes through
 * the same hide with the timer already elapsed. The shared timer joins overlapping shows: calls at
 * 0 and 1.5 s both wait until 3.5 s.
 */
#include "gameplay/animations/ConfettiAnimation.h"

#include "engine/tasks/Await.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Client::Animations {

// Targets are read here because PlayBurst moves the sparks; a call during a burst would record
// positions in flight. Entries must not be null.
void ConfettiAnimation::SetSparks(std::vector<engine::ui::Image*> sparks) {
    _sparks.clear();
    _sparkTargets.clear();
    for (engine::ui::Image* spark : sparks) {
        _sparks.emplace_back(spark);
        _sparkTargets.push_back(spark->GetRectTransform().AnchoredPosition());
    }
}

void ConfettiAnimation::Awake() {
    _animFinishedTimer.Elapse();
    HideWhenElapsedAsync({}).Forget();
}

engine::Task<> ConfettiAnimation::ShowAsync(engine::CancellationToken token) {
    GetGameObject().SetActive(true);
    // Has to precede the wait below, which an elapsed timer would end at once.
    _animFinishedTimer.Reset();
    if (_confettiSpine) {
        _confettiSpine->GetGameObject().SetActive(true);
        if (engine::SkeletonView* skeleton = _confettiSpine->SkeletonObject())
            skeleton->SetEnabled(true);
        _confettiSpine->SetAnimation(0, ANIMATION_KEY, false);
    }
    PlayBurst();
    engine::Task<> hidden = HideWhenElapsedAsync(token);
    co_await hidden;
}

engine::Task<> ConfettiAnimation::HideWhenElapsedAsync(engine::CancellationToken token) {
    engine::Task<> elapsed = engine::WaitUntil([this] { return _animFinishedTimer.Elapsed(); }, token);
    co_await elapsed;
    if (_confettiSpine) {
        _confettiSpine->EndAnimations();
        _confettiSpine->DisposeAnimator();
        if (engine::SkeletonView* skeleton = _confettiSpine->SkeletonObject())
            skeleton->SetEnabled(false);
        _confettiSpine->GetGameObject().SetActive(false);
    }
    _burst.Kill();
    GetGameObject().SetActive(false);
}

void ConfettiAnimation::PlayBurst() {
    // Without this a repeated show would leave two sequences pulling at the same sparks.
    _burst.Kill();
    _burst = engine::Sequence::Create();
    for (size_t i = 0; i < _sparks.size(); ++i) {
        // A spark that is gone is skipped by index, so the others keep their own targets.
        if (!_sparks[i])
            continue;
        engine::ui::Image& spark = *_sparks[i];
        engine::ui::RectTransform& rect = spark.GetRectTransform();
        rect.SetAnchoredPosition({0, 0});
        rect.SetLocalScale(engine::Vector3::Zero());
        spark.SetAlpha(1);
        // Spark 7 waits 0.08 s, lands at 0.98 s and has faded at 1.68 s; the longest delay, 0.16
        // s, ends at 1.76 s, inside the 2 s.
        const float delay = 0.04f * static_cast<float>(i % 5);
        _burst.Insert(
            delay, engine::tween::MoveAnchored(rect, _sparkTargets[i], 0.9f).SetEase(engine::Ease::OutCubic));
        _burst.Insert(delay, engine::tween::Scale(rect, 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
        _burst.Insert(delay + 0.9f, engine::tween::Fade(spark, 0, 0.7f));
    }
    _burst.SetLink(GetGameObject());
}

}  // namespace Client::Animations
