/*
 * Fades and tints the dimming image, and lifts UI elements over a parent canvas or drops them
 * again. The instance methods work on the one image and do nothing without it. The static pair
 * keeps no record of lifted elements: the canvas and raycaster on the element are the only state,
 * so whoever lifts an element has to send it back.
 */
#include "tutorials/module/TutorialBackground.h"

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

void TutorialBackground::SetColor(engine::Color color) {
    if (_bg)
        _bg->SetColor(color);
}

void TutorialBackground::SetAlpha(float alpha) {
    if (_bg)
        _bg->SetAlpha(alpha);
}

// Without an image the task completes at once and as a success, so callers can await it either
// way.
engine::Task<> TutorialBackground::ShowAsync(float targetAlpha, float duration,
                                             engine::CancellationToken cancellation) {
    if (!_bg)
        co_return;
    co_await engine::tween::AwaitCompletion(engine::tween::Fade(*_bg, targetAlpha, duration), cancellation);
}

engine::Task<> TutorialBackground::HideAsync(float duration, engine::CancellationToken cancellation) {
    return ShowAsync(0, duration, cancellation);
}

void TutorialBackground::BringToFront(const engine::ui::Canvas& parentCanvas,
                                      engine::ui::RectTransform& element) {
    LiftAboveCanvas(parentCanvas, element, 1);
}

void TutorialBackground::SendToBack(engine::ui::RectTransform& element) {
    DropOwnCanvas(element);
}

// Safe to repeat: components already present are reused and the order is set afresh, not raised.
// With a parent at 1000 and offset 1, two calls both give 1001. The parent's order is read only
// here, so a later change to it needs another call.
void LiftAboveCanvas(const engine::ui::Canvas& parentCanvas, engine::ui::RectTransform& element,
                     int orderOffset) {
    engine::GameObject& object = element.GetGameObject();
    auto* canvas = object.GetComponent<engine::ui::Canvas>();
    if (!canvas)
        canvas = &object.AddComponent<engine::ui::Canvas>();
    if (!object.GetComponent<engine::ui::GraphicRaycaster>())
        object.AddComponent<engine::ui::GraphicRaycaster>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(parentCanvas.SortingOrder() + orderOffset);
}

void DropOwnCanvas(engine::ui::RectTransform& element) {
    engine::GameObject& object = element.GetGameObject();
    if (auto* raycaster = object.GetComponent<engine::ui::GraphicRaycaster>())
        engine::Destroy(*raycaster);
    if (auto* canvas = object.GetComponent<engine::ui::Canvas>())
        engine::Destroy(*canvas);
}

}  // namespace Orvanta::Tutorials::UI::CanvasElements
