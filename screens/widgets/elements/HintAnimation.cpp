/*
 * Runs the hint effect as two chained coroutines. PlayAnimation places and shows the effect at
 * once, Play waits and starts the skeleton and the glow, and Finish fades the glow and hides
 * everything. The waits share the destroy token, and the glow tweens share one sequence that is
 * killed before it is replaced.
 */
#include "screens/widgets/elements/HintAnimation.h"

#include "engine/tasks/Await.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

namespace {

constexpr float kGlowInSeconds = 0.15f;
constexpr float kGlowOutSeconds = 0.45f;
// The glow starts 12% too large and settles at 1; OutBack takes it slightly below 1 on the way.
constexpr float kGlowStartScale = 1.12f;

}  // namespace

engine::Task<> HintAnimation::PlayAnimation(engine::ui::RectTransform& container) {
    StretchOver(container);
    ShowEffect();
    return Play(this, GetCancellationTokenOnDestroy());
}

engine::Task<> HintAnimation::Play(engine::Ref<HintAnimation> self, engine::CancellationToken destroyed) {
    engine::Task<> beforeAnimation = engine::Delay(kBeforeAnimation, destroyed);
    co_await beforeAnimation;
    if (self->_skeletonAnimator)
        self->_skeletonAnimator->SetAnimation(0, kAnimationName, false);
    self->GlowIn();
    engine::Task<> beforeReturn = engine::Delay(kBeforeReturn, destroyed);
    co_await beforeReturn;
    // Not awaited, so the caller's task ends at 500 ms while the fade runs on to 950 ms.
    Finish(self, destroyed).Forget();
}

engine::Task<> HintAnimation::Finish(engine::Ref<HintAnimation> self, engine::CancellationToken destroyed) {
    self->GlowOut();
    engine::Task<> finish = engine::Delay(kFinish, destroyed);
    co_await finish;
    if (self->_skeletonAnimator) {
        self->_skeletonAnimator->EndAnimations();
        self->_skeletonAnimator->DisposeAnimator();
    }
    self->HideEffect();
}

void HintAnimation::OnDestroy() {
    _glowSequence.Kill();
}

void HintAnimation::StretchOver(engine::ui::RectTransform& container) {
    // The cast needs the effect to sit on a UI object, whose transform is a RectTransform.
    auto& rect = static_cast<engine::ui::RectTransform&>(GetTransform());
    rect.SetParent(&container, false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void HintAnimation::ShowEffect() {
    GetGameObject().SetActive(true);
    if (_skeletonRenderer)
        _skeletonRenderer->SetActive(true);
    // Keeps the glow invisible through the 200 ms wait, even if an earlier run left it lit.
    if (_glow)
        _glow->SetAlpha(0);
}

void HintAnimation::HideEffect() {
    _glowSequence.Kill();
    GetGameObject().SetActive(false);
    if (_skeletonRenderer)
        _skeletonRenderer->SetActive(false);
}

void HintAnimation::GlowIn() {
    if (!_glow)
        return;
    _glowSequence.Kill();
    _glow->GetTransform().SetLocalScale(engine::Vector3::One() * kGlowStartScale);
    _glowSequence = engine::Sequence::Create();
    _glowSequence.Join(engine::tween::Fade(*_glow, 1, kGlowInSeconds))
        .Join(engine::tween::Scale(_glow->GetTransform(), 1, kGlowInSeconds).SetEase(engine::Ease::OutBack));
}

void HintAnimation::GlowOut() {
    if (!_glow)
        return;
    _glowSequence.Kill();
    _glowSequence = engine::Sequence::Create();
    // The fade takes 450 ms, as long as Finish waits. InQuad starts slowly, so half way through
    // the alpha is still 0.75.
    _glowSequence.Append(engine::tween::Fade(*_glow, 0, kGlowOutSeconds).SetEase(engine::Ease::InQuad));
}

}  // namespace Client::Widgets
