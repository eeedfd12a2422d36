#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/board/WordLetterView.h"
#include "model/records/QuestionData.h"

namespace Client::Board {

// One answer word on the board: its cells in reading order and the current one. It moves the current cell by
// the caret rules when the gameplay asks, and reports a chosen cell, a tap sound and a word whose every cell
// holds a letter with no lock left. It never moves by itself when a symbol arrives or leaves.
class WordView : public engine::Component {
  public:
    // The one cell of the word's template, from which the others are copied.
    void SetTemplateCell(WordLetterView* cell) { _letterViews = {engine::Ref<WordLetterView>(cell)}; }

    engine::Event<WordLetterView*>& OnLetterSelected() { return _onLetterSelected; }
    engine::Event<>& OnWordFilled() { return _onWordFilled; }
    engine::Event<>& OnPlayTapSound() { return _onPlayTapSound; }

    // Builds the cells, once: the template cell is corrected for the factor, then copied.
    void Init(const Scripts::Data::WordData& wordData, float scaleFactor);
    // Forward to the next cell the gameplay may type into; false when the caret stays.
    bool MoveToNextLetter();
    // Back to the nearest earlier cell that is neither complete nor locked, never wrapping; none if there is
    // none.
    WordLetterView* MoveToPreviousLetter();
    // An index outside the word is logged and changes nothing.
    void SelectLetter(int index);
    // Shows the validated answer, upper-cased, in the cells' texts and marks the word solved. An answer
    // longer than the word is logged and changes nothing.
    void SetComplete(const std::u16string& word);
    // Starts every cell's solved animation and returns at once.
    engine::Task<> AnimateWordFilledAsync();
    // A list shorter than the cells is logged and changes nothing.
    void ResetProgress(const Scripts::Data::WordData& wordData);
    // The cells' symbols in order; an empty cell gives the character 0.
    std::u16string GetWordForAnalytics() const;

    const std::vector<WordLetterView*>& LetterViews() const { return _activeLetterViews; }
    // The current cell; none in a word without cells.
    WordLetterView* CurrentLetterView() const;
    int CurrentLetterIndex() const { return _currentLetterViewIndex; }
    int32_t WordIndex() const { return _wordIndex; }
    bool Completed() const { return _completed; }
    bool Filled() const;
    bool FilledAndUnlocked() const;

  protected:
    void OnDestroy() override { _onPlayTapSound.RemoveAll(); }

  private:
    void MakeCurrent(int position);
    void CheckWordFilled();
    bool FilledMove(int& found) const;
    bool UnfilledMove(int& found) const;

    std::vector<engine::Ref<WordLetterView>> _letterViews;
    // Raw pointers into the word's own children, which live as long as the word.
    std::vector<WordLetterView*> _activeLetterViews;
    int _currentLetterViewIndex = 0;
    int32_t _wordIndex = 0;
    bool _completed = false;
    bool _isLoneSpecialSymbol = false;

    engine::Event<WordLetterView*> _onLetterSelected;
    engine::Event<> _onWordFilled;
    engine::Event<> _onPlayTapSound;
};

}  // namespace Client::Board
