/*
 * Shows one row per keyboard type and reports the type the player accepts. SetParts must come
 * before Init, which builds the rows and marks the stored type. A pressed row raises OnSelected,
 * HandleButtonClick makes its type the current one and unmarks the others, and the accept button
 * raises the outward event. Two values steer this: the type now marked and the type stored when
 * the pop-up opened.
 */
#include "services/keyboard/SetKeyboardTypePopup.h"

#include "gametools/GameConstants.h"
#include "engine/object/Lifetime.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Game {

using Orvanta::Localizations::AppLocalization;

void SetKeyboardTypePopup::SetParts(KeyboardTypeViewElement& templateRow, engine::ui::RectTransform& content,
                                    engine::ui::Button& acceptButton, engine::ui::Image& acceptImage,
                                    engine::ui::Button& closeAllButton, engine::ui::Button& backButton) {
    _templateRow = &templateRow;
    _content = &content;
    _acceptButton = &acceptButton;
    _acceptImage = &acceptImage;
    _closeAllButton = &closeAllButton;
    _backButton = &backButton;
    // The back button is also the window's own close button, so a press closes the window without
    // the service's help.
    SetCloseButton(&backButton);
}

void SetKeyboardTypePopup::Init(const std::vector<KeyboardType>& types, std::optional<KeyboardType> current) {
    _acceptButton->SetInteractable(current.has_value());
    if (current) {
        // Set before the stored row is selected at the end of Init. That selection raises
        // OnSelected, and HandleButtonClick returns at once because the type is already current.
        _currentKeyboardType = current;
        _currentAppKeyboardType = current;
    } else {
        _closeAllButton->GetGameObject().SetActive(false);
        _backButton->GetGameObject().SetActive(false);
    }
    _acceptButton->OnClick().Add(this, &SetKeyboardTypePopup::CallOnLanguageSelected);

    if (types.empty())
        return;
    // The template serves as the first row, so three types need two copies.
    _keyboardTypesViews = {_templateRow};
    InitRow(*_templateRow, types.front());
    for (size_t i = 1; i < types.size(); ++i) {
        KeyboardTypeViewElement& row = engine::Instantiate(*_templateRow, &*_content);
        InitRow(row, types[i]);
        _keyboardTypesViews.emplace_back(row);
    }
    if (types.size() >= 2)
        _keyboardTypesViews.back()->DisableLine();
    if (_currentAppKeyboardType)
        for (const auto& row : _keyboardTypesViews)
            if (row->ElementValue() == *_currentAppKeyboardType)
                row->Select();
}

void SetKeyboardTypePopup::InitRow(KeyboardTypeViewElement& row, KeyboardType type) {
    // A row whose arrow is already shown ignores Select, so the arrow is cleared first, also on
    // copies of the template.
    row.Unselect();
    row.Init(type);
    row.SetTitle(AppLocalization::GetKeyboardTypeString(type).value_or(""));
    row.OnSelected.Add(this, &SetKeyboardTypePopup::HandleButtonClick);
}

void SetKeyboardTypePopup::HandleButtonClick(KeyboardType selected) {
    if (_currentKeyboardType == selected)
        return;
    // Must precede the loop below: a Select there that marks a row raises OnSelected again, and
    // the check above then ends the nested call.
    _currentKeyboardType = selected;
    // With QWERTY stored, choosing QWERTZ enables the accept button and going back to QWERTY
    // disables it. With nothing stored, no type counts as the same.
    const bool sameAsStored = _currentAppKeyboardType == selected;
    _acceptButton->SetInteractable(!sameAsStored);
    _acceptImage->SetColor(sameAsStored ? GameConstants::Colors::BLUE_INACTIVE_COLOR
                                        : GameConstants::Colors::BLUE_COLOR);
    for (const auto& row : _keyboardTypesViews)
        if (row->ElementValue() == selected)
            row->Select();
        else
            row->Unselect();
}

// Raises the event and leaves the window open; closing is up to the subscriber.
void SetKeyboardTypePopup::CallOnLanguageSelected() {
    if (_currentKeyboardType)
        _onKeyboardTypeSelected.Invoke(*_currentKeyboardType);
}

void SetKeyboardTypePopup::OnDestroy() {
    // The button may already be gone when the window is destroyed, so it is tested first.
    if (_acceptButton)
        _acceptButton->OnClick().Remove(this, &SetKeyboardTypePopup::CallOnLanguageSelected);
    _onKeyboardTypeSelected.RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Scripts::Game
