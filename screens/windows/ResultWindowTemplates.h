#pragma once

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/animations/FlagsAnimation.h"
#include "screens/widgets/currencies/CurrenciesPanel.h"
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
// The centred pop-up panel of the lose and out-of-lives pop-ups: a column that fits its rows, headed by the
// currencies panel and a close button; the caller adds the rows.
struct CurrenciesPopupPanel {
    engine::ui::RectTransform* panel = nullptr;
    engine::ui::CanvasGroup* content = nullptr;
    Widgets::CurrenciesPanel* currencies = nullptr;
    engine::ui::Button* closeButton = nullptr;
};
CurrenciesPopupPanel BuildCurrenciesPopupPanel(engine::ui::RectTransform& root);
// The lose pop-up with its currencies panel, menu, restart and close buttons.
std::shared_ptr<LoseWindow> BuildLoseWindowTemplate();

}  // namespace Client::Windows
