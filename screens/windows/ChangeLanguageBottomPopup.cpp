/*
 * Builds one row per language from a template row and tracks which one is selected. SetParts comes
 * first, then Init creates the rows and sets accept to its inactive state; each row reports its
 * language to HandleButtonClick, which moves the selection and switches accept. The choice leaves
 * through an event, so the language itself is not changed here.
 */
#include "screens/windows/ChangeLanguageBottomPopup.h"

#include "gametools/GameConstants.h"
#include "core/tools/StringExtensions.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Format.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Game {

using Orvanta::Core::Tools::Extensions::Translate;
using Orvanta::Localizations::AppLocalization;

void ChangeLanguageBottomPopup::SetParts(const Parts& parts) {
    _templateRow = parts.templateRow;
    _content = parts.content;
    _acceptButton = parts.acceptButton;
    _acceptImage = parts.acceptImage;
    _closeAllButton = parts.closeAllButton;
    SetCloseButton(parts.closeButton);
}

void ChangeLanguageBottomPopup::Init(SystemLanguageOrvanta current,
                                     const std::vector<SystemLanguageOrvanta>& languages) {
    // _currentAppLanguage stays fixed after Init while _currentLanguageView follows the presses;
    // accept works just while the two differ.
    _currentLanguageView = current;
    _currentAppLanguage = current;
    // The language in use is selected: there is nothing to accept yet.
    _acceptButton->SetInteractable(false);
    _acceptImage->SetColor(GameConstants::Colors::BLUE_INACTIVE_COLOR);
    CreateAndInitLanguageViews(languages);
    _acceptButton->OnClick().Add(this, &ChangeLanguageBottomPopup::CallOnLanguageSelected);
}

void ChangeLanguageBottomPopup::CreateAndInitLanguageViews(
    const std::vector<SystemLanguageOrvanta>& languages) {
    // The template doubles as the first row. With B in use and A, B, C offered, the rows are B, A,
    // C; B gets its row even if the list lacks it.
    _languageViews = {_templateRow};
    InitRow(*_templateRow, _currentAppLanguage);
    for (const SystemLanguageOrvanta language : languages) {
        if (language == _currentAppLanguage)
            continue;
        auto& row = engine::Instantiate(*_templateRow, &*_content);
        InitRow(row, language);
        _languageViews.emplace_back(row);
    }
    if (_languageViews.size() > 1)
        _languageViews.back()->DisableLine();
    // Selecting waits until the rows are copied, so the copies are made from an unselected
    // template.
    for (const auto& row : _languageViews)
        if (row->ElementValue() == _currentAppLanguage)
            row->Select();
}

void ChangeLanguageBottomPopup::InitRow(Settings::LanguageView& row, SystemLanguageOrvanta language) {
    row.Unselect();
    row.Init(language);
    // The language string fills the {0} of LANGUAGE_KEY: a string "xx" would give the key
    // "lang_new_xx", which is then translated.
    row.SetTitle(Translate(engine::Format(LANGUAGE_KEY, AppLocalization::GetLanguageString(language))));
    row.OnSelected.Add(this, &ChangeLanguageBottomPopup::HandleButtonClick);
}

void ChangeLanguageBottomPopup::HandleButtonClick(SystemLanguageOrvanta selected) {
    // A press on the selected row stops here, so it plays no sound.
    if (selected == _currentLanguageView)
        return;
    _onPlaySound.Invoke();
    _currentLanguageView = selected;
    // With B in use, pressing A enables accept, and pressing B again disables it and restores the
    // inactive colour.
    const bool inUse = selected == _currentAppLanguage;
    _acceptButton->SetInteractable(!inUse);
    _acceptImage->SetColor(inUse ? GameConstants::Colors::BLUE_INACTIVE_COLOR
                                 : GameConstants::Colors::BLUE_COLOR);
    for (const auto& row : _languageViews)
        if (row->ElementValue() == selected)
            row->Select();
        else
            row->Unselect();
}

void ChangeLanguageBottomPopup::CallOnLanguageSelected() {
    _onAcceptButtonClicked.Invoke(_currentLanguageView);
}

void ChangeLanguageBottomPopup::OnDestroy() {
    // The button may be unset or already gone when the window is destroyed.
    if (_acceptButton)
        _acceptButton->OnClick().Remove(this, &ChangeLanguageBottomPopup::CallOnLanguageSelected);
    _onAcceptButtonClicked.RemoveAll();
    _onPlaySound.RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Scripts::Game
