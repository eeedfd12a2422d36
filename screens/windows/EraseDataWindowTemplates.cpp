/*
 * Builds both erase dialogs from one function template, so they share layout, object names and
 * animation and differ only in window type, window name and text keys. The two public functions
 * just supply those differences. A change to the shared builder therefore shows in both dialogs.
 */
#include "screens/windows/EraseDataWindowTemplates.h"

#include <string>

#include "ui/templates/PopupLayout.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates::PopupLayout;

// Holds localization keys, not display text. The callers fill it by position, so the field order
// has to match their lists: title, description, delete caption.
struct DialogTexts {
    std::string title;
    std::string description;
    std::string deleteCaption;
};

// Builds the dialog's panel and hands its cancel and delete buttons to the window.
template <class TDialog>
std::shared_ptr<TDialog> CreateDialogTemplate(const std::string& name, const DialogTexts& texts) {
    auto dialog = Orvanta::UI::CreateWindowTemplate<TDialog>(name, Orvanta::UI::WindowLayersEnum::Popup);
    // The dialog's type depends on TDialog, so the call needs the template keyword to parse.
    ui::RectTransform& panel =
        BottomPanel(*dialog->GetGameObject().template GetComponent<ui::RectTransform>(), 760);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, texts.title);
    TranslatedLabel(panel, "Description", 170, 240, 44, kSoftInk, texts.description);
    ui::Button& erase = PillButton(panel, "DeleteButton", 300, 700, kDangerButton, texts.deleteCaption);
    ui::Button& cancel = PillButton(panel, "CancelButton", 130, 700, kQuietButton, "cancel_but");
    dialog->SetCloseButton(&CloseButton(panel));
    dialog->SetWindowTransform(&panel);
    dialog->PreInitializeAnimation(Orvanta::UI::Side::Bottom, Orvanta::UI::Side::Bottom);
    // TDialog must offer SetParts with cancel first; both parameters are buttons, so a swap would
    // compile.
    dialog->SetParts(cancel, erase);
    return dialog;
}

}  // namespace

std::shared_ptr<EraseDataWindow> CreateEraseDataWindowTemplate() {
    return CreateDialogTemplate<EraseDataWindow>("EraseDataWindow",
                                                 {"delete_data_title", "delete_data_text", "delete_but"});
}

std::shared_ptr<ConfirmEraseWindow> CreateConfirmEraseWindowTemplate() {
    return CreateDialogTemplate<ConfirmEraseWindow>(
        "ConfirmEraseWindow",
        {"delete_data_confirm_title", "delete_data_confirm_text", "delete_confirm_but"});
}

}  // namespace Client::Windows
