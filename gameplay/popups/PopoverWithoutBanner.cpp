#include "gameplay/popups/PopoverWithoutBanner.h"

#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"

namespace Client::Game {

using Orvanta::Core::Tools::Extensions::Translate;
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
    if (_titleText)
        _titleText->SetText(Translate(KEY_TITLE));
    if (_descriptionText)
        _descriptionText->SetText(engine::Format(Translate(KEY_DESCRIPTION), kChallengeCount));
    if (_yesButtonText)
        _yesButtonText->SetText(Translate(KEY_YES));
    if (_noButtonText)
        _noButtonText->SetText(Translate(KEY_NO));
}

void PopoverWithoutBanner::OnDestroy() {
    for (engine::ui::Button* button : {_yesButton.Get(), _noButton.Get()})
        if (button)
            button->OnClick().Remove(AsWindow(), &BaseWindow::OnCloseButtonClicked);
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Game
