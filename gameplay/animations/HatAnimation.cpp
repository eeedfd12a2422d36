/*
 * Plays one showing of the hat: ShowAsync switches the skeleton on, runs the picture's tween
 * beside it, waits kShowSeconds and hands over to HideSkeleton. The wait alone sets the length;
 * neither the skeleton nor the tween is awaited.
 */
#include "gameplay/animations/HatAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Animations {

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

engine::Task<> HatAnimation::ShowAsync(engine::CancellationToken token) {
    if (!_confettiSpine)
        co_return;
    _confettiSpine->GetGameObject().SetActive(true);
    if (auto* view = _confettiSpine->SkeletonObject())
        view->SetEnabled(true);
    _confettiSpine->SetAnimation(0, ANIMATION_KEY, false);

    if (_picture) {
        engine::ui::Image& picture = *_picture;
        picture.SetEnabled(true);
        picture.SetAlpha(1);
        // Zero scale for the pop to grow from. Alpha is set back to 1 because an earlier showing
        // ends with the picture faded to 0.
        picture.GetTransform().SetLocalScale({0, 0, 1});
        engine::Sequence look = engine::Sequence::Create();
        // The pop fills 0 to 0.3 s and the fade starts at 1.3 - 0.3 = 1.0 s, so the picture rests
        // at full size for 0.7 s.
        look.Append(engine::tween::Scale(picture.GetTransform(), 1.0f, kPopSeconds)
                        .SetEase(engine::Ease::OutBack))
            .Insert(kShowSeconds - kFadeSeconds, engine::tween::Fade(picture, 0, kFadeSeconds));
        engine::tween::AwaitEnd(look, token).Forget();
    }

    co_await engine::DelaySeconds(kShowSeconds, engine::DelayType::DeltaTime, token);
    HideSkeleton();
}

void HatAnimation::HideSkeleton() {
    _confettiSpine->EndAnimations();
    _confettiSpine->DisposeAnimator();
    if (auto* view = _confettiSpine->SkeletonObject())
        view->SetEnabled(false);
    _confettiSpine->GetGameObject().SetActive(false);
}

}  // namespace Client::Animations
