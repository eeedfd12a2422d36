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
    return GetGameObject().GetTransform().Position();
}

}  // namespace Client::UI::Tutorial
