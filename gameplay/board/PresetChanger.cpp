/*
 * Switches a clue row between its layouts by moving the same question and answer objects, so
 * neither exists twice. SetParts must supply the containers before the first change.
 */
#include "gameplay/board/PresetChanger.h"

#include <algorithm>

namespace Client::Board {

void PresetChanger::SetParts(const Parts& parts) {
    _defaultPresetContainer = parts.defaultPresetContainer;
    _bigPresetContainer = parts.bigPresetContainer;
    _defaultQuestionContainer = parts.defaultQuestionContainer;
    _defaultAnswerContainer = parts.defaultAnswerContainer;
    _bigQuestionContainer = parts.bigQuestionContainer;
    _bigAnswerContainer = parts.bigAnswerContainer;
    _question = parts.question;
    _answer = parts.answer;
}

namespace {

// The sibling position, or the last one when the container has fewer children.
void MoveInto(engine::Transform& child, engine::ui::RectTransform& container, int siblingIndex) {
    child.SetParent(&container, false);
    // The child already counts among the container's children here: asked for position 3 beside
    // one other child, it gets min(3, 2 - 1) = 1.
    child.SetSiblingIndex(std::min(siblingIndex, container.ChildCount() - 1));
}

}  // namespace

void PresetChanger::ChangePreset(bool isBig) {
    engine::Transform& question = _question->GetTransform();
    if (isBig) {
        MoveInto(question, *_bigQuestionContainer, 1);
        MoveInto(*_answer, *_bigAnswerContainer, 3);
        _question->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        _answer->SetPivot({0.5f, 0.5f});
    } else {
        question.SetParent(&*_defaultQuestionContainer, false);
        _answer->SetParent(&*_defaultAnswerContainer, false);
        _question->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
        // The big layout sets only the pivot, so the anchors, pivot and position are all set again
        // to put the answer at the container's left edge, centred vertically.
        _answer->SetAnchorMin({0, 0.5f});
        _answer->SetAnchorMax({0, 0.5f});
        _answer->SetPivot({0, 0.5f});
        _answer->SetAnchoredPosition({0, 0});
    }
    _defaultPresetContainer->SetActive(!isBig);
    // IsBig reads this active state; no separate flag is kept.
    _bigPresetContainer->SetActive(isBig);
}

}  // namespace Client::Board
