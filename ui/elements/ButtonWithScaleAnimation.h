#pragma once

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace Orvanta::UI::Elements {

// A button whose only feedback is its scale: 0.95 while pressed, 1 in every other state, reached in 0.3 s (at
// once for an instant change). A new change stops the running animation, so rapid presses never stack.
class ButtonWithScaleAnimation : public engine::ui::Button {
  protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
    void InstantClearState() override;
    void OnDestroy() override;

  private:
    engine::Sequence _animation;
};

}  // namespace Orvanta::UI::Elements
