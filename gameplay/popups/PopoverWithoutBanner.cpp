/*
 * Fills a two-button pop-over with localized text and wires both buttons to the base window's
 * close action, so yes and no end the same way here. SetParts has to come before Start, which
 * reads the stored parts and skips those left out.
 */
#include "gameplay/popups/PopoverWithoutBanner.h"

#include "ui/localization/LocalizationText.h"

namespace Client::Game {

using Orvanta::UI::BaseWindow;

void PopoverWithoutBanner::SetParts(const Parts& parts) {
    _yesButton = parts.yesButton;
    _noButton = parts.noButton;
    _titleText = parts.titleText;
    _descriptionText = parts.descriptionText;
    _yesButtonText = parts.yesButtonText;
    _noButtonText = parts.noButtonText;
}

void PopoverWithoutBanner::Start() {
    for (engine::ui::Button* button : {_yesButton.Get(), _noButton.Get()})
        if (button)
            button->OnClick().Add(AsWindow(), &BaseWindow::OnCloseButtonClicked);
    using Orvanta::Localizations::LocalizationText;
    using Orvanta::Localizations::Rule;
    if (_titleText)
        LocalizationText::Show(*_titleText, Rule::Create(KEY_TITLE));
    // The count goes in as the rule's argument, so the description is shown with 20.
    if (_descriptionText)
        LocalizationText::Show(*_descriptionText, Rule::Create(KEY_DESCRIPTION, kChallengeCount));
    if (_yesButtonText)
        LocalizationText::Show(*_yesButtonText, Rule::Create(KEY_YES));
    if (_noButtonText)
        LocalizationText::Show(*_noButtonText, Rule::Create(KEY_NO));
}

void PopoverWithoutBanner::OnDestroy() {
    // Removal names the same receiver and method as Start's Add, so the two have to change
    // together.
    for (engine::ui::Button* button : {_yesButton.Get(), _noButton.Get()})
        if (button)
            button->OnClick().Remove(AsWindow(), &BaseWindow::OnCloseButtonClicked);
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Game
