#pragma once

#include <memory>

#include "screens/widgets/elements/HintAnimation.h"
#include "screens/windows/ExitGameWindow.h"
#include "screens/windows/ExitWindow.h"
#include "screens/windows/MenuWindow.h"

namespace Client::Windows {

// The windows of this folder built in code, drawn with the game's sprites (resources/sprites) and the
// default font: the main menu (header, daily entry card, theme card, level label and play button; no goals
// or gift buttons yet), the quit pop-up and the one before leaving a level (with its description), and the
// flash over a word that a hint opened (inactive until played; its skeleton has the one animation the effect
// plays).
std::shared_ptr<MenuWindow> BuildMenuWindowTemplate();
// The menu's tooltip: the kit's bubble in the game's ink with white wrapped text, over a clear close area
// that covers the window.
std::shared_ptr<Widgets::MenuTooltip> BuildMenuTooltipTemplate();
std::shared_ptr<ExitWindow> BuildExitWindowTemplate();
std::shared_ptr<ExitGameWindow> BuildExitGameWindowTemplate();
std::shared_ptr<Widgets::HintAnimation> BuildHintAnimationTemplate();

}  // namespace Client::Windows
