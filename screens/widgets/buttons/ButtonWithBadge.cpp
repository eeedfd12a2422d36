/*
 * Drives a button's colours, its badge and a timed pulse that locks it. The interactable flag is
 * the shared state: the pulse clears it, and the setters that honour it then drop their calls
 * until the pulse sets it again. The pulse passes true to the same colour setters to get past that
 * check.
 */
#include "screens/widgets/buttons/ButtonWithBadge.h"

#include <chrono>

#include "gametools/GameConstants.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"

namespace Client::Widgets {

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseHalfSeconds = 0.25f;
constexpr std::chrono::milliseconds kPulseRest{500};

}  // namespace

ButtonWithBadge::ButtonWithBadge()
    : _backgroundFinishAnimationColor(GameConstants::Colors::GAMEPLAY_HINT_ACTIVE),
      _badgeFinishAnimationColor(GameConstants::Colors::GAMEPLAY_ORANGE_BORDER) {}

void ButtonWithBadge::SetBadgeText(const std::string& text) {
    if (_badgeWithText)
        _badgeWithText->SetBadgeText(text);
}

void ButtonWithBadge::SetBackgroundColor(engine::Color color, bool ignoreInteractable) {
    if (_backgroundImage && (IsInteractable() || ignoreInteractable))
        _backgroundImage->SetColor(color);
}

void ButtonWithBadge::SetFrameColor(engine::Color color) {
    if (_frameImage)
        _frameImage->SetColor(color);
}

void ButtonWithBadge::SetBadgeFrameColor(engine::Color color, bool ignoreInteractable) {
    if (_badgeWithText && (IsInteractable() || ignoreInteractable))
        _badgeWithText->SetFrameColor(color);
}

void ButtonWithBadge::EnableBadge() {
    // A call during the pulse is dropped, not kept for later, so the badge stays as it was.
    if (_badgeWithText && IsInteractable())
        _badgeWithText->EnableBadge();
}

void ButtonWithBadge::DisableBadge() {
    if (_badgeWithText && IsInteractable())
        _badgeWithText->DisableBadge();
}

void ButtonWithBadge::SetFinishColor(engine::Color badgeFinishColor, engine::Color backgroundFinishColor) {
    _badgeFinishAnimationColor = badgeFinishColor;
    _backgroundFinishAnimationColor = backgroundFinishColor;
}

engine::Task<> ButtonWithBadge::AnimateBackgroundScaleAndColorAsync(engine::Color bgInActiveColor,
                                                                    engine::Color badgeInActiveColor) {
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    SetInteractable(false);
    SetBackgroundColor(bgInActiveColor, true);
    SetBadgeFrameColor(badgeInActiveColor, true);
    if (_backgroundImage) {
        // Two yoyo loops of 0.25 s make one swing out to 1.5 and one back, 0.5 s in all.
        engine::Tween pulse =
            engine::tween::Scale(_backgroundImage->GetTransform(), kPulseScale, kPulseHalfSeconds)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::Linear);
        engine::Task<> pulsed = engine::tween::AwaitCompletion(pulse, destroyed);
        co_await pulsed;
    }
    // The rest is waited out even without a background image, so the button stays locked for about
    // 0.5 s then, and 1 s with the pulse.
    engine::Task<> rested = engine::Delay(kPulseRest, destroyed);
    co_await rested;
    SetInteractable(true);
    // The finish colours are read only now, so a SetFinishColor call made during the pulse still
    // counts.
    SetBackgroundColor(_backgroundFinishAnimationColor, true);
    SetBadgeFrameColor(_badgeFinishAnimationColor, true);
}

}  // namespace Client::Widgets
