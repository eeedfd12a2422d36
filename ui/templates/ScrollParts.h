#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Orvanta::UI::Templates {

// A vertical scroll view filling the rectangle: a clipping viewport and a content that grows downwards from
// the top with its children (a column with the given padding and spacing).
struct VerticalScroll {
    engine::ui::ScrollRect* scroll;
    engine::ui::RectTransform* viewport;
    engine::ui::RectTransform* content;
};
VerticalScroll BuildVerticalScroll(engine::ui::RectTransform& rect, int padding, float spacing);

}  // namespace Orvanta::UI::Templates
