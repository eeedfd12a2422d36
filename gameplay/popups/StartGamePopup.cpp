/*
 * Shows the start pop-up in one of two wordings, new game or continue, and reports how the player
 * answers it. Awake wires the exit button, while Initialize sets the texts, reports the show and
 * wires the start button. The progress flag kept by Initialize decides the type sent with each
 * event.
 */
#include "gameplay/popups/StartGamePopup.h"

#include <string>

#include "gameplay/popups/PopupsAnalytics.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Game {

void StartGamePopup::SetParts(const Parts& parts) {
    _titleText = parts.titleText;
    _levelText = parts.levelText;
    _newGameText = parts.newGameText;
    _descriptionText = parts.descriptionText;
    _startGameButton = parts.startGameButton;
    _exitButton = parts.exitButton;
}

void StartGamePopup::Awake() {
    BaseWindowAnimatedMultiple::Awake();
    if (_exitButton)
        _exitButton->OnClick().Add(this, &StartGamePopup::CancelButtonClicked);
}

void StartGamePopup::Initialize(long long level, bool hasProgress) {
    // Stored first because PopupType reads it for the show event below and for later clicks.
    _hasProgress = hasProgress;
    using Orvanta::Localizations::LocalizationText;
    using Orvanta::Localizations::Rule;
    if (_levelText)
        LocalizationText::Show(*_levelText, Rule::Create(KEY_LEVEL, level));
    // One key serves both the heading and the start button's label.
    const char* title = hasProgress ? KEY_CONTINUE : KEY_NEW_GAME;
    if (_titleText)
        LocalizationText::Show(*_titleText, Rule::Create(title));
    if (_newGameText)
        LocalizationText::Show(*_newGameText, Rule::Create(title));
    if (_descriptionText)
        LocalizationText::Show(
            *_descriptionText,
            Rule::Create(hasProgress ? KEY_DESCRIPTION_CONTINUE : KEY_DESCRIPTION_NEW, level));
    PopupsAnalytics::SendStartPopupShow(PopupType());
    if (_startGameButton)
        _startGameButton->OnClick().Add(this, &StartGamePopup::SendStartPopupAction);
}

// Reports "close" before the base handles the click, apart from the exit button's "cancel".
void StartGamePopup::OnCloseButtonClicked() {
    PopupsAnalytics::SendStartPopupAction(PopupType(), "close");
    BaseWindowAnimatedMultiple::OnCloseButtonClicked();
}

// Undoes the wiring of both Awake and Initialize before the base teardown.
void StartGamePopup::OnDestroy() {
    if (_startGameButton)
        _startGameButton->OnClick().Remove(this, &StartGamePopup::SendStartPopupAction);
    if (_exitButton)
        _exitButton->OnClick().Remove(this, &StartGamePopup::CancelButtonClicked);
    BaseWindowAnimatedMultiple::OnDestroy();
}

const char* StartGamePopup::PopupType() const {
    return _hasProgress ? "continue" : "start";
}

// Only reports the click; nothing here closes the pop-up or starts the game.
void StartGamePopup::SendStartPopupAction() {
    PopupsAnalytics::SendStartPopupAction(PopupType(), "start");
}

void StartGamePopup::CancelButtonClicked() {
    PopupsAnalytics::SendStartPopupAction(PopupType(), "cancel");
    Close();
}

}  // namespace Client::Game
