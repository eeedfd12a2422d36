#pragma once

#include <memory>

#include "gameplay/settings/ChangeLanguageConfirmationPopup.h"
#include "gameplay/settings/ChangeUserNamePopup.h"
#include "gameplay/settings/NewLanguagePopover.h"
#include "gameplay/settings/PrivacyBottomPopup.h"

// The settings pop-ups' templates, built in code: panels along the bottom of the pop-up layer, sliding up
// (the name pop-up fades in), their labels translated. Each result keeps its template alive.
namespace Client::Scripts::Game {

std::shared_ptr<ChangeUserNamePopup> CreateChangeUserNamePopupTemplate();
std::shared_ptr<ChangeLanguageConfirmationPopup> CreateChangeLanguageConfirmationPopupTemplate();
std::shared_ptr<PrivacyBottomPopup> CreatePrivacyBottomPopupTemplate();
// A card in the middle of the pop-over layer, over a scrolling map.
std::shared_ptr<NewLanguagePopover> CreateNewLanguagePopoverTemplate();

}  // namespace Client::Scripts::Game
