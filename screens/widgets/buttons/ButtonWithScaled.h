#pragma once

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace Client::Widgets {

// A button whose target image shrinks to 0.85 while pressed and comes back to full size otherwise, over
// 0.3 s. Each change replaces the running animation from the current scale.
class ButtonWithScaled : public engine::ui::Button {
  protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
    void InstantClearState() override;
    void OnDestroy() override;

  private:
    engine::Sequence _animation;
};

}  // namespace Client::Widgets
