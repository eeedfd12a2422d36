#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

// The pointing finger: a fade, and a bobbing move that repeats until it is stopped. A cancelled fade ends as
// cancelled; a cancelled or killed move ends its task normally.
class TutorialFinger : public engine::Component {
  public:
    TutorialFinger() = default;
    explicit TutorialFinger(engine::ui::CanvasGroup& group) : _canvasGroup(&group) {}

    void SetPosition(engine::Vector3 worldPosition);
    void ShowFast();
    void HideFast();
    engine::Task<> ShowAsync(float duration, engine::CancellationToken cancellation = {},
                             engine::Ease ease = engine::Ease::OutQuad);
    engine::Task<> HideAsync(float duration, engine::CancellationToken cancellation = {},
                             engine::Ease ease = engine::Ease::OutQuad);
    // From where it stands to 50 right and 50 down, at depth 0, and back, over and over.
    engine::Task<> ActivateMoveAnimation(float duration, engine::CancellationToken cancellation = {});
    void DeactivateMoveAnimation();

    float Alpha() const { return _canvasGroup ? _canvasGroup->Alpha() : 0; }

    static constexpr float MOVE_DISTANCE = 50;

  protected:
    void OnDestroy() override { DeactivateMoveAnimation(); }
    // Moves to the target and back without end, replacing a running move; ends normally once stopped or
    // cancelled.
    engine::Task<> BobTo(engine::Vector3 target, float duration, engine::CancellationToken cancellation);

  private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::TweenHandle _moveTween;
};

// Fades the group to the alpha; a cancelled fade stops where it stands and ends as cancelled.
engine::Task<> FadeGroupAsync(engine::ui::CanvasGroup* group, float alpha, float duration,
                              engine::CancellationToken cancellation, engine::Ease ease);

}  // namespace Orvanta::Tutorials::UI::CanvasElements
