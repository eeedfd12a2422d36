#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

// A pooled copy of an icon that flies from one place on the screen to another. It carries a copy of the
// source's visual, matched to the source's pose, and tweens its own rectangle and opacity.
class MovableAdditionalItem : public engine::Component {
  public:
    static constexpr float POP_DURATION = 0.15f;
    static constexpr float POP_SCALE = 1.2f;
    static constexpr float FADE_OUT_DURATION = 0.15f;

    void SetParts(engine::ui::RectTransform* movableRect, engine::ui::CanvasGroup* canvasGroup) {
        _movableRect = movableRect;
        _canvasGroup = canvasGroup;
    }
    engine::ui::RectTransform* GetRectTransform() const { return _movableRect.Get(); }
    engine::GameObject* GetCopyObject() const { return _copyObject.Get(); }
    engine::GameObject* MovableItem() const { return _movableItem.Get(); }

    // Carries a copy of the source's visual, the item placed where sourceRect is, with the source's world
    // rotation, scale and size; a previous copy is dropped first.
    void CopyItem(const engine::GameObject& source, engine::ui::RectTransform& sourceRect);
    // Forgets the source and destroys the carried copy.
    void DespawnItem();

    // Each a new sequence of one tween of the item's rectangle or opacity.
    engine::Sequence CanvasFadeItem(float endValue, float duration);
    engine::Sequence ScaleMovementItem(float endValue, float duration, engine::Ease ease);
    engine::Sequence MoveItem(engine::Vector3 endValue, float duration, engine::Ease ease);
    engine::Sequence RotateMovementItem(engine::Vector3 endValue, float duration, engine::Ease ease);
    engine::Sequence DeltaSizeMovement(engine::Vector2 endDeltaSize, float duration, engine::Ease ease);

    // Shows the item at once with a pop to 1.2, then flies it to endPos (z 0) over duration, upright and at
    // scale 1; endCallback runs when it arrives (0.15 + max(0.15, duration) s in), then it fades out in
    // 0.15 s. Returning the item to its pool is the caller's step.
    engine::Sequence StartItemFlyMovement(engine::Vector2 endPos, float duration,
                                          std::function<void()> endCallback = {});

  private:
    void MatchSource(const engine::ui::RectTransform& source, const engine::ui::RectTransform& place);

    engine::Ref<engine::ui::RectTransform> _movableRect;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _movableItem;
    engine::Ref<engine::GameObject> _copyObject;
    engine::Ref<engine::ui::RectTransform> _movableItemRect;
};

}  // namespace Client::Widgets
