/*
 * Joins a skeleton with the state that animates it. SetData creates or drops both together, so a
 * single null check covers the pair in Update.
 */
#include "engine/anim/SkeletonView.h"

#include "engine/errors/Errors.h"
#include "engine/loop/Time.h"

namespace engine {

// The copy gets a skeleton and state of its own, so playing one view does not move the other.
SkeletonView::SkeletonView(const SkeletonView& other)
    : Component(other), _freeze(other._freeze), _premultipliedAlpha(other._premultipliedAlpha) {
    if (other._data)
        SetData(other._data);
}

void SkeletonView::SetData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    _skeleton = _data ? std::make_unique<Skeleton>(_data) : nullptr;
    _state = _data ? std::make_unique<AnimationState>(_data) : nullptr;
}

Skeleton& SkeletonView::GetSkeleton() const {
    if (!_skeleton)
        throw InvalidOperationError("The skeleton view on " + Name() + " has no skeleton data.");
    return *_skeleton;
}

AnimationState& SkeletonView::GetAnimationState() const {
    if (!_state)
        throw InvalidOperationError("The skeleton view on " + Name() + " has no skeleton data.");
    return *_state;
}

void SkeletonView::Update() {
    if (_freeze || !_state)
        return;
    // Time moves first, so the pose applied shows this frame's time.
    _state->Update(Time::DeltaTime());
    _state->Apply(*_skeleton);
}

}  // namespace engine
