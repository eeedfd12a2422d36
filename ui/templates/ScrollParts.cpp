/*
 * Builds a scrolling list in three nested layers: the given rectangle holds the scroll component,
 * a viewport clips what lies outside it, and the content inside takes its height from its own
 * children.
 */
#include "ui/templates/ScrollParts.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "ui/templates/TemplateParts.h"

namespace Orvanta::UI::Templates {

namespace ui = engine::ui;

VerticalScroll BuildVerticalScroll(ui::RectTransform& rect, int padding, float spacing) {
    auto& scroll = rect.GetGameObject().AddComponent<ui::ScrollRect>();
    ui::RectTransform& viewport = Stretch(rect, "Viewport");
    viewport.GetGameObject().AddComponent<ui::RectMask2D>();
    // A clear image takes the drags anywhere in the viewport.
    viewport.GetGameObject().AddComponent<ui::Image>().SetColor(engine::Color::Clear());
    // With the pivot on the top edge, a change of height moves only the lower edge and the first
    // child stays put.
    ui::RectTransform& content = Place(viewport, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    Column(content, padding, spacing);
    // The height comes from the column: three children of 100 with padding 20 and spacing 10 make
    // 40 + 300 + 20 = 360.
    content.GetGameObject().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ui::ScrollRect::MovementType::Clamped);
    return {&scroll, &viewport, &content};
}

}  // namespace Orvanta::UI::Templates
