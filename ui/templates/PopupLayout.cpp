/*
 * Builds the parts of bottom pop-ups in code, by placing rectangles and dressing them with
 * sprites, text and buttons from the shared template parts. Each function creates its objects
 * under the given parent and returns references into them.
 */
#include "ui/templates/PopupLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace Orvanta::UI::Templates::PopupLayout {

namespace ui = engine::ui;

// The panel is 40 taller than asked and starts 40 below the edge, so its top is at the asked
// height: for 600 it runs from -40 to 600.
ui::RectTransform& BottomPanel(ui::RectTransform& root, float height) {
    ui::RectTransform& panel = Place(AboveBanner(root), "Panel", {0, 0}, {1, 0}, {0.5f, 0}, {0, -40}, {0, height + 40});
    Tinted(panel, "panel", kPanelColor, true);
    return panel;
}

ui::Text& Label(ui::RectTransform& parent, std::string name, float top, float height, float size,
                engine::Color color, ui::TextAnchor alignment) {
    // Qualified because this namespace's own Label hides the outer one. The top is negated since y
    // grows upwards.
    return Templates::Label(Row(parent, std::move(name), 1, -top, height), size, color, alignment);
}

ui::Text& TranslatedLabel(ui::RectTransform& parent, std::string name, float top, float height, float size,
                          engine::Color color, std::string key) {
    ui::Text& text = Label(parent, std::move(name), top, height, size, color);
    // Copies the key before the next line moves it away.
    text.SetText(key);
    return Localized(text, std::move(key));
}

ui::Button& PillButton(ui::RectTransform& parent, std::string name, float bottom, float width,
                       engine::Color color, std::string key) {
    ui::RectTransform& rect =
        Place(parent, std::move(name), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, bottom}, {width, 150});
    ui::Button& button = ImageButton(Tinted(rect, "pill", color, true));
    ui::Text& caption = Label(rect, "Caption", 0, 150, 52, engine::Color::White());
    // Replaces the row layout from Label, stretching the caption over the whole pill.
    caption.GetComponent<ui::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    caption.SetText(key);
    Localized(caption, std::move(key));
    return button;
}

ui::Button& CloseButton(ui::RectTransform& parent) {
    return IconButton(Place(parent, "CloseButton", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-90, -90}, {110, 110}),
                      "icon_close");
}

ui::Button& BackButton(ui::RectTransform& parent) {
    return IconButton(Place(parent, "BackButton", {0, 1}, {0, 1}, {0.5f, 0.5f}, {90, -90}, {110, 110}),
                      "icon_back");
}

ChoiceRowParts ChoiceRow(ui::RectTransform& list, std::string name) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &list);
    engine::GameObject& object = rect.GetGameObject();
    // The layout group takes the row's height from here, and the title below uses the same value.
    object.AddComponent<ui::LayoutElement>().SetPreferredHeight(kChoiceRowHeight);
    ChoiceRowParts parts;
    parts.button = &ImageButton(Plain(rect, engine::Color::White()));
    parts.title = &Label(rect, "Title", 0, kChoiceRowHeight, 46, kInk, ui::TextAnchor::MiddleLeft);

    ui::RectTransform& arrow =
        Place(rect, "SelectionArrow", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-50, 0}, {56, 56});
    Picture(arrow, "icon_check");
    // Starts hidden; the caller switches it on through the returned parts.
    arrow.GetGameObject().SetActive(false);
    parts.arrow = &arrow.GetGameObject();
    // The line is 60 narrower than the row, 30 at each end.
    ui::RectTransform& line = Place(rect, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-60, 3});
    Plain(line, engine::Color::FromBytes(0xE1, 0xEF, 0xFF));
    parts.line = &line.GetGameObject();
    return parts;
}

}  // namespace Orvanta::UI::Templates::PopupLayout
