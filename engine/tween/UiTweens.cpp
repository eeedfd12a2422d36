/*
 * Builds tweens of UI components from pairs of small lambdas, one reading a property and one
 * writing it, handed to the object overload of To. That overload sets the component as target and
 * link, so the lambdas capture nothing and get the component passed in at each call. The start
 * value is read when the tween starts, not when these functions are called.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"

namespace engine::tween {

// The group clamps what is written to 0..1, so an end outside that range stops showing change
// early: a linear fade from 0 to 2 is already full at half its duration.
Tween Fade(ui::CanvasGroup& group, float end, float duration) {
    return To(
        group, [](ui::CanvasGroup& g) { return g.Alpha(); },
        [](ui::CanvasGroup& g, float a) { g.SetAlpha(a); }, end, duration);
}

Tween Fade(ui::Graphic& graphic, float end, float duration) {
    return To(
        graphic, [](ui::Graphic& g) { return g.Alpha(); }, [](ui::Graphic& g, float a) { g.SetAlpha(a); },
        end, duration);
}

// Every step writes all four channels, alpha too. If a Fade runs on the same graphic, whichever of
// the two writes last in a frame decides the alpha.
Tween Recolor(ui::Graphic& graphic, Color end, float duration) {
    return To(
        graphic, [](ui::Graphic& g) { return g.GetColor(); }, [](ui::Graphic& g, Color c) { g.SetColor(c); },
        end, duration);
}

Tween MoveAnchored(ui::RectTransform& rect, Vector2 end, float duration) {
    return To(
        rect, [](ui::RectTransform& r) { return r.AnchoredPosition(); },
        [](ui::RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); }, end, duration);
}

Tween MoveAnchoredX(ui::RectTransform& rect, float end, float duration) {
    return To(
        rect, [](ui::RectTransform& r) { return r.AnchoredPosition().x; },
        [](ui::RectTransform& r, float x) {
            // The other coordinate is read afresh at each write, not remembered from the start, so
            // an X and a Y tween can run on one rectangle together without undoing each other.
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        },
        end, duration);
}

Tween MoveAnchoredY(ui::RectTransform& rect, float end, float duration) {
    return To(
        rect, [](ui::RectTransform& r) { return r.AnchoredPosition().y; },
        [](ui::RectTransform& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        end, duration);
}

// The end is a size delta, and both of its components are written at every step.
Tween Resize(ui::RectTransform& rect, Vector2 end, float duration) {
    return To(
        rect, [](ui::RectTransform& r) { return r.SizeDelta(); },
        [](ui::RectTransform& r, Vector2 size) { r.SetSizeDelta(size); }, end, duration);
}

Tween Fill(ui::Image& image, float end, float duration) {
    return To(
        image, [](ui::Image& i) { return i.FillAmount(); }, [](ui::Image& i, float f) { i.SetFillAmount(f); },
        end, duration);
}

Tween UvRect(ui::RawImage& image, Rect end, float duration) {
    return To(
        image, [](ui::RawImage& i) { return i.UvRect(); }, [](ui::RawImage& i, Rect uv) { i.SetUvRect(uv); },
        end, duration);
}

// Writes both axes at every step; the single-axis versions below go through the setter of their
// own axis.
Tween Scroll(ui::ScrollRect& scroll, Vector2 end, float duration) {
    return To(
        scroll, [](ui::ScrollRect& s) { return s.NormalizedPosition(); },
        [](ui::ScrollRect& s, Vector2 p) { s.SetNormalizedPosition(p); }, end, duration);
}

Tween ScrollHorizontal(ui::ScrollRect& scroll, float end, float duration) {
    return To(
        scroll, [](ui::ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](ui::ScrollRect& s, float x) { s.SetHorizontalNormalizedPosition(x); }, end, duration);
}

// 1 shows the top of the content and 0 the bottom, so an end of 0 scrolls down.
Tween ScrollVertical(ui::ScrollRect& scroll, float end, float duration) {
    return To(
        scroll, [](ui::ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ui::ScrollRect& s, float y) { s.SetVerticalNormalizedPosition(y); }, end, duration);
}

}  // namespace engine::tween
