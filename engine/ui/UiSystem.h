#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class EventSystem;
class Graphic;
class RectMask2D;
class Selectable;

// A graphic in the drawing order, with the canvas it belongs to and what the objects above it do to it.
struct DrawItem {
    Graphic* graphic;
    Canvas* canvas;  // the nearest canvas above the graphic
    int sortingOrder;
    float groupAlpha = 1;      // the combined canvas groups' alpha (CombinedGroupState)
    std::optional<Rect> clip;  // the combined masks' rectangle (CombinedClipRect)
};

// The current App's UI: the drawing order of every canvas, and the work done at the end of each frame.
//
// Frame order. In EarlyUpdate the input step runs first, then the event system (raycasts, pointer events,
// selection, the selected object's update), so clicks are handled before any component's Update. In the
// LateUpdate systems, after every component's LateUpdate (scroll views move there), the UI pass runs: canvas
// scalers set their canvas's scale factor, root screen-space canvases are fitted to the display, the layouts
// marked since the last pass are laid out (every one when the text metrics changed), and the controls whose
// state changed (through an interactable flag of a canvas group, for instance) play their transitions.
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
    // The same into the caller's list, reusing its storage.
    void RootCanvases(std::vector<Canvas*>& found) const;

    // Canvas scalers set their canvas's scale factor, and root screen-space canvases cover the display.
    void FitRootCanvases();
    // Fits the root canvases, then lays out the marked layouts of each (LayoutRebuilder), in hierarchy order.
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
    // The active canvas groups and masks on the path of the walk that collects the draw list, outermost
    // first, so that each graphic gets their combined effect without walking its ancestors.
    struct DrawPath {
        struct Group {
            const GameObject* owner;
            const CanvasGroup* group;
        };
        std::vector<Group> groups;
        std::vector<const RectMask2D*> masks;
    };

  private:
    std::vector<Selectable*> _selectables;
    std::vector<Selectable*>
        _selectablesPassed;  // the end-of-frame pass's copy, its storage kept between frames
    std::vector<Canvas*> _rootCanvases;
    std::uint64_t _metricsGeneration = 0;
    mutable std::vector<DrawGroup> _drawGroups;
    mutable std::vector<const DrawGroup*> _drawOrder;
    mutable DrawPath _drawPath;
    std::vector<EventSystem*> _eventSystems;
};

}  // namespace engine::ui
