/*
 * Keeps a pair of tab buttons coloured so that one of them reads as chosen. Start puts a click
 * handler on each button, both handlers end in Colour, and OnDestroy takes them off by the ids
 * kept. The chosen tab is not stored, so nothing is coloured before the first tap or outside
 * Highlight call.
 */
#include "screens/widgets/daily/TabSwitcher.h"

#include "gametools/GameConstants.h"

namespace Client::Widgets {

void TabSwitcher::SetParts(const Parts& parts) {
    _levelsButton = parts.levelsButton;
    _trophiesButton = parts.trophiesButton;
    _levelsImage = parts.levelsImage;
    _trophiesImage = parts.trophiesImage;
    _levelsText = parts.levelsText;
    _trophiesText = parts.trophiesText;
}

// The parts must be set before this runs, since a button still null here gets no handler.
void TabSwitcher::Start() {
    if (_trophiesButton)
        _trophiesHandler = _trophiesButton->OnClick().Add([this] { HighlightTrophies(); });
    if (_levelsButton)
        _levelsHandler = _levelsButton->OnClick().Add([this] { HighlightLevels(); });
}

// The handlers capture this, so none may stay on a button that outlives the component.
void TabSwitcher::OnDestroy() {
    if (_trophiesButton && _trophiesHandler)
        _trophiesButton->OnClick().Remove(*_trophiesHandler);
    if (_levelsButton && _levelsHandler)
        _levelsButton->OnClick().Remove(*_levelsHandler);
}

void TabSwitcher::Colour(bool levelsChosen) {
    namespace Colors = GameConstants::Colors;
    const engine::Color white = engine::Color::White();
    if (_levelsImage)
        _levelsImage->SetColor(levelsChosen ? Colors::BLUE_COLOR : white);
    if (_trophiesImage)
        _trophiesImage->SetColor(levelsChosen ? white : Colors::BLUE_COLOR);
    if (_levelsText)
        _levelsText->SetColor(levelsChosen ? white : Colors::DAILY_TAB_SWITCHER_TEXT_COLOR);
    if (_trophiesText)
        _trophiesText->SetColor(levelsChosen ? Colors::DAILY_TAB_SWITCHER_TEXT_COLOR : white);
}

void TabSwitcher::HighlightLevels() {
    Colour(true);
}

void TabSwitcher::HighlightTrophies() {
    Colour(false);
}

}  // namespace Client::Widgets
