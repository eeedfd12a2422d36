/*
 * Walks a list of entries, each pairing an animator with tracks of animations, and turns it into
 * set and add requests. The first animation of a track is set at once and the later ones are
 * queued behind it. Start offsets work by stopping the animator's time scale and letting a
 * callback in the main sequence start it again. Each start therefore renews that sequence before
 * any entry inserts into it.
 */
#include "ui/skeletal/SkeletalAnimatorContainer.h"

#include <algorithm>

namespace Orvanta::UI::Skeletal {

void SkeletalAnimatorContainer::RenewMainSequence() {
    // Killed before the handle is overwritten, so offsets of the previous run do not fire into the
    // new one.
    _mainSequence.Kill();
    _mainSequence = engine::Sequence::Create();
}

void SkeletalAnimatorContainer::DefaultStartContainerAnimation() {
    RenewMainSequence();
    for (const auto& entry : SkeletalAnimatorTracksInfos)
        StartEntry(entry);
}

void SkeletalAnimatorContainer::StartOneAnimatorAnimation(const SkeletalAnimator& animator) {
    RenewMainSequence();
    // Takes the first entry with this animator; with no match nothing starts, though the old
    // sequence is already gone.
    auto found = std::ranges::find_if(SkeletalAnimatorTracksInfos, [&](const auto& entry) {
        return entry.SkeletalAnimator.Get() == &animator;
    });
    if (found != SkeletalAnimatorTracksInfos.end())
        StartEntry(*found);
}

void SkeletalAnimatorContainer::PlayTrack(int numberTrack) {
    // The number is a position in the entry list, not a TrackIndex of an animation track.
    if (numberTrack < 0 || numberTrack >= static_cast<int>(SkeletalAnimatorTracksInfos.size()))
        return;
    RenewMainSequence();
    StartEntry(SkeletalAnimatorTracksInfos[numberTrack]);
}

void SkeletalAnimatorContainer::StartEntry(const SkeletalAnimatorTracksInfo& entry) {
    SkeletalAnimator* animator = entry.SkeletalAnimator.Get();
    if (!animator)
        return;
    for (const auto& track : entry.ListTracks) {
        float previous = 0;
        for (std::size_t i = 0; i < track.ListAnimations.size(); ++i) {
            const auto& info = track.ListAnimations[i];
            if (i == 0) {
                // The state is null until the animator is initialised, so without this the pause
                // below would be skipped on a first play.
                animator->Initialize();
                // The time scale belongs to the whole state, so the pause holds everything on this
                // animator. With a 0 offset there is no pause, but the callback still sets the
                // scale to 1.
                if (info.SequenceStartOffset != 0)
                    if (auto* state = animator->AnimationState())
                        state->SetTimeScale(0);
                // The callback runs later and may outlive the animator, so it holds a reference it
                // can test.
                engine::Ref<SkeletalAnimator> target = animator;
                auto offset = engine::Sequence::Create();
                offset.AppendInterval(info.SequenceStartOffset).AppendCallback([target] {
                    if (target && target->AnimationState())
                        target->AnimationState()->SetTimeScale(1);
                });
                // Inserted at 0, so the offsets of different tracks run side by side and not one
                // after another.
                _mainSequence.Insert(0, offset);
                animator->SetAnimation(track.TrackIndex, info.Animation.Name, info.AnimationLoop);
            } else {
                // After a 2-second animation, a delay of 0 queues this one at 2 and a delay of 0.5
                // at 0.5.
                const float delay = info.AnimationStartDelay != 0 ? info.AnimationStartDelay : previous;
                animator->AddAnimation(track.TrackIndex, info.Animation.Name, info.AnimationLoop, delay);
            }
            // The length comes from the script's own data, not from the skeleton.
            previous = info.Animation.Duration;
        }
    }
}

void SkeletalAnimatorContainer::DefaultStopContainerAnimation() {
    for (const auto& entry : SkeletalAnimatorTracksInfos)
        if (entry.SkeletalAnimator)
            entry.SkeletalAnimator->EndAnimations();
}

void SkeletalAnimatorContainer::DefaultDisposeContainerAnimation() {
    for (const auto& entry : SkeletalAnimatorTracksInfos)
        if (entry.SkeletalAnimator)
            entry.SkeletalAnimator->DisposeAnimator();
}

void SkeletalAnimatorContainer::DefaultResetContainerAnimation() {
    // An animator may appear in several entries; it is reset once.
    std::vector<SkeletalAnimator*> seen;
    for (const auto& entry : SkeletalAnimatorTracksInfos) {
        SkeletalAnimator* animator = entry.SkeletalAnimator.Get();
        if (!animator || std::ranges::find(seen, animator) != seen.end())
            continue;
        seen.push_back(animator);
        animator->EndAnimations();
        // Still needed after EndAnimations, which leaves the pose alone when there are no tracks.
        animator->DisposeAnimator();
    }
}

}  // namespace Orvanta::UI::Skeletal
