#pragma once

#include "engine/object/Camera.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything; its world units are screen pixels
    ScreenSpaceCamera,   // drawn by its world camera, PlaneDistance() in front of it; without one, as an
                         // overlay
    WorldSpace,          // placed in the world by its own transform
};

// The area UI graphics are drawn in. A root canvas (no canvas above it) in a screen-space mode covers the
// display: its rectangle is the display's size divided by the scale factor, its scale is the scale factor and
// it sits at the display's centre, so that its world units are screen pixels. A nested canvas is an ordinary
// element of its parent canvas; with override sorting it draws in its own place of the sorting order.
//
// A graphic is drawn when its canvas and every canvas above it are active and enabled. Canvases are drawn in
// ascending sorting order; a nested canvas without override sorting draws with the canvas above it; equal
// orders draw in hierarchy order.
class Canvas : public Component {
  public:
    Canvas() : Component(kCanvasRole) {}
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // The camera of a camera-space canvas, or null.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // The camera that a root camera-space canvas with a camera draws through, or null (overlay placement).
    Camera* DrawingCamera() const;
    float ScaleFactor() const { return _scaleFactor; }
    // Throws ArgumentError unless positive. Applies to root screen-space canvases.
    void SetScaleFactor(float factor);
    // Graphics of a pixel-perfect canvas snap their rectangles to whole pixels.
    bool PixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool value) { _pixelPerfect = value; }

    // The nearest canvas above this one, enabled or not, or null for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas& RootCanvas();
    // This canvas and every canvas above it are active and enabled.
    bool IsDrawn() const;
    // The sorting order the canvas draws with: its own for a root or overriding canvas, else its parent's.
    int RenderSortingOrder() const;

    // Fits the root canvases and lays out what is marked now, as the end of the frame would.
    static void ForceUpdateCanvases();

  protected:
    void OnEnable() override;

  private:
    friend class UiSystem;
    // Makes a root screen-space canvas cover the display.
    void FitToDisplay();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    bool _pixelPerfect = false;
};

// The nearest canvas on the object or above it, enabled or not, or null.
Canvas* FindCanvas(const GameObject& object);

}  // namespace engine::ui
