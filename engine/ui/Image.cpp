/*
 * Holds what an image shows and turns it into a mesh on demand. Setters store a value and mark the
 * vertices dirty; OnPopulateMesh later picks the ImageMesh builder for the current type. Only the
 * sprite setters can ask for a new layout, because the preferred size depends on nothing but the
 * active sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/ImageMesh.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Taken before the swap, to compare afterwards. While an override is set, a new own sprite
    // leaves the preferred size as it was and no layout is requested.
    const Vector2 preferred(PreferredWidth(), PreferredHeight());
    _sprite = std::move(sprite);
    SetVerticesDirty();
    if (Vector2(PreferredWidth(), PreferredHeight()) != preferred)
        LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    const Vector2 preferred(PreferredWidth(), PreferredHeight());
    // An empty pointer brings the image's own sprite back, which can change the preferred size as
    // well.
    _overrideSprite = std::move(sprite);
    SetVerticesDirty();
    if (Vector2(PreferredWidth(), PreferredHeight()) != preferred)
        LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void Image::SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    // Stored unchecked, since its meaning depends on the fill method, which may be set later.
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const auto& sprite = ActiveSprite();
    if (!sprite)
        return;
    RectTransform& rect = GetRectTransform();
    rect.SetLayout(rect.AnchorMin(), rect.AnchorMin(), rect.Pivot(), rect.AnchoredPosition(), sprite->Size());
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect rect = GetPixelAdjustedRect();
    Color32 color = Color32::FromColor(GetColor());
    const Sprite* sprite = ActiveSprite().get();
    // Without a sprite the full 0 to 1 range is used, so a filled plain rectangle still works.
    Vector4 uv = sprite ? sprite->OuterUV() : Vector4{0, 0, 1, 1};
    switch (_type) {
        case ImageType::Sliced:
            if (sprite)
                return ImageMesh::Sliced(vh, rect, *sprite, color);
            break;
        case ImageType::Tiled:
            if (sprite)
                return ImageMesh::Tiled(vh, rect, *sprite, color);
            break;
        case ImageType::Filled:
            return ImageMesh::Filled(vh, rect, uv, color, _fillMethod, _fillOrigin, _fillClockwise,
                                     _fillAmount);
        case ImageType::Simple:
            break;
    }
    // Reached by simple images, and by sliced or tiled ones that have no sprite to take borders or
    // a tile size from.
    vh.AddRect(rect, uv, color);
}

}  // namespace engine::ui
