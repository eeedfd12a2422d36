/*
 * Guards access to one skeleton view: the state and the skeleton are handed out only once
 * Initialize has succeeded and while the view exists. Playing and skin changes call Initialize
 * themselves, while the other operations do nothing or work on the view directly. Ending,
 * disposing and destruction bring the skeleton back to its setup pose.
 */
#include "ui/skeletal/SkeletalAnimator.h"

#include "engine/log/Log.h"

namespace Orvanta::UI::Skeletal {

engine::AnimationState* SkeletalAnimator::AnimationState() const {
    return _isInitialized && _skeletonObject ? &_skeletonObject->GetAnimationState() : nullptr;
}

engine::Skeleton* SkeletalAnimator::GetSkeleton() const {
    return _isInitialized && _skeletonObject ? &_skeletonObject->GetSkeleton() : nullptr;
}

void SkeletalAnimator::Initialize() {
    // Without a view the flag stays false, so a later call can still succeed after
    // SetSkeletonObject.
    if (_isInitialized || !_skeletonObject)
        return;
    _skeletonObject->GetAnimationState().Update(0);
    // An empty list leaves the skin as the view has it.
    if (!HasAnimationsSkins.empty())
        _skeletonObject->GetSkeleton().SetSkin(HasAnimationsSkins.front());
    _isInitialized = true;
}

void SkeletalAnimator::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    Initialize();
    if (auto* state = AnimationState())
        state->SetAnimation(trackIndex, animationName, loop);
}

void SkeletalAnimator::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    Initialize();
    if (auto* state = AnimationState())
        state->AddAnimation(trackIndex, animationName, loop, delay);
}

void SkeletalAnimator::SetSkin(std::string_view skinName) {
    Initialize();
    auto* skeleton = GetSkeleton();
    if (!skeleton)
        return;
    skeleton->SetSkin(skinName);
    // The slots return to their setup for the new skin, then the state is applied so that running
    // animations pose the skeleton again. AnimationState() cannot be null here, as it depends on
    // the same conditions as GetSkeleton().
    skeleton->SetSlotsToSetupPose();
    AnimationState()->Apply(*skeleton);
}

void SkeletalAnimator::SetFreezeAnimationState(bool isFreeze) {
    // Needs no initialisation, so freezing also works before the first play.
    if (_skeletonObject)
        _skeletonObject->SetFreeze(isFreeze);
}

void SkeletalAnimator::SetLoopAnimationState(int trackIndex, bool isLoop) {
    if (auto* state = AnimationState())
        if (auto entry = state->GetCurrent(trackIndex))
            entry->SetLoop(isLoop);
}

void SkeletalAnimator::SetBoneWorldPos(std::string_view bone, engine::Vector3 position) {
    auto* skeleton = GetSkeleton();
    engine::Skeleton::Bone* found = skeleton ? skeleton->FindBone(bone) : nullptr;
    if (!found)
        return;
    // The world position becomes local to the view, then skeleton units: local (250, -100) gives
    // (2.5, -1). The depth is dropped.
    const engine::Vector3 local = _skeletonObject->GetTransform().InverseTransformPoint(position);
    found->x = local.x / 100;
    found->y = local.y / 100;
}

void SkeletalAnimator::EndAnimations() {
    auto* state = AnimationState();
    if (!state || state->TrackCount() == 0)
        return;
    for (int track = 0; track < state->TrackCount(); ++track) {
        // The entry is fetched before the empty animation takes its place, so it can still be
        // rewound afterwards.
        if (auto entry = state->GetCurrent(track)) {
            state->SetEmptyAnimation(track, 0);
            entry->SetTrackTime(0);
        }
    }
    state->ClearTracks();
    GetSkeleton()->SetToSetupPose();
}

void SkeletalAnimator::DisposeAnimator() {
    if (auto* skeleton = GetSkeleton())
        skeleton->SetToSetupPose();
}

void SkeletalAnimator::OnDestroy() {
    if (!AnimationState())
        return;
    EndAnimations();
    // EndAnimations returns early when no track exists, so the pose is reset here for that case
    // too.
    GetSkeleton()->SetToSetupPose();
}

void SkeletalAnimator::PrepareSkeletonObjectInfo() {
    if (!_skeletonObject) {
        engine::Log::Error(Name() + " (SkeletalAnimator): the skeleton object is missing.");
        return;
    }
    const engine::SkeletonData& data = _skeletonObject->GetSkeleton().Data();
    // Cleared first, so preparing twice does not list the names twice.
    HasAnimationsReferenceAssets.clear();
    for (const auto& animation : data.Animations())
        HasAnimationsReferenceAssets.push_back(animation.name);
    _skeletonObject->SetPremultipliedAlpha(false);
    // Replaces the whole list; its first name is the skin a later Initialize puts on.
    HasAnimationsSkins = data.Skins();
}

}  // namespace Orvanta::UI::Skeletal
