#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui::ImageMesh {

// The meshes of the image types, over a rectangle in local space.
void Sliced(VertexHelper& vh, const Rect& rect, const Sprite& sprite, Color32 color);
void Tiled(VertexHelper& vh, const Rect& rect, const Sprite& sprite, Color32 color);
void Filled(VertexHelper& vh, const Rect& rect, Vector4 uv, Color32 color, FillMethod method, int origin,
            bool clockwise, float amount);

}  // namespace engine::ui::ImageMesh
