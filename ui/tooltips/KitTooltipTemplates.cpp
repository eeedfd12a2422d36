#include "ui/tooltips/KitTooltipTemplates.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Orvanta::UI::Tooltips {
namespace {

using engine::ui::CreateUiObject;
using engine::ui::RectTransform;

engine::ui::Image& Picture(RectTransform& rect, const std::shared_ptr<engine::ui::Sprite>& sprite,
                           engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
    if (sprite) {
        image.SetSprite(sprite);
        image.SetType(engine::ui::ImageType::Sliced);
    }
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

KitTooltipTemplateSettings DefaultKitTooltipSettings() {
    KitTooltipTemplateSettings settings;
    settings.bodySprite = engine::render::SpriteLibrary::Load("panel");
    settings.arrowSprite = engine::render::SpriteLibrary::Load("tooltip_arrow");
    return settings;
}

void BuildKitTooltipParts(KitTooltipBase& tooltip, const KitTooltipTemplateSettings& settings) {
    auto& root = engine::ui::RequireRectTransform(tooltip);

    RectTransform& body = CreateUiObject("Body", &root);
    body.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {0, 0});
    Picture(body, settings.bodySprite, settings.color);
    auto& column = body.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetPadding({settings.paddingX, settings.paddingX, settings.paddingY, settings.paddingY});
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    auto& fitter = body.GetGameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);

    // Drawn after the body, so its base covers the bubble's edge.
    RectTransform& arrow = CreateUiObject("Arrow", &body);
    arrow.SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, settings.arrowSize);
    Picture(arrow, settings.arrowSprite, settings.color).SetType(engine::ui::ImageType::Simple);
    arrow.GetGameObject().AddComponent<engine::ui::LayoutElement>().SetIgnoreLayout(true);

    RectTransform& textRect = CreateUiObject("Text", &body);
    auto& text = textRect.GetGameObject().AddComponent<engine::ui::Text>();
    text.SetFont(settings.font);
    text.SetFontSize(settings.fontSize);
    text.SetColor(settings.textColor);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    auto& content = textRect.GetGameObject().AddComponent<KitTooltipLocalizedTextContent>();
    content.tmpText = text;

    tooltip.bodyTransform = body;
    tooltip.arrowTransform = arrow;
    tooltip.contentParent = body;
    tooltip.defaultContent = content;
}

}  // namespace Orvanta::UI::Tooltips
