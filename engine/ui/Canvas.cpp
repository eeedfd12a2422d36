/*
 * Finds canvases by walking up the object hierarchy and makes a root screen-space canvas cover the
 * display. The canvas above is looked up on every call and not stored, so answers follow a change
 * of parent at once. Setters that affect the fit apply it straight away on an active canvas; on an
 * inactive one the new value waits until OnEnable fits it.
 */
#include "engine/ui/Canvas.h"

#include "engine/errors/Errors.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// The role flag is tested first, so the component lookup runs only on objects that report a
// canvas.
Canvas* FindCanvas(const GameObject& object) {
    for (const GameObject* current = &object; current; current = current->Parent())
        if (current->ComponentRoles() & Component::kCanvasRole)
            if (Canvas* canvas = current->GetComponent<Canvas>())
                return canvas;
    return nullptr;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    if (IsActiveAndEnabled())
        FitToDisplay();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    if (IsActiveAndEnabled())
        FitToDisplay();
}

// The root alone decides: the render mode and camera set on a nested canvas are not consulted.
Camera* Canvas::DrawingCamera() const {
    const Canvas* root = this;
    while (root->ParentCanvas())
        root = root->ParentCanvas();
    return root->_renderMode == RenderMode::ScreenSpaceCamera ? root->_worldCamera.Get() : nullptr;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused along with zero and negatives; the factor later
    // divides the display size.
    if (!(factor > 0))
        throw ArgumentError("A canvas scale factor must be positive: " + std::to_string(factor));
    _scaleFactor = factor;
    if (IsActiveAndEnabled())
        FitToDisplay();
}

Canvas* Canvas::ParentCanvas() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? FindCanvas(*parent) : nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas())
        root = parent;
    return *root;
}

bool Canvas::IsDrawn() const {
    if (!IsActiveAndEnabled())
        return false;
    for (GameObject* object = GetGameObject().Parent(); object; object = object->Parent())
        if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && !canvas->Enabled())
            return false;
    return true;
}

int Canvas::RenderSortingOrder() const {
    Canvas* parent = ParentCanvas();
    // Climbs until a canvas overrides sorting or has no parent. With a root at 5, a nested canvas
    // set to 9 draws at 5 unless it overrides.
    return parent && !_overrideSorting ? parent->RenderSortingOrder() : _sortingOrder;
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Current().LayoutRootCanvases();
}

void Canvas::OnEnable() {
    UiSystem::Current();
    FitToDisplay();
}

void Canvas::FitToDisplay() {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas())
        return;
    RectTransform& rect = RequireRectTransform(*this);
    Vector2 display = Display::Size();
    // Size and scale cancel out: on a 1920 x 1080 display with factor 2 the rectangle is 960 x 540
    // units, and the scale of 2 brings it back to full size.
    rect.SetLayout(Vector2::Zero(), Vector2::Zero(), {0.5f, 0.5f}, rect.AnchoredPosition(),
                   display / _scaleFactor);
    // A camera-space canvas covers its camera's view: one canvas unit is as many pixels as on an overlay.
    Camera* camera = DrawingCamera();
    float worldScale = camera ? _scaleFactor / camera->PixelsPerUnit() : _scaleFactor;
    Vector3 scale(worldScale, worldScale, worldScale);
    // This setter and the two below are called only on a real difference, so fitting a canvas that
    // already fits leaves its transform alone.
    if (rect.LocalScale() != scale)
        rect.SetLocalScale(scale);
    if (rect.LocalRotation() != Quaternion::Identity())
        rect.SetLocalRotation(Quaternion::Identity());
    Vector3 centre(display.x / 2, display.y / 2, 0);
    if (camera)
        centre = camera->GetTransform().Position() + Vector3(0, 0, _planeDistance);
    // The small tolerance keeps rounding in the computed world position from causing a new write
    // on each fit.
    if (Vector3::Distance(rect.Position(), centre) > 1e-4f)
        rect.SetPosition(centre);
}

}  // namespace engine::ui
