#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace Orvanta::UI::Skeletal {

// Safe operations on one skeleton graphic. Every playing operation initialises the animator first, so it
// works before the component has woken up.
class SkeletalAnimator : public engine::Component {
  public:
    engine::SkeletonView* SkeletonObject() const { return _skeletonObject.Get(); }
    void SetSkeletonObject(engine::SkeletonView* view) { _skeletonObject = view; }

    // The skeleton's animation and skin names, filled by PrepareSkeletonObjectInfo.
    std::vector<std::string> HasAnimationsReferenceAssets;
    std::vector<std::string> HasAnimationsSkins;
    bool IsInitialized() const { return _isInitialized; }

    // Once: the graphic's state moves on by 0 seconds and the first known skin is put on.
    void Initialize();
    void SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    void AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    void SetSkin(std::string_view skinName);
    void SetFreezeAnimationState(bool isFreeze);
    // The loop flag of what plays on the track now; nothing when the track plays nothing.
    void SetLoopAnimationState(int trackIndex, bool isLoop);
    // Moves a bone to a world position (in the graphic's units of 100 per skeleton unit); an unknown bone is
    // ignored.
    void SetBoneWorldPos(std::string_view bone, engine::Vector3 position);
    // Empties every track and puts the skeleton into its setup pose.
    void EndAnimations();
    void DisposeAnimator();
    // Reads the skeleton's animation and skin names into the lists (an editor tool).
    void PrepareSkeletonObjectInfo();

    engine::AnimationState* AnimationState() const;
    engine::Skeleton* GetSkeleton() const;

  protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override;

  private:
    engine::Ref<engine::SkeletonView> _skeletonObject;
    bool _isInitialized = false;
};

}  // namespace Orvanta::UI::Skeletal
