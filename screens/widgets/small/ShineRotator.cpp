/*
 * Turns the rectangle by a relative angle at constant speed, restarting each turn. With -360
 * degrees a turn ends where it began, so the restart shows no jump.
 */
#include "screens/widgets/small/ShineRotator.h"

#include <limits>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Client::Widgets {

void ShineRotator::Play() {
    if (!_transform)
        return;
    engine::tween::LocalRotate(*_transform, _angle, _duration, engine::RotateMode::FullTurns)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(std::numeric_limits<int>::max(), engine::LoopType::Restart);
}

void ShineRotator::Stop() {
    if (_transform)
        engine::tween::Kill(*_transform);
}

}  // namespace Client::Widgets
