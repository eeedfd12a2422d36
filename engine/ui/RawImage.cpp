/*
 * Draws one rectangle whose texture coordinates come from the uv window; the setters only mark the
 * vertices dirty, and OnPopulateMesh reads the current values.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
    // Setting an equal window again does not dirty the mesh.
    if (uvRect == _uvRect)
        return;
    _uvRect = uvRect;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.AddRect(GetPixelAdjustedRect(), {_uvRect.XMin(), _uvRect.YMin(), _uvRect.XMax(), _uvRect.YMax()},
               Color32::FromColor(GetColor()));
}

}  // namespace engine::ui
