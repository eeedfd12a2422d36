#include "tutorials/module/TutorialInputHandler.h"

#include <memory>

#include "engine/tasks/Await.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

void TutorialInputHandler::BlockInput() {
    if (_background)
        _background->SetRaycastTarget(true);
    if (_button)
        _button->SetInteractable(true);
}

void TutorialInputHandler::ReleaseInput() {
    if (_background)
        _background->SetRaycastTarget(false);
    if (_button)
        _button->SetInteractable(false);
}

engine::Task<> TutorialInputHandler::WaitForClickAsync(engine::CancellationToken cancellation) {
    if (!_button)
        return engine::Task<>::CompletedTask();
    return WaitForClickAsync(*_button, cancellation);
}

engine::Task<> TutorialInputHandler::WaitForClickAsync(engine::ui::Button& button,
                                                       engine::CancellationToken cancellation) {
    // The flag is the wait's own, so a wait that outlives the handler reads nothing freed; the listener goes
    // however the wait ends, unless the button went first.
    auto clicked = std::make_shared<bool>(false);
    const engine::HandlerId listener = button.OnClick().Add([clicked] { *clicked = true; });
    engine::Task<> wait = engine::WaitUntil([clicked] { return *clicked; }, cancellation);
    wait.OnCompleted([watched = engine::Ref<engine::ui::Button>(&button), listener] {
        if (watched)
            watched->OnClick().Remove(listener);
    });
    return wait;
}

}  // namespace Orvanta::Tutorials::UI::CanvasElements
