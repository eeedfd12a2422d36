/*
 * Drives the scale of the target image from the button's state, with at most one sequence held in
 * _animation so that two tweens don't pull on the same scale.
 */
#include "screens/widgets/buttons/ButtonWithScaled.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace Client::Widgets {

namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kScaleSeconds = 0.3f;

}  // namespace

void ButtonWithScaled::DoStateTransition(engine::ui::SelectionState state, bool instant) {
    // While the object is inactive the whole transition is skipped, the base button's part
    // included.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    Button::DoStateTransition(state, instant);
    // Killed before the image check, so a button without an image drops its old tween too.
    _animation.Kill();
    _animation = {};
    engine::ui::Image* image = GetImage();
    if (!image)
        return;
    // An instant change still goes through a tween, one of zero length.
    const float scale = state == engine::ui::SelectionState::Pressed ? kPressedScale : 1.0f;
    _animation = engine::Sequence::Create().Append(
        engine::tween::Scale(image->GetTransform(), scale, instant ? 0.0f : kScaleSeconds));
}

void ButtonWithScaled::InstantClearState() {
    Button::InstantClearState();
    if (engine::ui::Image* image = GetImage())
        image->GetTransform().SetLocalScale({1, 1, 1});
}

void ButtonWithScaled::OnDestroy() {
    Button::OnDestroy();
    _animation.Kill();
}

}  // namespace Client::Widgets
