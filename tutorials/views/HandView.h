#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Client::UI::Tutor {

// A tapping hand a scene may show over a point: it fades in there and taps without end (the picture moves
// up and left, presses down to 0.9 and back, and returns), moves on to another point, or goes at once.
class HandView : public engine::Component {
  public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float MOVE_DURATION = 0.4f;
    static constexpr float SETTLE_DELAY = 0.3f;
    static constexpr float TAP_STEP = 0.3f;
    static constexpr float TAP_PAUSE = 0.2f;
    static constexpr float TAP_SCALE = 0.9f;
    static constexpr engine::Vector2 TAP_OFFSET{-15, 50};

    HandView() = default;
    HandView(engine::ui::RectTransform& handTap, engine::ui::CanvasGroup& group)
        : _handTap(&handTap), _group(&group) {}

    void Show(engine::Vector3 worldPos);
    void Move(engine::Vector3 worldPos);
    void Hide();
    bool IsActive() const { return _active; }

  protected:
    void OnDestroy() override { StopAll(); }

  private:
    void StartTapLoop();
    void StopAll();

    engine::Ref<engine::ui::RectTransform> _handTap;
    engine::Ref<engine::ui::CanvasGroup> _group;
    bool _active = false;
    engine::TweenHandle _handLoopAnimation;
    engine::TweenHandle _sequence;
};

}  // namespace Client::UI::Tutor
