/*
 * Plays the gift celebration as one coroutine that starts with the window's show and ends by
 * closing it. Initialize must come before the show: it writes the label and hides it, and the
 * coroutine later brings it back. Every wait in the coroutine carries the window's destroy token,
 * so destroying the splash ends the show at whichever wait it has reached.
 */
#include "screens/windows/GiveShopsGiftSplash.h"

#include <string>
#include <vector>

#include "core/tools/StringExtensions.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Windows {

namespace {
// With the default jump of 0.6 s the splash begins to close 2.3 + 0.6 + 0.5 = 3.4 s after the show
// starts.
constexpr float kBeforeJumpSeconds = 2.3f;
constexpr float kBeforeCloseSeconds = 0.5f;
// The drawn lid's rise and tilt as the gift opens.
constexpr float kLidLift = 90;
constexpr float kLidTilt = 16;
constexpr float kLidSeconds = 0.35f;

// Zero and negative counts take the text for one hint; 3 and everything above share the last key.
const char* LabelKey(std::int32_t count) {
    if (count <= 1)
        return "plus_hint_count";
    return count == 2 ? "plus_hint_count_1" : "plus_hint_count_2";
}
}  // namespace

// Any part may be null: the methods below test each one before use and skip its share of the show.
void GiveShopsGiftSplash::SetParts(const Parts& parts) {
    _giftAnimator = parts.giftAnimator;
    _giftCanvas = parts.giftCanvas;
    _hintContainer = parts.hintContainer;
    _hintContainerTransform = parts.hintContainerTransform;
    _hintText = parts.hintText;
    _shineRotator = parts.shineRotator;
    _lid = parts.lid;
}

// The scale of zero is where the jump's tween to 1 starts from, as the alpha of zero is for its
// fade.
void GiveShopsGiftSplash::Initialize(std::int32_t count) {
    if (_hintText)
        _hintText->SetText(engine::Format(Orvanta::Core::Tools::Extensions::Translate(LabelKey(count)), count));
    if (_hintContainer)
        _hintContainer->SetAlpha(0);
    if (_hintContainerTransform)
        _hintContainerTransform->SetLocalScale({0, 0, 0});
}

engine::Sequence GiveShopsGiftSplash::Show() {
    // The returned sequence covers the base show alone, so a caller waiting for it does not wait
    // for the celebration.
    engine::Sequence shown = BaseWindowAnimatedMultiple::Show();
    CelebrateAsync(GetCancellationTokenOnDestroy()).Forget();
    return shown;
}

engine::Task<> GiveShopsGiftSplash::CelebrateAsync(engine::CancellationToken destroyed) {
    if (_shineRotator)
        _shineRotator->Play();
    if (_giftAnimator && !_giftAnimator->HasAnimationsReferenceAssets.empty())
        _giftAnimator->SetAnimation(0, _giftAnimator->HasAnimationsReferenceAssets.front(), false);
    if (_lid) {
        engine::ui::RectTransform& lid = *_lid;
        // The lid's opening is not awaited: its 0.35 s pass within the wait before the jump.
        engine::Sequence open = engine::Sequence::Create();
        open.Append(engine::tween::MoveAnchoredY(lid, lid.AnchoredPosition().y + kLidLift, kLidSeconds)
                        .SetEase(engine::Ease::OutBack))
            .Join(engine::tween::LocalRotate(lid, {0, 0, kLidTilt}, kLidSeconds).SetEase(engine::Ease::OutQuad));
    }
    _onPlatSoundSfx.Invoke();

    engine::Task<> opened = engine::DelaySeconds(kBeforeJumpSeconds, engine::DelayType::DeltaTime, destroyed);
    co_await opened;

    if (_hintContainerTransform && _hintContainer) {
        engine::ui::RectTransform& label = *_hintContainerTransform;
        engine::Sequence jump = engine::Sequence::Create();
        jump.Append(engine::tween::MoveAnchoredY(label, label.AnchoredPosition().y + jumpHeight, duration)
                        .SetEase(engine::Ease::OutExpo))
            .Join(engine::tween::Scale(label, 1.0f, duration).SetEase(engine::Ease::OutExpo))
            .Join(engine::tween::Fade(*_hintContainer, 1, duration));
        engine::Task<> jumped = engine::tween::AwaitCompletion(jump, destroyed);
        co_await jumped;
    }

    // The fades take half of duration and run during the rest that follows. At 0.6 that is 0.3 s,
    // inside the rest of 0.5 s; with a duration above 1 the fades would outlast the rest, and
    // WhenAll would hold back the close until they end.
    std::vector<engine::Task<>> fades;
    if (_giftCanvas)
        fades.push_back(engine::tween::AwaitCompletion(engine::tween::Fade(*_giftCanvas, 0, 0.5f * duration), destroyed));
    if (_hintContainer)
        fades.push_back(
            engine::tween::AwaitCompletion(engine::tween::Fade(*_hintContainer, 1, 0.5f * duration), destroyed));
    engine::Task<> rested = engine::DelaySeconds(kBeforeCloseSeconds, engine::DelayType::DeltaTime, destroyed);
    co_await rested;
    engine::Task<> faded = engine::WhenAll(std::move(fades));
    co_await faded;

    CloseNative();
}

// The sound handlers come from outside, so they are dropped here and cannot be called through this
// window again.
void GiveShopsGiftSplash::OnDestroy() {
    _onPlatSoundSfx.RemoveAll();
    if (_shineRotator)
        _shineRotator->Stop();
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Windows
