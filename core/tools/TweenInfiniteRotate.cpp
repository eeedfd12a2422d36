#include "core/tools/TweenInfiniteRotate.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Orvanta::Core::Tools {

TweenInfiniteRotate::TweenInfiniteRotate(const TweenInfiniteRotate& other)
    : engine::Component(other), _rotationVector(other._rotationVector), _time(other._time) {}

void TweenInfiniteRotate::Dispose() {
    _rotateTween.Kill();
}

void TweenInfiniteRotate::OnEnable() {
    _rotateTween.Kill();
    _rotateTween = engine::tween::LocalRotateBy(GetTransform(), _rotationVector, _time)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Incremental);
}

void TweenInfiniteRotate::OnDisable() {
    Dispose();
}

void TweenInfiniteRotate::OnDestroy() {
    Dispose();
}

}  // namespace Orvanta::Core::Tools
