/*
 * Copies an icon into this item and builds the tweens that fly it. CopyItem puts the item over the
 * source, then StartItemFlyMovement moves it from wherever it stands. The small builders wrap one
 * tween each in a Sequence, which the flight appends and joins as its parts. They use the
 * rectangle and canvas group unchecked, so SetParts must have supplied both.
 */
#include "screens/widgets/rewards/MovableAdditionalItem.h"

#include <algorithm>
#include <utility>

#include "engine/object/Lifetime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

namespace tween = engine::tween;
using engine::Ease;
using engine::Sequence;

namespace {

Sequence Single(const engine::Tween& tween) {
    Sequence sequence = Sequence::Create();
    sequence.Append(tween);
    return sequence;
}

}  // namespace

void MovableAdditionalItem::CopyItem(const engine::GameObject& source,
                                     engine::ui::RectTransform& sourceRect) {
    // Has to come first: it clears the references that the next lines fill.
    DespawnItem();
    _copyObject = const_cast<engine::GameObject*>(&source);
    _movableItemRect = &sourceRect;
    engine::GameObject& copy = engine::Instantiate(source, _movableRect.Get());
    _movableItem = &copy;
    if (auto* copyRect = dynamic_cast<engine::ui::RectTransform*>(&copy.GetTransform())) {
        // The copy fills the item, which takes the source's pose.
        copyRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        copyRect->SetLocalRotation(engine::Quaternion::Identity());
        copyRect->SetLocalScale(engine::Vector3::One());
    }
    // Without a RectTransform on the source, the item keeps its previous pose.
    if (auto* sourceTransform = dynamic_cast<const engine::ui::RectTransform*>(&source.GetTransform()))
        MatchSource(*sourceTransform, sourceRect);
}

void MovableAdditionalItem::MatchSource(const engine::ui::RectTransform& source,
                                        const engine::ui::RectTransform& place) {
    if (!_movableRect)
        return;
    engine::ui::RectTransform& item = *_movableRect;
    item.SetLocalRotation(source.Rotation());
    item.SetLocalScale(source.LocalScale());
    // A centred pivot puts the item's middle, not a corner, on the place's position.
    item.SetPivot({0.5f, 0.5f});
    const engine::Rect size = source.GetRect();
    item.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.width);
    item.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.height);
    item.SetPosition(place.Position());
}

void MovableAdditionalItem::DespawnItem() {
    _movableItemRect = nullptr;
    _copyObject = nullptr;
    if (_movableItem)
        engine::Destroy(_movableItem.Get());
    // Cleared so that a second call has nothing to destroy.
    _movableItem = nullptr;
}

Sequence MovableAdditionalItem::CanvasFadeItem(float endValue, float duration) {
    return Single(tween::Fade(*_canvasGroup, endValue, duration));
}

Sequence MovableAdditionalItem::ScaleMovementItem(float endValue, float duration, Ease ease) {
    return Single(tween::Scale(*_movableRect, endValue, duration).SetEase(ease));
}

Sequence MovableAdditionalItem::MoveItem(engine::Vector3 endValue, float duration, Ease ease) {
    return Single(tween::Move(*_movableRect, endValue, duration).SetEase(ease));
}

Sequence MovableAdditionalItem::RotateMovementItem(engine::Vector3 endValue, float duration, Ease ease) {
    return Single(
        tween::Rotate(*_movableRect, endValue, duration, engine::RotateMode::Shortest).SetEase(ease));
}

Sequence MovableAdditionalItem::DeltaSizeMovement(engine::Vector2 endDeltaSize, float duration, Ease ease) {
    return Single(tween::Resize(*_movableRect, endDeltaSize, duration).SetEase(ease));
}

// With a duration of 0.5 the pop runs from 0 to 0.15 s, the flight from 0.15 to 0.65, the callback
// comes at 0.65 and the fade ends at 0.8. With 0.1 the callback still waits for the 0.15 s
// scale-back and comes at 0.3.
Sequence MovableAdditionalItem::StartItemFlyMovement(engine::Vector2 endPos, float duration,
                                                     std::function<void()> endCallback) {
    Sequence fly = Sequence::Create();
    // Zero length: makes the item opaque at the start, since an earlier flight leaves it at
    // opacity 0.
    fly.Append(CanvasFadeItem(1, 0));
    fly.Join(ScaleMovementItem(POP_SCALE, POP_DURATION, Ease::InQuad));
    fly.Append(ScaleMovementItem(1, POP_DURATION, Ease::InQuad));
    // Joined parts start together with the last appended one, here at 0.15 s, when the pop ends.
    fly.Join(MoveItem({endPos.x, endPos.y, 0}, duration, Ease::InQuad));
    fly.Join(RotateMovementItem({0, 0, 0}, duration, Ease::Linear));
    fly.Join(ScaleMovementItem(1, duration, Ease::InQuad));
    fly.AppendCallback([endCallback = std::move(endCallback)] {
        // Calling an empty std::function throws, and the callback defaults to empty.
        if (endCallback)
            endCallback();
    });
    fly.Append(CanvasFadeItem(0, FADE_OUT_DURATION));
    return fly;
}

}  // namespace Client::Widgets
