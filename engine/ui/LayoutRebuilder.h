#pragma once

#include <utility>

namespace engine {
class Component;
}

namespace engine::ui {

class RectTransform;

// Lays out trees of UI elements. What changes a layout's input (a size, anchor, pivot, text, font, font size,
// a child added, removed or reordered, an active state, a layout component switched on or off, a layout
// setting, the text metrics) marks its layout root (RectTransform::MarkLayoutForRebuild); at the end of the
// frame the marked roots of each root canvas are laid out, in hierarchy order. A rebuild that moves or
// resizes anything marks again, so the next frame confirms it, as laying out every frame would; a frame in
// which nothing changed lays out nothing. ForceRebuildLayoutImmediate lays out any subtree at once, for code
// that needs the sizes in the same frame.
//
// The passes, over the active objects of the subtree: the horizontal sizes of the layout elements are
// computed (children before parents), the horizontal controllers set the rectangles (parents before children,
// and on one object its self controllers before its groups); then the same for the vertical axis, which can
// so depend on the widths (wrapped text).
namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform& root);

// Lays out the marked roots under a root canvas (the canvas itself included), clearing the marks it passes.
void RebuildMarkedLayouts(RectTransform& rootCanvas);

// Marks the layout of a component's element, when the object has a RectTransform.
void MarkLayoutForRebuild(const Component& component);

// Sets a layout input of a component, marking its layout when the value changes.
template <class T>
void SetLayoutProperty(const Component& component, T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    MarkLayoutForRebuild(component);
}

}  // namespace LayoutRebuilder
}  // namespace engine::ui
