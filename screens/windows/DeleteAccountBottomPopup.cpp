/*
 * Runs both deletion steps in one window: a press on delete swaps the two texts and trades the
 * delete button for the confirm button. SetParts has to come first, because the other methods work
 * on the references it stores. The handler added in BindButtons is taken off again in OnDestroy.
 */
#include "screens/windows/DeleteAccountBottomPopup.h"

#include "ui/localization/LocalizationText.h"

namespace Client::Scripts::Game {

using Orvanta::Localizations::LocalizationText;
using Orvanta::Localizations::Rule;

void DeleteAccountBottomPopup::SetParts(engine::ui::Button& cancelButton, engine::ui::Button& deleteButton,
                                        engine::ui::Button& confirmDeleteButton, engine::ui::Text& titleText,
                                        engine::ui::Text& descriptionText) {
    ConfirmEraseWindow::SetParts(cancelButton, deleteButton);
    _confirmDeleteButton = &confirmDeleteButton;
    _titleText = &titleText;
    _descriptionText = &descriptionText;
}

void DeleteAccountBottomPopup::BindButtons() {
    _deleteButton->OnClick().Add(this, &DeleteAccountBottomPopup::ChangePopupTexts);
}

void DeleteAccountBottomPopup::OnDestroy() {
    // Stays empty if SetParts never ran, and then there is no handler to remove.
    if (_deleteButton)
        _deleteButton->OnClick().Remove(this, &DeleteAccountBottomPopup::ChangePopupTexts);
    ConfirmEraseWindow::OnDestroy();
}

void DeleteAccountBottomPopup::ChangePopupTexts() {
    LocalizationText::Show(*_titleText, Rule::Create("delete_data_confirm_title"));
    LocalizationText::Show(*_descriptionText, Rule::Create("delete_data_confirm_text"));
    // The template gives both buttons the same position values, 300 and 700, so confirm takes the
    // place delete leaves.
    _deleteButton->GetGameObject().SetActive(false);
    _confirmDeleteButton->GetGameObject().SetActive(true);
}

}  // namespace Client::Scripts::Game
