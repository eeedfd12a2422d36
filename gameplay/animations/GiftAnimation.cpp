/*
 * Fades and scales a gift box in, lifts its lid and shrinks it away, each as a task of fixed
 * length. The spine, group and lid are optional and checked before use. AppearAsync comes first,
 * as it switches the group's object on. Fades act on that group, scaling on the component's own
 * object.
 */
#include "gameplay/animations/GiftAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Animations {

namespace {

constexpr float kAppearSeconds = 0.4f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kHideSeconds = 0.2f;
constexpr float kHiddenScale = 0.5f;
constexpr float kLidLift = 70.0f;
constexpr float kLidTilt = 18.0f;

}  // namespace

void GiftAnimation::SetParts(const Parts& parts) {
    _giftSpine = parts.giftSpine;
    _canvasGroup = parts.canvasGroup;
    _lid = parts.lid;
}

engine::Task<> GiftAnimation::AppearAsync(engine::CancellationToken token) {
    engine::Sequence appear = engine::Sequence::Create();
    if (_canvasGroup) {
        // Made transparent before it is switched on, so the box cannot flash up at full opacity.
        _canvasGroup->SetAlpha(0);
        _canvasGroup->GetGameObject().SetActive(true);
        appear.Append(engine::tween::Fade(*_canvasGroup, 1, kAppearSeconds).SetEase(engine::Ease::OutBack));
    }
    // Inserted at 0 to run alongside the fade, starting from whatever scale the object has now.
    appear.Insert(0,
                  engine::tween::Scale(GetTransform(), 1.0f, kAppearSeconds).SetEase(engine::Ease::OutBack));
    co_await engine::tween::AwaitCompletion(appear, token);
}

engine::Task<> GiftAnimation::OpenAsync(engine::CancellationToken token) {
    if (_giftSpine)
        _giftSpine->GetAnimationState().SetAnimation(0, OPEN_ANIMATION, false);
    if (_lid) {
        engine::ui::RectTransform& lid = *_lid;
        engine::Sequence open = engine::Sequence::Create();
        // The lift counts from where the lid stands: y 56 rises to 126.
        open.Append(engine::tween::MoveAnchoredY(lid, lid.AnchoredPosition().y + kLidLift, kOpenSeconds)
                        .SetEase(engine::Ease::OutBack))
            .Join(engine::tween::LocalRotate(lid, {0, 0, kLidTilt}, kOpenSeconds)
                      .SetEase(engine::Ease::OutQuad));
        engine::tween::AwaitEnd(open, token).Forget();
    }
    // The task ends on this delay, with or without a lid and however long the skeleton plays.
    co_await engine::DelaySeconds(kOpenSeconds, engine::DelayType::DeltaTime, token);
}

engine::Task<> GiftAnimation::HideBoxAsync(engine::CancellationToken token) {
    // A cancelled wait leaves the method here, so the object stays on.
    co_await engine::tween::AwaitCompletion(HideBoxSequence(), token);
    GetGameObject().SetActive(false);
}

// Leaves the object active at the end; HideBoxAsync is what switches it off.
engine::Sequence GiftAnimation::HideBoxSequence() {
    engine::Sequence hide = engine::Sequence::Create();
    if (_canvasGroup)
        hide.Append(engine::tween::Fade(*_canvasGroup, 0, kHideSeconds).SetEase(engine::Ease::OutBack));
    hide.Insert(
        0, engine::tween::Scale(GetTransform(), kHiddenScale, kHideSeconds).SetEase(engine::Ease::OutBack));
    return hide;
}

}  // namespace Client::Animations
