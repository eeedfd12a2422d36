/*
 * Keeps the state of one cell (symbol, lock, solved and special flags) and passes each change on
 * to the cell, circle and lock layers that draw it. Init comes first and hooks up the button;
 * SetSpecialSymbol or SetGivenLetter may then turn the cell into a fixed one. Typing, tapping and
 * unlocking are reported through events, which are raised after the state has changed, so that a
 * listener such as WordView reads the new values.
 */
#include "gameplay/board/WordLetterView.h"

#include "gametools/GameConstants.h"

namespace Client::Board {

using Scripts::Data::LetterData;
using Scripts::Data::LockType;

void WordLetterView::SetParts(const Parts& parts) {
    _wordLetterCell = parts.cell;
    _wordLetterCircle = parts.circle;
    _wordLetterLock = parts.lock;
    _button = parts.button;
    _layoutElement = parts.layoutElement;
    _hintSpineContainer = parts.hintSpineContainer;
}

bool WordLetterView::HidesNumber(LockType lockType) {
    return lockType == LockType::OneLetterAndQuestion || lockType == LockType::TwoLettersAndQuestion;
}

void WordLetterView::Init(const LetterData& data, int indexInWord) {
    _indexInWord = indexInWord;
    _index = data.Index;
    _lockType = data.LockType;
    SetShown(*_wordLetterCircle, !HidesNumber(_lockType));
    if (IsLocked())
        SetShown(*_wordLetterCell, false);
    _wordLetterLock->InitLockIfRequired(_lockType);
    _wordLetterCircle->SetIndex(_index);
    // Removing before adding keeps a second Init from making one tap fire OnTap twice.
    _button->OnClick().Remove(this, &WordLetterView::OnTap);
    _button->OnClick().Add(this, &WordLetterView::OnTap);
}

void WordLetterView::SetLetterSymbol(char16_t symbol) {
    if (_isSpecialSymbol)
        return;
    _symbol = symbol;
    // A solved cell with an interchangeable symbol goes on showing that symbol, while _symbol
    // holds what was actually typed.
    _wordLetterCell->SetSymbolText(_isComplete && _interchangeableSymbol != 0 ? _interchangeableSymbol
                                                                              : symbol);
    _onSymbolEntered(this);
}

bool WordLetterView::RemoveSymbol() {
    if (_isSpecialSymbol || IsEmpty())
        return false;
    _symbol = 0;
    _wordLetterCell->RemoveSymbol();
    return true;
}

void WordLetterView::SetComplete() {
    if (_isSpecialSymbol || _isComplete)
        return;
    _isComplete = true;
    _wordLetterCell->SetComplete();
    // An unlocked cell drops its number once solved; a locked cell's circle is left as it stands.
    if (!IsLocked())
        SetShown(*_wordLetterCircle, false);
    // Replaces the typed variant on screen with the symbol set through SetInterchangeableSymbol;
    // _symbol is unchanged.
    if (_interchangeableSymbol != 0)
        _wordLetterCell->FillSymbolAfterComplete(_interchangeableSymbol);
}

// The non-zero symbol makes the cell count as filled, and the complete flag makes moves through a
// full word skip it. The special flag turns later typing, highlighting and resetting into no-ops.
// Must follow Init, which would add the click handler again.
void WordLetterView::SetSpecialSymbol(char16_t symbol) {
    _isComplete = true;
    _isSpecialSymbol = true;
    _symbol = symbol;
    _wordLetterCell->FillSymbolAfterComplete(symbol);
    _wordLetterCell->DisableElementsForSpecialSymbol();
    SetShown(*_wordLetterCircle, false);
    _button->OnClick().RemoveAll();
}

// Sets the same flags as SetSpecialSymbol, but the tile stays visible in its solved colours
// instead of being stripped to the character.
void WordLetterView::SetGivenLetter(char16_t symbol) {
    _isComplete = true;
    _isSpecialSymbol = true;
    _symbol = symbol;
    _wordLetterCell->SetComplete();
    _wordLetterCell->FillSymbolAfterComplete(symbol);
    SetShown(*_wordLetterCircle, false);
    _button->OnClick().RemoveAll();
}

void WordLetterView::FillSymbolAfterComplete(char16_t symbol) {
    _wordLetterCell->FillSymbolAfterComplete(symbol);
}

void WordLetterView::SetTextToLeftAlignment() {
    _wordLetterCell->SetTextToLeftAlignment();
}

void WordLetterView::Highlight() {
    if (_isSpecialSymbol)
        return;
    _wordLetterCell->Highlight(_isComplete);
    if (!_isComplete)
        _wordLetterCircle->Highlight();
}

void WordLetterView::UnHighlight() {
    if (_isSpecialSymbol)
        return;
    _wordLetterCell->UnHighlight(IsEmpty(), _isComplete);
    _wordLetterCircle->UnHighlight(_isComplete);
}

void WordLetterView::DisableQuestionIcon() {
    if (!_isSpecialSymbol)
        _wordLetterCell->DisableQuestionIcon();
}

void WordLetterView::Unlock(bool isLeftCompleted, bool isRightCompleted) {
    switch (_lockType) {
        case LockType::TwoLetters:
        case LockType::TwoLettersAndQuestion:
            // Earlier calls are not remembered, so the caller passes the state of both sides each
            // time: (true, false) darkens the left dot, and a later (true, true) opens the lock.
            if (isLeftCompleted && isRightCompleted)
                FullUnlock();
            else if (isLeftCompleted)
                _wordLetterLock->UnlockLeft();
            else
                _wordLetterLock->UnlockRight();
            return;
        case LockType::OneLetter:
        case LockType::OneLetterAndQuestion:
            FullUnlock();
            return;
        case LockType::None:
            return;
    }
}

void WordLetterView::FullUnlock() {
    // Cleared before the event below, because WordView reacts by checking whether any cell is
    // still locked.
    _lockType = LockType::None;
    if (!_isComplete)
        SetShown(*_wordLetterCircle, true);
    SetShown(*_wordLetterCell, true);
    SetShown(*_wordLetterLock, false);
    _onUnlocked(this);
}

void WordLetterView::UnlockForProgress() {
    _lockType = LockType::None;
    SetShown(*_wordLetterLock, false);
    SetShown(*_wordLetterCell, true);
}

engine::Task<> WordLetterView::AnimateCompleteAsync() {
    if (_isSpecialSymbol)
        co_return;
    WordLetterCircle& circle = *_wordLetterCircle;
    // Starting from zero lets the animation's first tween, which scales to 1, grow the circle.
    // SetComplete may have hidden it, hence the SetShown below.
    circle.GetTransform().SetLocalScale(engine::Vector3::Zero());
    circle.PrepareForAnimation();
    SetShown(circle, true);
    engine::Task<> played = circle.AnimateCompleteAsync(circle.GetCancellationTokenOnDestroy());
    co_await played;
}

void WordLetterView::ResetProgress(const LetterData& data) {
    if (_isSpecialSymbol)
        return;
    _isComplete = false;
    _wordLetterCell->RemoveSymbol();
    _symbol = 0;
    // Unlocking overwrote the type with None, so the original lock is taken from the level data
    // again.
    _lockType = data.LockType;
    // Visibility is settled before the circle's UnHighlight below, which does nothing on a hidden
    // circle.
    SetShown(*_wordLetterCircle, !HidesNumber(_lockType));
    _wordLetterCircle->Reset();
    _wordLetterCell->UnHighlight(true, false);
    _wordLetterCircle->UnHighlight(false);
    SetShown(*_wordLetterCell, !IsLocked());
    // InitLockIfRequired returns early for None and would leave an old lock visible, so it is
    // hidden here.
    if (!IsLocked())
        SetShown(*_wordLetterLock, false);
    _wordLetterLock->InitLockIfRequired(_lockType);
}

void WordLetterView::PrepareToHintAnimation() {
    _wordLetterCell->SetLetterColor(engine::Color::White());
}

void WordLetterView::CompleteAfterHintAnimation() {
    _wordLetterCell->SetLetterColor(GameConstants::Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
}

void WordLetterView::CorrectSizeIfRequired(float scaleFactor) {
    if (scaleFactor <= 1)
        return;
    _layoutElement->SetMinWidth(_layoutElement->MinWidth() * scaleFactor);
    engine::ui::RectTransform& rect = Rect();
    // Both new sizes come from the rectangle as it was before either axis is changed.
    const engine::Rect current = rect.GetRect();
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, current.width * scaleFactor);
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, current.height * scaleFactor);
    _wordLetterCell->CorrectSizeIfRequired(scaleFactor);
    _wordLetterCircle->CorrectSizeIfRequired(scaleFactor);
}

void WordLetterView::OnTap() {
    // A tap on a locked cell is ignored, sound included. A solved cell can still be tapped and
    // selected.
    if (_isSpecialSymbol || IsLocked())
        return;
    _onLetterClicked(this);
    _onPlayTapSound();
}

void WordLetterView::OnDestroy() {
    _onPlayTapSound.RemoveAll();
    // The button is a separate object and may already be gone when this one is destroyed.
    if (_button)
        _button->OnClick().RemoveAll();
}

}  // namespace Client::Board
