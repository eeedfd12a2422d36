#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

// Blocks the screen behind the tutorial canvas and waits for a tap on one button. A tap outside a wait is not
// remembered.
class TutorialInputHandler : public engine::Component {
  public:
    TutorialInputHandler() = default;
    TutorialInputHandler(engine::ui::Button* button, engine::ui::Graphic& background)
        : _button(button), _background(&background) {}

    // Taps reach only the button and the elements brought to the front.
    void BlockInput();
    void ReleaseInput();
    // Waits for a tap on the handler's own button; at once when it has none.
    engine::Task<> WaitForClickAsync(engine::CancellationToken cancellation = {});
    // Waits, checking once per frame, for a tap on the button.
    engine::Task<> WaitForClickAsync(engine::ui::Button& button, engine::CancellationToken cancellation = {});

  private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Graphic> _background;
};

}  // namespace Orvanta::Tutorials::UI::CanvasElements
