/*
 * Shows the button as chosen or not by toggling its plate and recolouring its text, skipping unset
 * parts. Destruction clears every click listener before the base class's own clean-up.
 */
#include "screens/widgets/settings/FontSetButton.h"

#include "gametools/GameConstants.h"

namespace Client::Settings {

void FontSetButton::HighLight() {
    if (_background)
        _background->SetActive(true);
    if (_text)
        _text->SetColor(engine::Color::FromBytes(255, 255, 255));
}

void FontSetButton::UnhighLight() {
    if (_background)
        _background->SetActive(false);
    if (_text)
        _text->SetColor(GameConstants::Colors::DAILY_GOALS_ACTIVE.ToColor());
}

void FontSetButton::OnDestroy() {
    OnClick().RemoveAll();
    engine::ui::Button::OnDestroy();
}

}  // namespace Client::Settings
