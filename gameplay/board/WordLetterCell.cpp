/*
 * Changes the look of one letter tile by recolouring its images and switching their objects on and
 * off. No letter state is kept here: callers pass in whether the cell is empty or complete.
 * Highlight and UnHighlight swap two frames, so one of them is shown at a time, while the question
 * mark mostly follows whether there is text. SetParts has to run first, because the other methods
 * dereference the parts unchecked.
 */
#include "gameplay/board/WordLetterCell.h"

#include "gametools/ElementSizeHelper.h"
#include "gametools/GameConstants.h"
#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"

namespace Client::Board {

namespace Colors = GameConstants::Colors;

void SetShown(const engine::Component& component, bool shown) {
    component.GetGameObject().SetActive(shown);
}

bool IsShown(const engine::Component& component) {
    return component.GetGameObject().ActiveSelf();
}

namespace {

// One char16_t is one UTF-16 unit, so a character that needs a surrogate pair cannot be passed
// through here.
std::string UpperText(char16_t symbol) {
    return engine::ToUtf8(ClientMigration::Scripts::KeyboardData::ToUpperCase(std::u16string(1, symbol)));
}

}  // namespace

void WordLetterCell::SetParts(const Parts& parts) {
    _background = parts.background;
    _shadow = parts.shadow;
    _lineFrame = parts.lineFrame;
    _breakLineFrame = parts.breakLineFrame;
    _questionIcon = parts.questionIcon;
    _letter = parts.letter;
}

void WordLetterCell::SetSymbolText(char16_t symbol) {
    _letter->SetText(UpperText(symbol));
    SetShown(*_questionIcon, false);
}

void WordLetterCell::FillSymbolAfterComplete(char16_t symbol) {
    _letter->SetText(UpperText(symbol));
}

void WordLetterCell::RemoveSymbol() {
    _letter->SetText("");
    SetShown(*_questionIcon, true);
}

// Both frames get their solved colours whichever is visible, so a later Highlight or UnHighlight
// only has to swap them.
void WordLetterCell::SetComplete() {
    _lineFrame->SetColor(Colors::GAMEPLAY_BLUE_BORDER);
    _background->SetColor(Colors::GAMEPLAY_BLUE_BACKGROUND);
    _breakLineFrame->SetColor(Colors::GAMEPLAY_BLUE_BORDER_SELECTED);
    _shadow->SetColor(Colors::GAMEPLAY_BLUE_SHADOW);
    SetShown(*_questionIcon, false);
}

void WordLetterCell::Highlight(bool isComplete) {
    // A solved tile keeps its blue background and shadow while highlighted; only the frame
    // changes.
    if (isComplete) {
        _breakLineFrame->SetColor(Colors::GAMEPLAY_BLUE_BORDER_SELECTED);
    } else {
        _background->SetColor(Colors::GAMEPLAY_ORANGE_BACKGROUND);
        _breakLineFrame->SetColor(Colors::GAMEPLAY_ORANGE_BORDER);
        _shadow->SetColor(Colors::GAMEPLAY_ORANGE_BACKGROUND);
        _questionIcon->SetColor(Colors::GAMEPLAY_ORANGE_BORDER);
    }
    SetShown(*_lineFrame, false);
    SetShown(*_breakLineFrame, true);
}

void WordLetterCell::UnHighlight(bool isEmpty, bool isComplete) {
    if (!isComplete) {
        _background->SetColor(engine::Color::White());
        _lineFrame->SetColor(Colors::GAMEPLAY_GRAY_BORDER);
        _breakLineFrame->SetColor(Colors::GAMEPLAY_GRAY_BORDER);
        _shadow->SetColor(Colors::GAMEPLAY_GRAY_SHADOW);
        _questionIcon->SetColor(Colors::GAMEPLAY_GRAY_QUESTION);
    }
    SetShown(*_breakLineFrame, false);
    SetShown(*_lineFrame, true);
    // The mark is turned on here but not off: a cell with a symbol already had it hidden by
    // SetSymbolText. An empty cell gets it back even after DisableQuestionIcon.
    if (isEmpty)
        SetShown(*_questionIcon, true);
}

void WordLetterCell::DisableQuestionIcon() {
    SetShown(*_questionIcon, false);
}

void WordLetterCell::DisableElementsForSpecialSymbol() {
    for (engine::ui::Image* image :
         {&*_questionIcon, &*_background, &*_lineFrame, &*_breakLineFrame, &*_shadow})
        SetShown(*image, false);
}

void WordLetterCell::SetTextToLeftAlignment() {
    _letter->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
}

void WordLetterCell::SetLetterColor(engine::Color color) {
    _letter->SetColor(color);
}

void WordLetterCell::CorrectSizeIfRequired(float scaleFactor) {
    // Tiles grow but do not shrink. The factor multiplies the current sizes, so calls compound: a
    // font of 40 at 1.5 becomes 60, and a second call makes it 90.
    if (scaleFactor <= 1)
        return;
    Windows::ElementSizeHelper::ScaleOffsets(_questionIcon->GetRectTransform(), scaleFactor);
    _letter->SetFontSize(_letter->FontSize() * scaleFactor);
}

}  // namespace Client::Board
