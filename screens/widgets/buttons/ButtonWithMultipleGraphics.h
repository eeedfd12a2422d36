#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "screens/widgets/buttons/AnimatedButton.h"

namespace Client::Widgets {

// An animated button that tints a whole list of graphics with the colour of its state (alpha included, the
// colour block's multiplier not applied) over 0.1 s of real time.
class ButtonWithMultipleGraphics : public AnimatedButton {
  public:
    std::vector<engine::Ref<engine::ui::Graphic>> Graphics;

  protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
};

}  // namespace Client::Widgets
