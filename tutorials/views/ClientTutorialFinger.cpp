/*
 * Places the tutorial's pointing finger and starts its bobbing. SetPosition should come first,
 * because the animation reads both the position and the mirroring when it is called.
 */
#include "tutorials/views/ClientTutorialFinger.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace Client::UI::Tutor {

void ClientTutorialFinger::SetPosition(engine::Vector3 worldPosition, bool rotate) {
    _isRotated = rotate;
    engine::Transform& transform = GetGameObject().GetTransform();
    transform.SetRotation(engine::Quaternion::Euler({0, rotate ? 180.0f : 0.0f, 0}));
    transform.SetPosition(worldPosition);
}

engine::Task<> ClientTutorialFinger::ActivateMoveAnimation(float duration, engine::CancellationToken token,
                                                           float distance) {
    // From (10, 20) with a distance of 5 the target is (15, 15, 0), or (5, 15, 0) when mirrored.
    const engine::Vector3 from = GetGameObject().GetTransform().Position();
    return BobTo({from.x + (_isRotated ? -distance : distance), from.y - distance, 0}, duration, token);
}

}  // namespace Client::UI::Tutor
