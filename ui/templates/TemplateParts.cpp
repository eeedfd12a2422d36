/*
 * Assembles interface objects in code by adding children and components to rectangles handed in.
 * The helpers return references to what they made, so calls nest: a rectangle first, then a
 * picture or text on it, then a button or translation on that. Free-standing rectangles get their
 * layout through Place, while children of layout groups come from Slot and leave their position to
 * the group. Sprite and font names are turned into objects here and passed on to the overloads
 * that take the objects.
 */
#include "ui/templates/TemplateParts.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/localization/LocalizationText.h"
#include "ui/screen/ABannerArea.h"

namespace Orvanta::UI::Templates {

namespace ui = engine::ui;

ui::RectTransform& Place(ui::RectTransform& parent, std::string name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    rect.SetLayout(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

// The size is relative to the stretched anchors, so a negative one shrinks the rectangle: margin
// 10 in a parent 1080 wide gives -20, a width of 1060 with 10 free on each side.
ui::RectTransform& Stretch(ui::RectTransform& parent, std::string name, float margin) {
    return Place(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
}

ui::RectTransform& Stretch(ui::RectTransform& parent, std::string name, engine::Vector2 offsetMin,
                           engine::Vector2 offsetMax) {
    ui::RectTransform& rect = Place(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // offsetMin moves the lower left corner and offsetMax the upper right one, so an inset needs a
    // positive offsetMin and a negative offsetMax.
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

// The pivot shares anchorY, so y is measured to the row's own edge: with anchorY 1 and y -40 the
// row's top lies 40 below the parent's top. The -120 leaves 60 free on the left and on the right.
ui::RectTransform& Row(ui::RectTransform& parent, std::string name, float anchorY, float y, float height) {
    return Place(parent, std::move(name), {0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, y},
                 {-120, height});
}

// Sets no anchors or position, since the parent's layout group decides them.
ui::RectTransform& Slot(ui::RectTransform& parent, std::string name, float height, float width) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    auto& element = rect.GetGameObject().AddComponent<ui::LayoutElement>();
    element.SetPreferredHeight(height);
    // The default of -1, like 0, leaves the preferred width unset.
    if (width > 0)
        element.SetPreferredWidth(width);
    return rect;
}

void IgnoreLayout(ui::RectTransform& rect) {
    rect.GetGameObject().AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
}

// The resizer changes the rectangle's height, whereas LiftAboveBanner keeps the size and shifts
// the whole rectangle.
void KeepAboveBanner(ui::RectTransform& rect) {
    rect.GetGameObject().AddComponent<BannerAreaResizer>();
}

ui::RectTransform& AboveBanner(ui::RectTransform& parent) {
    // Without a margin the lower edge lies on the parent's, which KeepAboveBanner relies on.
    ui::RectTransform& rect = Stretch(parent, "AboveBanner");
    KeepAboveBanner(rect);
    return rect;
}

void LiftAboveBanner(ui::RectTransform& rect) {
    rect.GetGameObject().AddComponent<BannerAreaOffset>();
}

ui::Image& Picture(ui::RectTransform& rect, const std::string& sprite, bool sliced) {
    return Picture(rect, engine::render::SpriteLibrary::Load(sprite), sliced);
}

ui::Image& Picture(ui::RectTransform& rect, const std::shared_ptr<ui::Sprite>& sprite, bool sliced) {
    auto& image = rect.GetGameObject().AddComponent<ui::Image>();
    image.SetSprite(sprite);
    // Slicing needs a sprite to cut, so without one the image keeps its default type even when
    // sliced is asked for.
    if (sprite && sliced)
        image.SetType(ui::ImageType::Sliced);
    return image;
}

ui::Image& Tinted(ui::RectTransform& rect, const std::string& sprite, engine::Color color, bool sliced) {
    return Tinted(rect, engine::render::SpriteLibrary::Load(sprite), color, sliced);
}

ui::Image& Tinted(ui::RectTransform& rect, const std::shared_ptr<ui::Sprite>& sprite, engine::Color color,
                  bool sliced) {
    ui::Image& image = Picture(rect, sprite, sliced);
    image.SetColor(color);
    return image;
}

ui::Image& Plain(ui::RectTransform& rect, engine::Color color) {
    // The empty pointer is typed to pick the sprite overload; a bare nullptr could also convert to
    // std::string and make the call ambiguous.
    return Tinted(rect, std::shared_ptr<ui::Sprite>(), color);
}

// Makes a new Font object on every call; pass a shared one to the other overload when several
// labels should use the same object.
ui::Text& Label(ui::RectTransform& rect, float size, engine::Color color, ui::TextAnchor alignment,
                const char* font) {
    return Label(rect, size, color, alignment, std::make_shared<ui::Font>(font));
}

ui::Text& Label(ui::RectTransform& rect, float size, engine::Color color, ui::TextAnchor alignment,
                std::shared_ptr<ui::Font> font) {
    auto& text = rect.GetGameObject().AddComponent<ui::Text>();
    text.SetFont(std::move(font));
    text.SetFontSize(size);
    text.SetBestFit(ui::Text::kBestFitShare);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // A text lying over a button, as in PlateButton, must not catch the touch meant for the
    // graphic behind it.
    text.SetRaycastTarget(false);
    return text;
}

// Returns the same text it was given, so it can wrap a Label call.
ui::Text& Localized(ui::Text& text, std::string key) {
    auto& view = text.GetGameObject().AddComponent<Localizations::LocalizationText>();
    view.rule = Localizations::Rule::Create(std::move(key));
    return text;
}

ui::VerticalLayoutGroup& Column(ui::RectTransform& rect, int padding, float spacing) {
    auto& column = rect.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    column.SetPadding({padding, padding, padding, padding});
    column.SetSpacing(spacing);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    // Spare height is not shared out among the children, so they keep their preferred heights when
    // the rectangle is taller than their sum.
    column.SetChildForceExpandHeight(false);
    return column;
}

// Works on a group that already exists and leaves its padding and spacing as they were, unlike
// Column, which creates the group and sets both.
ui::HorizontalOrVerticalLayoutGroup& Controlling(ui::HorizontalOrVerticalLayoutGroup& group,
                                                 ui::TextAnchor alignment, bool expandWidth) {
    group.SetChildAlignment(alignment);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(expandWidth);
    group.SetChildForceExpandHeight(false);
    return group;
}

ui::Button& ImageButton(ui::Image& image) {
    auto& button = image.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

ui::Button& PlateButton(ui::RectTransform& rect, engine::Color plate, ui::Text** label, float textSize,
                        engine::Color textColor) {
    // The plate goes on the rectangle itself and the text on a child inset by 10, so the button's
    // object is the one passed in.
    ui::Button& button = ImageButton(Tinted(rect, "plate", plate, true));
    ui::Text& text = Label(Stretch(rect, "Text", 10), textSize, textColor, ui::TextAnchor::MiddleCenter);
    // Callers that never change the text may pass null for label.
    if (label)
        *label = &text;
    return button;
}

// One point serves as both anchors and pivot: with {1, 1} and position {-20, -20}, the child's top
// right corner sits 20 in from the parent's top right corner.
ui::RectTransform& At(ui::RectTransform& parent, std::string name, engine::Vector2 anchor,
                      engine::Vector2 position, engine::Vector2 size) {
    return Place(parent, std::move(name), anchor, anchor, anchor, position, size);
}

ui::Text& WrappedLabel(ui::RectTransform& rect, float size, engine::Color color) {
    ui::Text& text = Label(rect, size, color, ui::TextAnchor::MiddleCenter);
    text.SetWordWrapping(true);
    return text;
}

ui::Button& IconButton(ui::RectTransform& rect, const std::string& sprite) {
    return ImageButton(Picture(rect, sprite));
}

// Adds its components to the object given, so it is meant to be called once for each root.
engine::ui::RectTransform& OverlayRoot(engine::GameObject& root, int sortingOrder, bool scaled) {
    namespace ui = engine::ui;
    auto& rect = root.AddComponent<ui::RectTransform>();
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    // An unscaled view has no scaler at all, so its sizes are read as screen pixels.
    if (scaled) {
        auto& scaler = root.AddComponent<ui::CanvasScaler>();
        scaler.SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetScreenMatchMode(ui::ScreenMatchMode::Expand);
    }
    root.AddComponent<ui::GraphicRaycaster>();
    return rect;
}

}  // namespace Orvanta::UI::Templates
