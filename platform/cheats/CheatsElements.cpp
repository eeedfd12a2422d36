/*
 * Keeps an element's width in the layout element on its object, which SetWidth adds when there is
 * none.
 */
#include "platform/cheats/CheatsElements.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"

namespace Orvanta::Cheats {

engine::ui::RectTransform* CheatsElementComponent::Rectangle() {
    return dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
}

float CheatsElementComponent::Width() const {
    const auto* element = GetComponent<engine::ui::LayoutElement>();
    // Without a layout element the kind's minimum is the answer.
    return element ? element->PreferredWidth() : MinPreferredWidthOfKind();
}

void CheatsElementComponent::SetWidth(float width) {
    auto* element = GetComponent<engine::ui::LayoutElement>();
    if (!element)
        element = &GetGameObject().AddComponent<engine::ui::LayoutElement>();
    // For a kind with minimum 250, a width of 100 gives 250 and 300 stays 300.
    const float fitted = std::max(width, MinPreferredWidthOfKind());
    element->SetMinWidth(MinPreferredWidthOfKind());
    element->SetPreferredWidth(fitted);
}

}  // namespace Orvanta::Cheats
