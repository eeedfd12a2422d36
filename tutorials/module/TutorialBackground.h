#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

// The dimming image over the screen. It lifts single elements above itself by giving them a canvas of their
// own; catching taps is the input handler's job, not the image's. A cancelled fade stops where it stands and
// ends as cancelled.
class TutorialBackground : public engine::Component {
  public:
    TutorialBackground() = default;
    explicit TutorialBackground(engine::ui::Image& bg) : _bg(&bg) {}

    void SetColor(engine::Color color);
    void SetAlpha(float alpha);
    engine::Task<> ShowAsync(float targetAlpha, float duration, engine::CancellationToken cancellation = {});
    engine::Task<> HideAsync(float duration, engine::CancellationToken cancellation = {});

    // The element gets its own canvas, drawn over the parent canvas (its order + 1), and a raycaster, so it
    // draws above the background and stays tappable.
    static void BringToFront(const engine::ui::Canvas& parentCanvas, engine::ui::RectTransform& element);
    // Takes the raycaster, then the canvas, off the element; nothing for an element never brought forward.
    static void SendToBack(engine::ui::RectTransform& element);

  private:
    engine::Ref<engine::ui::Image> _bg;
};

// Gives the element a canvas over the parent's at the order offset, and a raycaster, unless it has them.
void LiftAboveCanvas(const engine::ui::Canvas& parentCanvas, engine::ui::RectTransform& element,
                     int orderOffset);
// Removes the element's raycaster, then its canvas, when present.
void DropOwnCanvas(engine::ui::RectTransform& element);

}  // namespace Orvanta::Tutorials::UI::CanvasElements
