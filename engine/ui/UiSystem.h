#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;
class Selectable;

// A graphic in the drawing order, with the canvas it belongs to.
struct DrawItem {
    Graphic* graphic;
    Canvas* canvas;  // the nearest canvas above the graphic
    int sortingOrder;
};

// The current App's UI: the drawing order of every canvas, and the work done at the end of each frame.
//
// Frame order. In EarlyUpdate the input step runs first, then the event system (raycasts, pointer events,
// selection, the selected object's update), so clicks are handled before any component's Update. In the
// LateUpdate systems, after every component's LateUpdate (scroll views move there), the UI pass runs: canvas
// scalers set their canvas's scale factor, root screen-space canvases are fitted to the display, every root
// canvas is laid out, and the controls whose state changed (through an interactable flag of a canvas group,
// for instance) play their transitions.
class UiSystem {
  public:
    static UiSystem& Current();
    UiSystem();

    // Every graphic that is drawn (active and enabled, under a canvas that is drawn), back to front: canvases
    // in ascending sorting order (equal orders in hierarchy order), and within a canvas in hierarchy order.
    std::vector<DrawItem> DrawList() const;
    // The same into the caller's list, reusing its storage: a renderer's steady frame allocates nothing.
    void DrawList(std::vector<DrawItem>& list) const;
    // Objects with a canvas (and a RectTransform) and no canvas above them, active ones only, in hierarchy
    // order.
    std::vector<Canvas*> RootCanvases() const;

    void FitRootCanvases();
    void LayoutRootCanvases();
    // The end-of-frame pass.
    void EndOfFrame();

    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);
    // The enabled event systems, first enabled first; the first is the current one.
    std::vector<EventSystem*>& EventSystems() { return _eventSystems; }

    // The graphics of one sorting order, kept between frames.
    struct DrawGroup {
        int order = 0;
        std::vector<DrawItem> items;
    };

  private:
    std::vector<Selectable*> _selectables;
    mutable std::vector<DrawGroup> _drawGroups;
    mutable std::vector<const DrawGroup*> _drawOrder;
    std::vector<EventSystem*> _eventSystems;
};

}  // namespace engine::ui
