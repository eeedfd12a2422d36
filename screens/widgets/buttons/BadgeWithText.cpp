/*
 * Switches the badge's object on and off and forwards text and colour to its parts, skipping parts
 * that are not set.
 */
#include "screens/widgets/buttons/BadgeWithText.h"

#include "engine/object/GameObject.h"

namespace Client::Widgets {

void BadgeWithText::DisableBadge() {
    // Callers may still hold the badge after its object is destroyed; the call then does nothing.
    if (!GetGameObject().IsDestroyed())
        GetGameObject().SetActive(false);
}

void BadgeWithText::EnableBadge() {
    if (!GetGameObject().IsDestroyed())
        GetGameObject().SetActive(true);
}

void BadgeWithText::SetBadgeText(const std::string& text) {
    if (_counterText)
        _counterText->SetText(text);
}

void BadgeWithText::SetFrameColor(engine::Color color) {
    if (_badgeFrame)
        _badgeFrame->SetColor(color);
}

}  // namespace Client::Widgets
