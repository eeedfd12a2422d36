/*
 * Finds the size an element asks for along an axis (0 horizontal, 1 vertical) by polling the
 * layout elements on its object. The public functions hand their own getter to one shared search,
 * and the preferred size runs the minimum's search as well to get its floor. Nothing is cached, so
 * each call scans the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::LayoutUtility {
namespace {

template <class Getter>
float GetLayoutProperty(const RectTransform& rect, Getter getter, float defaultValue) {
    float value = defaultValue;
    int bestPriority = -1000000;
    for (const auto& component : rect.GetGameObject().Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled())
            continue;
        float property = getter(*element);
        // A negative value means no opinion: it is dropped before the priority is looked at, so a
        // high-priority component without one cannot hide a lower one that has.
        if (property < 0)
            continue;
        int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            value = property;
            bestPriority = priority;
        } else if (priority == bestPriority && property > value) {
            value = property;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = GetLayoutProperty(
        rect,
        [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0);
    // Different components can win the two searches: a minimum of 50 and a preferred size of 30
    // give 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); },
        0);
}

}  // namespace engine::ui::LayoutUtility
