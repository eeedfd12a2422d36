/*
 * Switches a key's touches through the raycast flag of its background image. Init runs the
 * ordinary setup and then turns the flag off; SetActive later sets it together with the group's
 * alpha.
 */
#include "tutorials/views/TutorialLetterButton.h"

namespace Client::UI::Tutorial {

engine::ui::Image* TutorialLetterButton::BackgroundImage() const {
    return GetGameObject().GetComponent<engine::ui::Image>();
}

void TutorialLetterButton::Init(const ClientMigration::Scripts::KeyboardLetterData& letterData) {
    LetterButton::Init(letterData);
    if (engine::ui::Image* background = BackgroundImage())
        background->SetRaycastTarget(false);
}

void TutorialLetterButton::SetActive(bool isActive) {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(isActive ? 1.0f : 0.0f);
    if (engine::ui::Image* background = BackgroundImage())
        background->SetRaycastTarget(isActive);
}

engine::Vector3 TutorialLetterButton::GetPositionFrame() const {
    const auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect)
        return GetGameObject().GetTransform().Position();
    // Corners 0 and 2 are opposite, so x values of 100 and 180 give 140, the middle wherever the
    // pivot lies.
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z};
}

}  // namespace Client::UI::Tutorial
