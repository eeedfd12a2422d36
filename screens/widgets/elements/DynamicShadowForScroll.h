/*
 * Declares a component that holds two shadow objects and a scroll view, and sends scroll events
 * and one delayed first check through the same Evaluate.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/ScrollRect.h"

namespace Client::Widgets {

// Shows a scroll view's top and bottom shadows only where more content is hidden beyond that edge.
class DynamicShadowForScroll : public engine::Component {
  public:
    // Call this before Awake, which subscribes to the scroll view only if it is already set.
    void SetParts(engine::GameObject* topShadow, engine::GameObject* bottomShadow,
                  engine::ui::ScrollRect* scroll) {
        _topShadowRT = topShadow;
        _bottomShadowRT = bottomShadow;
        _scrollRect = scroll;
    }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The event's vector is ignored because Evaluate reads the position from the scroll view
    // itself.
    void OnScroll(engine::Vector2) { Evaluate(); }
    void Evaluate();
    static engine::Task<> EvaluateNextFrame(engine::Ref<DynamicShadowForScroll> self,
                                            engine::CancellationToken destroyed);

    engine::Ref<engine::GameObject> _topShadowRT;
    engine::Ref<engine::GameObject> _bottomShadowRT;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
};

}  // namespace Client::Widgets
