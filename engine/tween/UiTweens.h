#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::tween {

// Tweens of UI elements. Each targets its component (tween::Kill(component) finds it) and is linked to it.

// The alpha of a canvas group, or of a graphic's colour.
Tween Fade(ui::CanvasGroup& group, float end, float duration);
Tween Fade(ui::Graphic& graphic, float end, float duration);
// A graphic's whole colour, alpha included.
Tween Recolor(ui::Graphic& graphic, Color end, float duration);

Tween MoveAnchored(ui::RectTransform& rect, Vector2 end, float duration);
Tween MoveAnchoredX(ui::RectTransform& rect, float end, float duration);
Tween MoveAnchoredY(ui::RectTransform& rect, float end, float duration);
// The size delta.
Tween Resize(ui::RectTransform& rect, Vector2 end, float duration);

Tween Fill(ui::Image& image, float end, float duration);
Tween UvRect(ui::RawImage& image, Rect end, float duration);

// The scroll position, normalised (0..1 on each axis).
Tween Scroll(ui::ScrollRect& scroll, Vector2 end, float duration);
Tween ScrollHorizontal(ui::ScrollRect& scroll, float end, float duration);
Tween ScrollVertical(ui::ScrollRect& scroll, float end, float duration);

}  // namespace engine::tween
