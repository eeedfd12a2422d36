/*
 * Builds pieces of UI in code by creating child objects and adding configured components to them.
 * Place, Stretch and Slot make rectangles; the other helpers put an image, text, layout group or
 * button on what they are given, the larger ones composed from the smaller. They return
 * references, so the caller can configure the result further without owning it.
 */
#include "screens/widgets/TemplateParts.h"

#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Font.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Widgets::Templates {

namespace ui = engine::ui;

ui::RectTransform& Place(ui::RectTransform& parent, std::string name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    rect.SetLayout(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

ui::RectTransform& Stretch(ui::RectTransform& parent, std::string name, float margin) {
    // With anchors at the parent's corners the size is added to the parent's: margin 10 gives -20,
    // so a 200 wide parent leaves 180, with 10 free on each side.
    return Place(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
}

ui::RectTransform& Slot(ui::RectTransform& parent, std::string name, float height, float width) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    auto& element = rect.GetGameObject().AddComponent<ui::LayoutElement>();
    element.SetPreferredHeight(height);
    // Zero or the default -1 leaves the preferred width unset.
    if (width > 0)
        element.SetPreferredWidth(width);
    return rect;
}

ui::Image& Picture(ui::RectTransform& rect, const std::string& sprite, bool sliced) {
    auto& image = rect.GetGameObject().AddComponent<ui::Image>();
    image.SetSprite(engine::render::SpriteLibrary::Load(sprite));
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    return image;
}

ui::Image& Tinted(ui::RectTransform& rect, const std::string& sprite, engine::Color color, bool sliced) {
    ui::Image& image = Picture(rect, sprite, sliced);
    image.SetColor(color);
    return image;
}

ui::Text& Label(ui::RectTransform& rect, float size, engine::Color color, ui::TextAnchor alignment,
                const char* font) {
    auto& text = rect.GetGameObject().AddComponent<ui::Text>();
    text.SetFont(std::make_shared<ui::Font>(font));
    text.SetFontSize(size);
    text.SetBestFit(ui::Text::kBestFitShare);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // Labels let pointer events through to the graphic behind them, so a tap on a button's text
    // lands on its plate.
    text.SetRaycastTarget(false);
    return text;
}

ui::Text& Localized(ui::Text& text, std::string key) {
    auto& view = text.GetGameObject().AddComponent<Orvanta::Localizations::LocalizationText>();
    view.rule = Orvanta::Localizations::Rule::Create(std::move(key));
    return text;
}

ui::VerticalLayoutGroup& Column(ui::RectTransform& rect, int padding, float spacing) {
    auto& column = rect.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    column.SetPadding({padding, padding, padding, padding});
    column.SetSpacing(spacing);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    // Spare height is not shared out: Slots of 100 and 50 with padding 20 and spacing 10 take 20 +
    // 100 + 10 + 50 + 20 = 200, and the rest stays empty.
    column.SetChildForceExpandHeight(false);
    return column;
}

ui::Button& PlateButton(ui::RectTransform& rect, engine::Color plate, ui::Text** label, float textSize,
                        engine::Color textColor) {
    ui::Image& image = Tinted(rect, "plate", plate, true);
    auto& button = rect.GetGameObject().AddComponent<ui::Button>();
    // The button shows its state by tinting this graphic, so the image has to exist first.
    button.SetTargetGraphic(&image);
    ui::Text& text = Label(Stretch(rect, "Text", 10), textSize, textColor, ui::TextAnchor::MiddleCenter);
    // The label pointer is optional; null skips handing the text back.
    if (label)
        *label = &text;
    return button;
}

ui::Button& IconButton(ui::RectTransform& rect, const std::string& sprite) {
    ui::Image& image = Picture(rect, sprite);
    auto& button = rect.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace Client::Widgets::Templates
