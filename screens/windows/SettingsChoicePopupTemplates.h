#pragma once

#include <memory>

#include "screens/windows/ChangeFontSizePopup.h"
#include "screens/windows/ChangeLanguageBottomPopup.h"

// The templates of the settings pop-ups built on the settings' choice widgets: panels sliding up from the
// bottom of the pop-up layer. Each result keeps its template alive.
namespace Client::Scripts::Game {

std::shared_ptr<ChangeLanguageBottomPopup> CreateChangeLanguageBottomPopupTemplate();
// The preview's cells and clue use the board's art, from the packaged resources.
std::shared_ptr<ChangeFontSizePopup> CreateChangeFontSizePopupTemplate();

}  // namespace Client::Scripts::Game
