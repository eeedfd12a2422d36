/*
 * Builds the common pieces of the settings popups: panels, labels, buttons and choice rows. Place
 * creates the object and sets its rectangle, and most builders start from it and then add
 * components to the same object. Positions count upwards, so a distance below a top edge is passed
 * as a negative y. When the anchors lie apart, the size is added to the stretch between them,
 * which is why some widths are negative.
 */
#include "gameplay/settings/PopupLayout.h"

#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutElement.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Scripts::Game::PopupLayout {

using engine::render::SpriteLibrary;
namespace ui = engine::ui;

namespace {

constexpr const char* kFont = "DejaVu Sans Bold";

ui::Image& Picture(ui::RectTransform& rect, const std::string& sprite, engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<ui::Image>();
    image.SetSprite(SpriteLibrary::Load(sprite));
    // Slicing keeps the sprite's borders unstretched, so one picture can serve at different sizes.
    image.SetType(ui::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

}  // namespace

ui::RectTransform& Place(ui::RectTransform& parent, std::string name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    rect.SetLayout(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

ui::RectTransform& BottomPanel(ui::RectTransform& root, float height) {
    // The panel spans the full width and starts 40 below the bottom edge, with 40 added to its
    // height to make up for it. A height of 600 gives a rectangle of 640, of which 600 show above
    // the edge.
    ui::RectTransform& panel = Place(root, "Panel", {0, 0}, {1, 0}, {0.5f, 0}, {0, -40}, {0, height + 40});
    Picture(panel, "panel", kPanelColor);
    return panel;
}

ui::Text& Label(ui::RectTransform& parent, std::string name, float top, float height, float size,
                engine::Color color, ui::TextAnchor alignment) {
    // The label hangs from the parent's top edge. The -120 leaves a margin of 60 on the left and
    // on the right.
    ui::RectTransform& rect =
        Place(parent, std::move(name), {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-120, height});
    auto& text = rect.GetGameObject().AddComponent<ui::Text>();
    text.SetFont(std::make_shared<ui::Font>(kFont));
    text.SetFontSize(size);
    text.SetBestFit(ui::Text::kBestFitShare);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // A label takes no touches itself, so a tap on a caption reaches the button behind it.
    text.SetRaycastTarget(false);
    return text;
}

ui::Text& TranslatedLabel(ui::RectTransform& parent, std::string name, float top, float height, float size,
                          engine::Color color, std::string key) {
    ui::Text& text = Label(parent, std::move(name), top, height, size, color);
    // The key is copied into the text before the next line moves it away; swapping the two would
    // show an empty or unspecified string.
    text.SetText(key);
    text.GetGameObject().AddComponent<Orvanta::Localizations::LocalizationText>().rule.key = std::move(key);
    return text;
}

ui::Button& PillButton(ui::RectTransform& parent, std::string name, float bottom, float width,
                       engine::Color color, std::string key) {
    // The pivot is the button's centre, so `bottom` measures up to its middle and not to its lower
    // edge. With the height of 150, a value of 140 covers 65 to 215 above the parent's bottom.
    ui::RectTransform& rect =
        Place(parent, std::move(name), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, bottom}, {width, 150});
    ui::Image& image = Picture(rect, "pill", color);
    auto& button = rect.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    ui::Text& caption = Label(rect, "Caption", 0, 150, 52, engine::Color::White());
    // Label places its text for a panel, with side margins. This replaces that with a rectangle
    // exactly as large as the button, so the caption centres on it.
    caption.GetComponent<ui::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    caption.SetText(key);
    caption.GetGameObject().AddComponent<Orvanta::Localizations::LocalizationText>().rule.key =
        std::move(key);
    return button;
}

ui::Button& CloseButton(ui::RectTransform& parent) {
    // The centre lies 90 in from the top and right edges, so the 110 square covers 35 to 145 from
    // each.
    ui::RectTransform& rect =
        Place(parent, "CloseButton", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-90, -90}, {110, 110});
    auto& image = rect.GetGameObject().AddComponent<ui::Image>();
    image.SetSprite(SpriteLibrary::Load("icon_close"));
    auto& button = rect.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

ui::Button& BackButton(ui::RectTransform& parent) {
    // The close button is built whole and then changed: new name, mirrored to the top left corner,
    // other icon. This relies on CloseButton putting the image on the button's own object, since
    // the result of GetComponent is used unchecked.
    ui::Button& back = CloseButton(parent);
    back.GetGameObject().SetName("BackButton");
    back.GetComponent<ui::RectTransform>()->SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f}, {90, -90}, {110, 110});
    back.GetComponent<ui::Image>()->SetSprite(SpriteLibrary::Load("icon_back"));
    return back;
}

ChoiceRowParts ChoiceRow(ui::RectTransform& list, std::string name) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &list);
    engine::GameObject& object = rect.GetGameObject();
    // The row gets no rectangle of its own here; it only states the height it prefers and leaves
    // its placing to the list.
    object.AddComponent<ui::LayoutElement>().SetPreferredHeight(kChoiceRowHeight);
    auto& background = object.AddComponent<ui::Image>();
    background.SetColor(engine::Color::White());
    ChoiceRowParts parts;
    parts.button = &object.AddComponent<ui::Button>();
    parts.button->SetTargetGraphic(&background);
    // The title is as tall as the row, so its middle-left alignment centres it vertically.
    parts.title = &Label(rect, "Title", 0, kChoiceRowHeight, 46, kInk, ui::TextAnchor::MiddleLeft);

    ui::RectTransform& arrow =
        Place(rect, "SelectionArrow", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-50, 0}, {56, 56});
    arrow.GetGameObject().AddComponent<ui::Image>().SetSprite(SpriteLibrary::Load("icon_check"));
    // A new row starts unselected. The arrow's object is handed out in the parts so that the
    // caller can show it.
    arrow.GetGameObject().SetActive(false);
    parts.arrow = &arrow.GetGameObject();
    // The line is 3 high on the row's bottom edge and stops 30 short of each side. It is returned
    // too, so a caller can reach it without searching the row.
    ui::RectTransform& line = Place(rect, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-60, 3});
    line.GetGameObject().AddComponent<ui::Image>().SetColor(engine::Color::FromBytes(0xE1, 0xEF, 0xFF));
    parts.line = &line.GetGameObject();
    return parts;
}

}  // namespace Client::Scripts::Game::PopupLayout
