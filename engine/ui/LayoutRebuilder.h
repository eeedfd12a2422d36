#pragma once

namespace engine::ui {

class RectTransform;

// Lays out a tree of UI elements. Every root canvas is laid out at the end of every frame; this does it at
// once for any subtree, for code that needs the sizes in the same frame.
//
// The passes, over the active objects of the subtree: the horizontal sizes of the layout elements are
// computed (children before parents), the horizontal controllers set the rectangles (parents before children,
// and on one object its self controllers before its groups); then the same for the vertical axis, which can
// so depend on the widths (wrapped text).
namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform& root);

}  // namespace LayoutRebuilder
}  // namespace engine::ui
