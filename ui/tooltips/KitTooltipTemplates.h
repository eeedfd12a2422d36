#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/tooltips/KitTooltipBase.h"
#include "ui/tooltips/KitTooltipDynamic.h"

namespace Orvanta::UI::Tooltips {

// What a designer tunes on a tooltip. No sprite draws plain rectangles of the colour.
struct KitTooltipTemplateSettings {
    // The bubble, drawn sliced, and the arrow, drawn pointing up from the middle of its lower edge.
    std::shared_ptr<engine::ui::Sprite> bodySprite;
    std::shared_ptr<engine::ui::Sprite> arrowSprite;
    engine::Color color = engine::Color::White();
    engine::Vector2 arrowSize{44, 26};
    std::shared_ptr<engine::ui::Font> font;
    float fontSize = 40;
    engine::Color textColor = engine::Color::FromBytes(60, 52, 44);
    int paddingX = 36;
    int paddingY = 28;
};

// The packaged look: the bubble is the "panel" sprite, the arrow "tooltip_arrow".
KitTooltipTemplateSettings DefaultKitTooltipSettings();

// Builds a tooltip's parts on root (a UI object) and wires them: the body, hanging from its top centre and
// sized to its content by a vertical layout, the arrow under it, and the default text content inside it,
// which is also the parent of copied content.
void BuildKitTooltipParts(KitTooltipBase& tooltip, const KitTooltipTemplateSettings& settings);

// A tooltip's template: a root covering its parent (the area a request without bounds stays inside) with the
// tooltip component T on it, and, for a dynamic tooltip, the canvas group it fades. Inactive until shown.
template <std::derived_from<KitTooltipBase> T>
std::shared_ptr<engine::GameObject> BuildKitTooltipTemplate(std::string name,
                                                            const KitTooltipTemplateSettings& settings) {
    auto root = engine::GameObject::CreateTemplate(std::move(name));
    root->AddComponent<engine::ui::RectTransform>().SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    T& tooltip = root->AddComponent<T>();
    if constexpr (std::derived_from<T, KitTooltipDynamic>)
        tooltip.canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    BuildKitTooltipParts(tooltip, settings);
    root->SetActive(false);
    return root;
}

}  // namespace Orvanta::UI::Tooltips
