#pragma once

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/animations/FlagsAnimation.h"
#include "screens/windows/LoseWindow.h"
#include "screens/windows/WinWindow.h"

namespace Client::Windows {

// The win screen built in code: the flags over the title, one scrolling column with the fact card (picture,
// separator, text) and the clue list, the scroll switch, the share and continue buttons.
std::shared_ptr<WinWindow> BuildWinWindowTemplate();
// A clue row: the question above its answer in capitals. The big one gives long answers more room. Content
// text shows literally: the row's labels read no markup.
std::shared_ptr<engine::GameObject> BuildAnswerRowTemplate(bool big);
// The celebration bunting along the top of the root: a string and five coloured flags that drop in and wave.
Animations::FlagsAnimation& BuildBunting(engine::ui::RectTransform& root);
// The lose pop-up with its currencies panel, menu, restart and close buttons.
std::shared_ptr<LoseWindow> BuildLoseWindowTemplate();

}  // namespace Client::Windows
