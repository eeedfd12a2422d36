/*
 * Builds the two-step popup in code, with both steps' buttons on one panel. The labels start with
 * the first step's keys, and the popup itself puts in the second step's when delete is pressed.
 * SetParts comes last, as it needs the finished labels and buttons.
 */
#include "screens/windows/DeleteAccountBottomPopupTemplate.h"

#include "ui/templates/PopupLayout.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Game {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates::PopupLayout;

std::shared_ptr<DeleteAccountBottomPopup> CreateDeleteAccountBottomPopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<DeleteAccountBottomPopup>(
        "DeleteAccountBottomPopup", Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = BottomPanel(*popup->GetGameObject().GetComponent<ui::RectTransform>(), 760);
    ui::Text& title = TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "delete_data_title");
    ui::Text& description = TranslatedLabel(panel, "Description", 170, 240, 44, kSoftInk, "delete_data_text");
    ui::Button& erase = PillButton(panel, "DeleteButton", 300, 700, kDangerButton, "delete_but");
    ui::Button& confirm =
        PillButton(panel, "ConfirmDeleteButton", 300, 700, kDangerButton, "delete_confirm_but");
    // Confirm shares delete's position values, so only one of the two may be active at a time.
    confirm.GetGameObject().SetActive(false);
    ui::Button& cancel = PillButton(panel, "CancelButton", 130, 700, kQuietButton, "cancel_but");
    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Orvanta::UI::Side::Bottom, Orvanta::UI::Side::Bottom);
    // The three buttons have one type, so a wrong order would still compile: cancel, delete,
    // confirm.
    popup->SetParts(cancel, erase, confirm, title, description);
    return popup;
}

}  // namespace Client::Scripts::Game
