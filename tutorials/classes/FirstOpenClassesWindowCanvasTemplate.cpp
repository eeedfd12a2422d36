/*
 * Builds the pop-up's object tree in code and hands the pieces that change at run time to the
 * window through SetParts. Texts and dots get only their look here; the window's Start fills in
 * the page texts and sets the first page and dot.
 */
#include "tutorials/classes/FirstOpenClassesWindowCanvasTemplate.h"

#include <string>

#include "engine/ui/RectMask2D.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Tutorials::Classes {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kMuted = engine::Color::FromBytes(0x5E, 0x6E, 0x86);
const engine::Color kButton = engine::Color::FromBytes(0x5B, 0xC2, 0x4A);

// A page over the whole view, with a class emblem at its top.
ui::CanvasGroup& Page(ui::RectTransform& view, const char* name, const char* emblem,
                      ui::RectTransform*& transform) {
    // Writes the page's transform through the reference parameter while the group is returned, so
    // one call fills two fields of Parts.
    transform = &Stretch(view, name);
    ui::RectTransform& badge = At(*transform, "Emblem", {0.5f, 1}, {0, -50}, {220, 220});
    Picture(Stretch(badge, "Icon", 24), emblem);
    Picture(Stretch(badge, "Ring"), "class_ring");
    return transform->GetGameObject().AddComponent<ui::CanvasGroup>();
}

// The top is counted downwards from the page's upper edge, and the text is 100 narrower than the
// page. On page 1 the first text spans 300 to 470 and the second starts at 490.
ui::Text& PageText(ui::RectTransform& page, const char* name, float top, float height, float size,
                   engine::Color color) {
    ui::Text& text =
        WrappedLabel(Place(page, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-100, height}), size, color);
    text.SetRichText(true);
    text.SetBestFit(ui::Text::kBestFitShare);
    return text;
}

ui::Image& Dot(ui::RectTransform& panel, const char* name, float x) {
    return Tinted(At(panel, name, {0.5f, 0}, {x, 330}, {30, 30}), "board_circle",
                  FirstOpenClassesWindowCanvas::inactiveColor);
}

}  // namespace

std::shared_ptr<FirstOpenClassesWindowCanvas> BuildFirstOpenClassesWindowCanvasTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<FirstOpenClassesWindowCanvas>(
        "FirstOpenClassesWindowCanvas", Orvanta::UI::WindowLayersEnum::Popup);
    window->BackButtonEnabled = false;
    ui::RectTransform& panel =
        At(ui::RequireRectTransform(*window), "Panel", {0.5f, 0.5f}, {0, 0}, {920, 1240});
    Picture(panel, "panel", true);
    // Show and Hide move this transform, so the panel slides as a whole.
    window->SetWindowTransform(&panel);

    ui::RectTransform& view = Stretch(panel, "Pages", {0, 400}, {0, -20});
    // Page 2 waits 1080 to the right, outside the 920-wide panel; the mask cuts off whatever part
    // of a page lies beyond the view during the turn.
    view.GetGameObject().AddComponent<ui::RectMask2D>();
    FirstOpenClassesWindowCanvas::Parts parts;
    // Must come before the page's texts, which dereference the transform that this call sets.
    parts.group1 = &Page(view, "Page1", "class_letter", parts.group1Transform);
    parts.descriptionStep1_1Text = &PageText(*parts.group1Transform, "Text1", 300, 170, 54, kInk);
    parts.descriptionStep1_2Text = &PageText(*parts.group1Transform, "Text2", 490, 300, 44, kMuted);
    parts.group2 = &Page(view, "Page2", "class_magister", parts.group2Transform);
    parts.descriptionStep2Text = &PageText(*parts.group2Transform, "Text", 320, 420, 48, kInk);

    parts.dot1 = &Dot(panel, "Dot1", -30);
    parts.dot2 = &Dot(panel, "Dot2", 30);
    // PlateButton sets this pointer, so the label can be localized only after that call.
    ui::Text* label = nullptr;
    parts.switchButton = &PlateButton(At(panel, "Switch", {0.5f, 0}, {0, 130}, {560, 150}), kButton, &label,
                                      60, engine::Color::White());
    Localized(*label, "continue_but");
    // SetParts copies the pointers, so it comes after the last one is filled.
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Scripts::Tutorials::Classes
