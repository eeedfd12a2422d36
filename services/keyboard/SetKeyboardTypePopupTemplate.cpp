/*
 * Builds the keyboard type pop-up in code: a window root, a bottom panel, a title, a row container
 * and the buttons. One choice row is made inside the container and carries the
 * KeyboardTypeViewElement that Init later reuses and copies. Only when the parts exist are they
 * handed to the pop-up, through SetWindowTransform, PreInitializeAnimation and SetParts.
 */
#include "services/keyboard/SetKeyboardTypePopupTemplate.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "gametools/GameConstants.h"
#include "ui/localization/LockitKey.h"
#include "ui/templates/PopupLayout.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Game {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates::PopupLayout;
using Orvanta::Localizations::LockitKey;

std::shared_ptr<SetKeyboardTypePopup> CreateSetKeyboardTypePopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<SetKeyboardTypePopup>(
        "SetKeyboardTypePopup", Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = BottomPanel(*popup->GetGameObject().GetComponent<ui::RectTransform>(), 900);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, LockitKey::SETTINGS_KEYBOARD);

    // The container hangs from the panel's top edge, leaves 80 units of width free and is four
    // choice rows high.
    ui::RectTransform& content =
        Place(panel, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, -180}, {-80, 4 * kChoiceRowHeight});
    auto& layout = content.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    // Without forced expansion a list of two or three types keeps its normal row height instead of
    // stretching over the four-row container.
    layout.SetChildForceExpandHeight(false);
    ChoiceRowParts parts = ChoiceRow(content, "KeyboardTypeRow");
    auto& row = parts.button->GetGameObject().AddComponent<KeyboardTypeViewElement>();
    row.SetParts({parts.title, parts.button, parts.arrow, parts.line});

    // The button starts in the inactive colour, matching a pop-up in which nothing has been picked
    // yet.
    ui::Button& accept =
        PillButton(panel, "AcceptButton", 130, 700, GameConstants::Colors::BLUE_INACTIVE_COLOR, "accept_but");
    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Orvanta::UI::Side::Bottom, Orvanta::UI::Side::Bottom);
    popup->SetParts(row, content, accept, *accept.GetComponent<ui::Image>(), CloseButton(panel),
                    BackButton(panel));
    return popup;
}

}  // namespace Client::Scripts::Game
