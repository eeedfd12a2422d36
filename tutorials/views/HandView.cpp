/*
 * Animates a tapping hand with two tween handles: one for the approach, by fading in or moving,
 * and one for the endless tap loop. Each approach ends in a callback that starts the loop, and
 * Hide or destruction kills both.
 */
#include "tutorials/views/HandView.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::UI::Tutor {

void HandView::Show(engine::Vector3 worldPos) {
    _active = true;
    // Ends an approach still under way, so its callback cannot start a second loop later.
    _sequence.Kill();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.AppendCallback([this, worldPos] {
        GetGameObject().SetActive(true);
        GetGameObject().GetTransform().SetPosition(worldPos);
    });
    // Without a canvas group the fade is left out and the settling delay follows at once.
    if (_group)
        sequence.Append(engine::tween::Fade(*_group, 1, FADE_DURATION));
    sequence.AppendInterval(SETTLE_DELAY);
    sequence.AppendCallback([this] { StartTapLoop(); });
    _sequence = sequence;
}

void HandView::Move(engine::Vector3 worldPos) {
    StopAll();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Move(GetGameObject().GetTransform(), worldPos, MOVE_DURATION));
    sequence.AppendInterval(SETTLE_DELAY);
    sequence.AppendCallback([this] { StartTapLoop(); });
    _sequence = sequence;
}

void HandView::Hide() {
    _active = false;
    if (_group)
        _group->SetAlpha(0);
    StopAll();
}

// The sequence callbacks capture this, so both handles must be killed before the component goes
// away.
void HandView::StopAll() {
    _handLoopAnimation.Kill();
    _sequence.Kill();
}

void HandView::StartTapLoop() {
    _handLoopAnimation.Kill();
    if (!_handTap)
        return;
    engine::Transform& tap = *_handTap;
    // One round takes 1.8 seconds: four tweens of 0.3 and three pauses of 0.2. It ends at anchored
    // position (0, 0) and scale 1, so the next round starts without a jump.
    engine::Sequence loop = engine::Sequence::Create();
    loop.Append(engine::tween::MoveAnchored(*_handTap, TAP_OFFSET, TAP_STEP));
    loop.Append(engine::tween::Scale(tap, {TAP_SCALE, TAP_SCALE, 1}, TAP_STEP));
    loop.AppendInterval(TAP_PAUSE);
    loop.Append(engine::tween::Scale(tap, {1, 1, 1}, TAP_STEP));
    loop.AppendInterval(TAP_PAUSE);
    loop.Append(engine::tween::MoveAnchored(*_handTap, {0, 0}, TAP_STEP));
    loop.AppendInterval(TAP_PAUSE);
    loop.SetLoops(-1);
    _handLoopAnimation = loop;
}

}  // namespace Client::UI::Tutor
