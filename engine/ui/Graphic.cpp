/*
 * Works out what a renderer reads from a graphic and whether a ray hits it. Fades are not advanced
 * frame by frame: CrossFadeColor stores two tints, a start time and a duration, and Tint derives
 * the current value from the clock at each read. The mesh is likewise rebuilt on demand, inside
 * Mesh().
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Graphic::SetColor(engine::Color color) {
    if (color == _color)
        return;
    _color = color;
    // The colour is baked into the vertices, so it needs a rebuild; the tint is not, so fades
    // leave the mesh alone.
    SetVerticesDirty();
}

RectTransform& Graphic::GetRectTransform() const {
    return RequireRectTransform(*this);
}

Canvas* Graphic::GetCanvas() const {
    return FindCanvas(GetGameObject());
}

double Graphic::Now() const {
    return _fadeUnscaled ? Time::UnscaledTime() : Time::TimeSinceStart();
}

engine::Color Graphic::Tint() const {
    // Also keeps the division below from dividing by zero.
    if (_fadeDuration <= 0)
        return _tintTo;
    float t = static_cast<float>((Now() - _fadeStart) / _fadeDuration);
    return engine::Color::Lerp(_tintFrom, _tintTo, std::clamp(t, 0.0f, 1.0f));
}

void Graphic::CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before the fade fields change, so a fade that interrupts another starts from the tint
    // now showing: alpha 1 to 0, cut off halfway, goes on from 0.5.
    engine::Color current = Tint();
    if (!useAlpha)
        target.a = current.a;
    _tintFrom = current;
    _tintTo = target;
    _fadeUnscaled = ignoreTimeScale;
    // Now() picks its clock by _fadeUnscaled, so that flag has to be set first.
    _fadeStart = Now();
    _fadeDuration = std::max(0.0f, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Tint().WithAlpha(alpha), duration, ignoreTimeScale, true);
}

engine::Color Graphic::RenderTint() const {
    engine::Color tint = Tint();
    tint.a *= CombinedGroupState(GetGameObject()).alpha;
    return tint;
}

std::optional<Rect> Graphic::ClipRect() const {
    return CombinedClipRect(GetGameObject());
}

const VertexHelper& Graphic::Mesh() {
    Rect rect = GetRectTransform().GetRect();
    if (_meshDirty || rect != _meshRect) {
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        _mesh.FitCapacity();
        _meshRect = rect;
        _meshDirty = false;
    }
    return _mesh;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->PixelPerfect())
        return GetRectTransform().GetRect();
    return RectTransformUtility::PixelAdjustRect(GetRectTransform(), canvas);
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
    if (!_raycastTarget || !IsActiveAndEnabled())
        return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint))
        return false;
    // The clip is in world space, so the screen point is converted before the comparison.
    if (auto clip = ClipRect();
        clip && !clip->Contains(RectTransformUtility::ScreenToCanvasWorld(GetGameObject(), screenPoint)))
        return false;
    return CombinedGroupState(GetGameObject()).blocksRaycasts;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.AddRect(GetPixelAdjustedRect(), {0, 0, 1, 1}, Color32::FromColor(_color));
}

}  // namespace engine::ui
