#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace Orvanta::Core::Tools {

// Turns its object without end: while enabled, every `time` seconds its local rotation turns by
// `rotationVector` degrees about its own axes, at an even speed, each turn going on from where the last one
// ended. Disabling, destroying or Dispose stops it where it stands. A copy starts without the original's
// tween.
class TweenInfiniteRotate : public engine::Component {
  public:
    TweenInfiniteRotate() = default;
    TweenInfiniteRotate(const TweenInfiniteRotate& other);

    void SetRotationVector(engine::Vector3 degrees) { _rotationVector = degrees; }
    void SetTime(float seconds) { _time = seconds; }
    const engine::Tween& RotateTween() const { return _rotateTween; }

    void Dispose();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Vector3 _rotationVector{0, 0, -15};
    float _time = 1;
    engine::Tween _rotateTween;
};

}  // namespace Orvanta::Core::Tools
