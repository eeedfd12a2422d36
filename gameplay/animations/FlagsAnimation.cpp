/*
 * Drops flags into place with a stagger and lifts them out again, moving and fading each by the
 * same index in parallel lists. SetParts has to come before Awake, which records one resting and
 * one entry position per flag for the other methods to index. ShowAsync just starts the moves,
 * whereas HideAsync waits for its own, and HideSequence hands the caller a sequence instead.
 */
#include "gameplay/animations/FlagsAnimation.h"

#include "engine/tasks/Await.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Animations {

// Needs a group for every flag, since ShowAsync and MoveFlag index the groups by the flag's
// number.
void FlagsAnimation::SetParts(std::vector<engine::ui::RectTransform*> flags,
                              std::vector<engine::ui::CanvasGroup*> groups,
                              std::vector<Orvanta::UI::Skeletal::SkeletalAnimator*> spineFlags) {
    _flags.assign(flags.begin(), flags.end());
    _flagsCanvasGroups.assign(groups.begin(), groups.end());
    _spineFlags.assign(spineFlags.begin(), spineFlags.end());
}

void FlagsAnimation::Awake() {
    _originalPos.clear();
    _startPos.clear();
    for (const auto& flag : _flags) {
        // A flag laid out at y 200 enters from y 350.
        const engine::Vector2 position = flag->AnchoredPosition();
        _originalPos.push_back(position);
        _startPos.push_back(position + engine::Vector2{0, START_OFFSET});
    }
}

// Join runs the fade alongside the move, so the sequence lasts one duration, not two.
engine::Sequence FlagsAnimation::MoveFlag(size_t index, engine::Vector2 position, float alpha,
                                          float duration) {
    return engine::Sequence::Create()
        .Append(
            engine::tween::MoveAnchored(*_flags[index], position, duration).SetEase(engine::Ease::OutBack))
        .Join(
            engine::tween::Fade(*_flagsCanvasGroups[index], alpha, duration).SetEase(engine::Ease::OutBack));
}

engine::Task<> FlagsAnimation::ShowAsync(engine::CancellationToken token) {
    for (size_t k = 0; k < _flags.size(); ++k) {
        // Set before the delay, so that a flag waiting its turn is already raised and transparent.
        _flags[k]->SetAnchoredPosition(_startPos[k]);
        _flagsCanvasGroups[k]->SetAlpha(0);
        _flags[k]->GetGameObject().SetActive(true);
        engine::Sequence move = MoveFlag(k, _originalPos[k], 1, SHOW_DURATION);
        // With three flags the last starts at 0.2 s and lands at 0.7 s.
        move.SetDelay(SHOW_STAGGER * static_cast<float>(k));
        engine::tween::AwaitEnd(move, token).Forget();
    }
    for (const auto& spine : _spineFlags) {
        if (!spine)
            continue;
        if (spine->SkeletonObject())
            spine->SkeletonObject()->SetEnabled(true);
        spine->SetAnimation(0, LOOP_ANIMATION, true);
    }
    co_return;
}

engine::Task<> FlagsAnimation::HideAsync(engine::CancellationToken token, float duration) {
    std::vector<engine::Task<>> moves;
    for (size_t k = 0; k < _flags.size(); ++k)
        moves.push_back(engine::tween::AwaitCompletion(MoveFlag(k, _startPos[k], 0, duration), token));
    engine::Task<> all = engine::WhenAll(std::move(moves));
    // Nothing is switched off until all the flags have finished rising.
    co_await all;
    // Checked because a flag may have been destroyed during the wait.
    for (const auto& flag : _flags)
        if (flag)
            flag->GetGameObject().SetActive(false);
    for (const auto& spine : _spineFlags) {
        if (!spine)
            continue;
        spine->EndAnimations();
        spine->DisposeAnimator();
        if (spine->SkeletonObject())
            spine->SkeletonObject()->SetEnabled(false);
    }
}

engine::Sequence FlagsAnimation::HideSequence() {
    engine::Sequence sequence = engine::Sequence::Create();
    for (size_t k = 0; k < _flags.size(); ++k)
        sequence.Append(MoveFlag(k, _startPos[k], 0, HIDE_STEP_DURATION));
    // Appended after all the moves, so three flags rise until 0.6 s and then vanish together. The
    // waving skeletons are left alone, unlike in HideAsync.
    for (const auto& flag : _flags) {
        // The callback runs after this loop has ended, so it keeps its own reference and checks
        // that the flag still exists.
        engine::Ref<engine::ui::RectTransform> target = flag;
        sequence.AppendCallback([target] {
            if (target)
                target->GetGameObject().SetActive(false);
        });
    }
    return sequence;
}

}  // namespace Client::Animations
