#include "screens/windows/DeleteAccountBottomPopup.h"

#include "core/tools/StringExtensions.h"

namespace Client::Scripts::Game {

using Orvanta::Core::Tools::Extensions::Translate;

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
    if (_deleteButton)
        _deleteButton->OnClick().Remove(this, &DeleteAccountBottomPopup::ChangePopupTexts);
    ConfirmEraseWindow::OnDestroy();
}

void DeleteAccountBottomPopup::ChangePopupTexts() {
    _titleText->SetText(Translate("delete_data_confirm_title"));
    _descriptionText->SetText(Translate("delete_data_confirm_text"));
    _deleteButton->GetGameObject().SetActive(false);
    _confirmDeleteButton->GetGameObject().SetActive(true);
}

}  // namespace Client::Scripts::Game
