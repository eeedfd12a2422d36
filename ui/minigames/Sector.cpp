/*
 * Fills one slice of the wheel with a reward's icon, count and colours, or hides it. Init can run
 * again on the same sector, because it remembers which custom background it showed last.
 */
#include "ui/minigames/Sector.h"

#include "engine/object/GameObject.h"

namespace Orvanta::UI::MiniGames {

bool Sector::Active() const {
    return GetGameObject().ActiveSelf();
}

void Sector::Init(std::shared_ptr<engine::ui::Sprite> iconSprite, const std::string& count, float,
                  const SectorColorScheme& sectorColorScheme) {
    _scheme = sectorColorScheme;
    GetGameObject().SetActive(true);
    if (_background)
        _background->SetColor(sectorColorScheme.InnerColor);
    if (_icon)
        _icon->SetSprite(std::move(iconSprite));
    if (_countText) {
        _countText->SetText(count);
        _countText->SetColor(sectorColorScheme.FontColor);
    }
    // Hides the old background before showing the new one, so an unchanged index ends up visible.
    // Going from index 0 to -1 hides the first and shows none; an index outside the list is
    // skipped.
    if (_currentCustomColorGo >= 0 && _currentCustomColorGo < static_cast<std::int32_t>(_customBgs.size()) &&
        _customBgs[_currentCustomColorGo])
        _customBgs[_currentCustomColorGo]->SetActive(false);
    _currentCustomColorGo = sectorColorScheme.CustomColorGOIndex;
    if (_currentCustomColorGo >= 0 && _currentCustomColorGo < static_cast<std::int32_t>(_customBgs.size()) &&
        _customBgs[_currentCustomColorGo])
        _customBgs[_currentCustomColorGo]->SetActive(true);
}

void Sector::Deactivate() {
    GetGameObject().SetActive(false);
}

}  // namespace Orvanta::UI::MiniGames
