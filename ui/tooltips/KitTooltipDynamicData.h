#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/PreferredPosition.h"

namespace Orvanta::UI::Tooltips {

// One request to show a tooltip, over the content component type T.
template <class T>
struct KitTooltipDynamicData {
    // The point the arrow points at, in world coordinates.
    engine::Vector2 WorldPoint;
    PreferredPosition Position = PreferredPosition::Any;
    // At least one tick: a dynamic tooltip closes itself this long after its show animation. The static
    // tooltip ignores it.
    engine::TimeSpan CloseAfter;
    // The area the bubble stays inside; none: the tooltip's own rectangle.
    engine::Ref<engine::ui::RectTransform> Bounds;
    // A component whose object is copied as the content; none: the tooltip's default text.
    engine::Ref<T> ContentTemplate;
    // Fills the content once it is made.
    std::function<void(T&)> ContentInit;
};

}  // namespace Orvanta::UI::Tooltips
