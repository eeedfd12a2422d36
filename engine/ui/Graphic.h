#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

class Texture;

class Canvas;
class RectTransform;

// Something drawn on a canvas: the base of images, raw images and texts. What a renderer reads:
// - Mesh(): the vertices and triangles in local space, with the graphic's colour in the vertex colours;
// - RenderTint(): the colour the mesh is multiplied by, the cross-fade tint of the controls with the alpha of
//   the canvas groups above folded in;
// - ClipRect(): the world rectangle it is clipped to, if any;
// - the transform's local-to-world matrix, and the drawing order from UiSystem::DrawList().
//
// Subclasses fill their mesh in OnPopulateMesh and call SetVerticesDirty when what it shows changes; a change
// of the rectangle's size rebuilds the mesh by itself.
class Graphic : public Component {
  public:
    Graphic() : Component(kGraphicRole) {}

    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    // Whether rays from the pointer can hit this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas on the object or above it, or null.
    Canvas* GetCanvas() const;

    // Fades the tint towards a colour over the given seconds (0: at once), in scaled or unscaled time. The
    // graphic's own colour is not changed.
    void CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    engine::Color Tint() const;
    engine::Color RenderTint() const;
    std::optional<Rect> ClipRect() const;

    // The mesh, rebuilt first when it is out of date.
    const VertexHelper& Mesh();
    void SetVerticesDirty() { _meshDirty = true; }
    // The rectangle snapped to whole pixels when its canvas is pixel perfect; the plain rectangle otherwise.
    Rect GetPixelAdjustedRect() const;

    // True when a ray through the screen point hits this graphic: it is a raycast target, the point lies
    // inside its rectangle and inside every mask above it, and every canvas group above lets rays through.
    virtual bool IsRaycastHit(Vector2 screenPoint) const;

    // The texture the mesh is drawn with, or null for plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }

  protected:
    explicit Graphic(std::uint8_t moreRoles) : Component(kGraphicRole | moreRoles) {}

    // Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

  private:
    double Now() const;

    engine::Color _color = engine::Color::White();
    bool _raycastTarget = true;

    engine::Color _tintFrom = engine::Color::White();
    engine::Color _tintTo = engine::Color::White();
    double _fadeStart = 0;
    float _fadeDuration = 0;
    bool _fadeUnscaled = true;

    VertexHelper _mesh;
    bool _meshDirty = true;
    Rect _meshRect;
};

}  // namespace engine::ui
