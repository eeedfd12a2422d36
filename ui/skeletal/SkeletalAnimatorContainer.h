#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "ui/skeletal/SkeletalAnimator.h"

namespace Orvanta::UI::Skeletal {

// One animation of a skeleton, as a script names it: its name and its length in seconds.
struct SkeletalAnimationReference {
    std::string Name;
    float Duration = 0;
};

struct SkeletalAnimatorAnimationInfo {
    SkeletalAnimationReference Animation;
    bool AnimationLoop = false;
    // Seconds after the previous animation starts; 0 queues it at the previous one's length.
    float AnimationStartDelay = 0;
    // For a track's first animation: seconds the animator waits, paused, before it runs.
    float SequenceStartOffset = 0;
};

struct SkeletalAnimatorTrackInfo {
    int TrackIndex = 0;
    std::vector<SkeletalAnimatorAnimationInfo> ListAnimations;
};

struct SkeletalAnimatorTracksInfo {
    engine::Ref<Skeletal::SkeletalAnimator> SkeletalAnimator;
    std::vector<SkeletalAnimatorTrackInfo> ListTracks;
};

// Plays scripts of tracks and animations on several animators at once; the start offsets are timed by one
// main tween sequence, which each start or play replaces.
class SkeletalAnimatorContainer : public engine::Component {
  public:
    std::vector<SkeletalAnimatorTracksInfo> SkeletalAnimatorTracksInfos;

    void DefaultStartContainerAnimation();
    void StartOneAnimatorAnimation(const SkeletalAnimator& animator);
    // Out of range does nothing, and leaves the running sequence alone.
    void PlayTrack(int numberTrack);
    void DefaultStopContainerAnimation();
    void DefaultDisposeContainerAnimation();
    void DefaultResetContainerAnimation();

    const engine::Sequence& MainSequence() const { return _mainSequence; }

  protected:
    void OnDestroy() override { _mainSequence.Kill(); }

  private:
    void RenewMainSequence();
    void StartEntry(const SkeletalAnimatorTracksInfo& entry);

    engine::Sequence _mainSequence;
};

}  // namespace Orvanta::UI::Skeletal
