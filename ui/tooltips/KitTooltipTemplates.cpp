/*
 * Builds the objects of a tooltip in code: a body that fits its content, an arrow on the body's
 * edge and a default text. The parts are made as children of the tooltip's rectangle and then
 * stored in the tooltip's fields, through which showing and placing reach them.
 */
#include "ui/tooltips/KitTooltipTemplates.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/templates/TemplateParts.h"

namespace Orvanta::UI::Tooltips {
namespace {

using engine::ui::RectTransform;
using namespace Templates;

// Sliced and drawn only: the bubble takes no touches.
engine::ui::Image& Drawn(RectTransform& rect, const std::shared_ptr<engine::ui::Sprite>& sprite,
                         engine::Color color) {
    engine::ui::Image& image = Tinted(rect, sprite, color, true);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// Sets the two sprites only; colours, sizes and padding keep the defaults of the settings type.
KitTooltipTemplateSettings DefaultKitTooltipSettings() {
    KitTooltipTemplateSettings settings;
    settings.bodySprite = engine::render::SpriteLibrary::Load("panel");
    settings.arrowSprite = engine::render::SpriteLibrary::Load("tooltip_arrow");
    return settings;
}

void BuildKitTooltipParts(KitTooltipBase& tooltip, const KitTooltipTemplateSettings& settings) {
    // The tooltip's object must already have a RectTransform; the template builder adds one before
    // it calls this.
    auto& root = engine::ui::RequireRectTransform(tooltip);

    // The size starts at zero because the fitter below sets it from the content.
    RectTransform& body = Place(root, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {0, 0});
    Drawn(body, settings.bodySprite, settings.color);
    // The group reports the content's preferred size plus padding, and the fitter applies it to
    // the body. With the default padding the body is 72 wider and 56 taller than its content.
    auto& column = body.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetPadding({settings.paddingX, settings.paddingX, settings.paddingY, settings.paddingY});
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    auto& fitter = body.GetGameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);

    // Drawn after the body, so its base covers the bubble's edge.
    RectTransform& arrow = Place(body, "Arrow", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, settings.arrowSize);
    // Drawn sets up slicing, which the arrow does not want, so the type is set again after it.
    Drawn(arrow, settings.arrowSprite, settings.color).SetType(engine::ui::ImageType::Simple);
    // The arrow is a child of the body; without this the column would stack it with the content
    // and count it in the body's size.
    IgnoreLayout(arrow);

    RectTransform& textRect = engine::ui::CreateUiObject("Text", &body);
    auto& text = Label(textRect, settings.fontSize, settings.textColor, engine::ui::TextAnchor::MiddleCenter,
                       settings.font);
    auto& content = textRect.GetGameObject().AddComponent<KitTooltipLocalizedTextContent>();
    content.tmpText = text;

    tooltip.bodyTransform = body;
    tooltip.arrowTransform = arrow;
    // Copies become children of the body, so they get the same padding and fitting as the text.
    tooltip.contentParent = body;
    tooltip.defaultContent = content;
}

}  // namespace Orvanta::UI::Tooltips
