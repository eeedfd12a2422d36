#include "services/keyboard/SetKeyboardTypePopupTemplate.h"

#include <string>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "gametools/GameConstants.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Game {
namespace {

using engine::ui::CreateUiObject;
using engine::ui::RectTransform;
using namespace Orvanta::UI::Templates;

constexpr float kPanelHeight = 900;
constexpr float kRowHeight = 150;

engine::ui::Text& AddLabel(RectTransform& parent, std::string text, float size) {
    auto& label = Stretch(parent, "Label").GetGameObject().AddComponent<engine::ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(engine::Color::FromBytes(0x33, 0x3B, 0x48));
    return label;
}

engine::ui::Button& AddButton(RectTransform& parent, const char* name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    RectTransform& rect = Place(parent, name, anchor, anchor, {0.5f, 0.5f}, position, size);
    Plain(rect, color);
    return rect.GetGameObject().AddComponent<engine::ui::Button>();
}

KeyboardTypeViewElement& AddTemplateRow(RectTransform& content) {
    RectTransform& rect = CreateUiObject("KeyboardTypeRow", &content);
    engine::GameObject& object = rect.GetGameObject();
    object.AddComponent<engine::ui::LayoutElement>().SetPreferredHeight(kRowHeight);
    Plain(rect, engine::Color::White());
    auto& button = object.AddComponent<engine::ui::Button>();
    engine::ui::Text& name = AddLabel(rect, "", 48);

    RectTransform& arrow = Place(rect, "SelectionArrow", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {48, 48});
    Plain(arrow, GameConstants::Colors::BLUE_COLOR);
    arrow.GetGameObject().SetActive(false);

    RectTransform& line = Place(rect, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 2});
    Plain(line, engine::Color::FromBytes(0xE1, 0xEF, 0xFF));

    auto& row = object.AddComponent<KeyboardTypeViewElement>();
    row.SetParts({&name, &button, &arrow.GetGameObject(), &line.GetGameObject()});
    return row;
}

}  // namespace

std::shared_ptr<SetKeyboardTypePopup> CreateSetKeyboardTypePopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<SetKeyboardTypePopup>(
        "SetKeyboardTypePopup", Orvanta::UI::WindowLayersEnum::Popup);
    RectTransform& root = *popup->GetGameObject().GetComponent<RectTransform>();

    RectTransform& panel = Place(root, "Panel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kPanelHeight});
    Plain(panel, engine::Color::FromBytes(0xF4, 0xF8, 0xFD));

    RectTransform& content =
        Place(panel, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {-80, 4 * kRowHeight});
    auto& layout = content.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    KeyboardTypeViewElement& row = AddTemplateRow(content);

    const engine::Color closeColor = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
    engine::ui::Button& accept = AddButton(panel, "AcceptButton", {0.5f, 0}, {0, 120}, {600, 140},
                                           GameConstants::Colors::BLUE_INACTIVE_COLOR);
    AddLabel(*accept.GetGameObject().GetComponent<RectTransform>(), "accept_but", 52)
        .SetColor(engine::Color::White());
    engine::ui::Button& closeAll =
        AddButton(panel, "CloseAllButton", {1, 1}, {-80, -70}, {96, 96}, closeColor);
    engine::ui::Button& back = AddButton(panel, "BackButton", {0, 1}, {80, -70}, {96, 96}, closeColor);

    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Orvanta::UI::Side::Bottom, Orvanta::UI::Side::Bottom);
    popup->SetParts(row, content, accept, *accept.GetGameObject().GetComponent<engine::ui::Image>(), closeAll,
                    back);
    return popup;
}

}  // namespace Client::Scripts::Game
