/*
 * Sets up the padlock for a lock type and darkens its dots as neighbours are solved. It does not
 * remember which sides are open; WordLetterView decides when the lock goes away and hides it.
 */
#include "gameplay/board/WordLetterLock.h"

#include "gametools/GameConstants.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/WordLetterCell.h"

namespace Client::Board {

using Scripts::Data::LockType;

void WordLetterLock::InitLockIfRequired(LockType lockType) {
    // Returns without hiding a lock that is already shown; the caller has to do that.
    if (lockType == LockType::None)
        return;
    SetShown(*this, true);
    _leftDot->SetColor(_lockedDotColor);
    _rightDot->SetColor(_lockedDotColor);
    _circleBlock->SetActive(lockType == LockType::OneLetterAndQuestion ||
                            lockType == LockType::TwoLettersAndQuestion);
    if (lockType == LockType::TwoLetters || lockType == LockType::TwoLettersAndQuestion) {
        SetShown(*_leftDot, true);
        SetShown(*_rightDot, true);
        return;
    }
    engine::ui::RectTransform& left = _leftDot->GetRectTransform();
    // A single dot is placed half its width from its anchor: a width of 20 gives x = 10. The value
    // is absolute, so repeating the call on a restart does not shift it further.
    left.SetAnchoredPosition({left.GetRect().width / 2, left.AnchoredPosition().y});
    SetShown(*_leftDot, true);
    SetShown(*_rightDot, false);
}

void WordLetterLock::UnlockLeft() {
    _leftDot->SetColor(GameConstants::Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
}

void WordLetterLock::UnlockRight() {
    _rightDot->SetColor(GameConstants::Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
}

}  // namespace Client::Board
