/*
 * Assembles the widgets of the developer tools from engine components. Element creates a new
 * object under a parent, while the other functions add their components to an object the caller
 * already has, so a widget is usually made by passing the result of Element to one of them. Each
 * returns a reference to what it added, for the caller to adjust or connect further.
 */
#include "platform/tools/DebugUi.h"

#include <memory>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutElement.h"

namespace Orvanta::Tools::DebugUi {

engine::ui::RectTransform& Element(std::string name, engine::Transform& parent, float width, float height) {
    engine::ui::RectTransform& rect = engine::ui::CreateUiObject(std::move(name), &parent);
    auto& element = rect.GetGameObject().AddComponent<engine::ui::LayoutElement>();
    // The minimum equals the preferred size, so a layout that respects both has no slack in which
    // to shrink the element. An axis given as 0 keeps the layout element's own defaults.
    if (width > 0) {
        element.SetMinWidth(width);
        element.SetPreferredWidth(width);
    }
    if (height > 0) {
        element.SetMinHeight(height);
        element.SetPreferredHeight(height);
    }
    return rect;
}

engine::ui::Text& Caption(engine::ui::RectTransform& rect, std::string text, float size,
                          engine::ui::TextAnchor alignment) {
    auto& caption = rect.GetGameObject().AddComponent<engine::ui::Text>();
    caption.SetFont(std::make_shared<engine::ui::Font>("DejaVu Sans"));
    caption.SetFontSize(size);
    caption.SetColor(kCaption);
    caption.SetAlignment(alignment);
    // The text lies over its button; left as a raycast target it could take the press meant for
    // the graphic beneath.
    caption.SetRaycastTarget(false);
    caption.SetText(std::move(text));
    return caption;
}

engine::ui::Button& CaptionedButton(engine::ui::RectTransform& rect, std::string caption, float size) {
    auto& background = rect.GetGameObject().AddComponent<engine::ui::Image>();
    background.SetColor(kControl);
    auto& button = rect.GetGameObject().AddComponent<engine::ui::Button>();
    // The background is added first because the button needs it as its target graphic.
    button.SetTargetGraphic(&background);
    engine::ui::RectTransform& label = engine::ui::CreateUiObject("Caption", &rect);
    // Anchors at opposite corners with no offset and no extra size stretch the label over the
    // whole button, whatever size the layout gives it. The text sits on this child, so code that
    // wants to change a caption looks among the button's children.
    label.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Caption(label, std::move(caption), size);
    return button;
}

engine::ui::VerticalLayoutGroup& Column(engine::ui::RectTransform& rect, int padding, float spacing) {
    auto& column = rect.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetPadding({padding, padding, padding, padding});
    column.SetSpacing(spacing);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    // Children are stretched to the column's width but not its height, so spare height is left
    // over and not shared out among them.
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    return column;
}

engine::ui::HorizontalLayoutGroup& Row(engine::ui::RectTransform& rect, float spacing) {
    auto& row = rect.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    // Unlike in a column, neither axis is stretched: children keep their own widths, and the
    // alignment below places them at the left, centred vertically.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::ui::TextAnchor::MiddleLeft);
    return row;
}

}  // namespace Orvanta::Tools::DebugUi
