#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/IScaleCorrectable.h"
#include "gameplay/board/WordLetterCell.h"
#include "gameplay/board/WordLetterCircle.h"
#include "gameplay/board/WordLetterLock.h"
#include "model/records/QuestionData.h"

namespace Client::Board {

// One cell of a word: the typed letter, the letter's number, a lock while the mask keeps it closed, the
// highlight of the letter being worked on and the look of a solved letter. It decides nothing about right or
// wrong: the game screen and the gameplay drive it.
class WordLetterView : public engine::Component, public IScaleCorrectable {
  public:
    struct Parts {
        WordLetterCell* cell = nullptr;
        WordLetterCircle* circle = nullptr;
        WordLetterLock* lock = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::LayoutElement* layoutElement = nullptr;
        engine::ui::RectTransform* hintSpineContainer = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::Event<WordLetterView*>& OnLetterClicked() { return _onLetterClicked; }
    engine::Event<WordLetterView*>& OnSymbolEntered() { return _onSymbolEntered; }
    engine::Event<WordLetterView*>& OnUnlocked() { return _onUnlocked; }
    engine::Event<>& OnPlayTapSound() { return _onPlayTapSound; }

    void Init(const Scripts::Data::LetterData& data, int indexInWord);
    // Locked cells accept symbols too; they show once the lock opens.
    void SetLetterSymbol(char16_t symbol);
    // False, changing nothing, for a special symbol or an empty cell.
    bool RemoveSymbol();
    void SetComplete();
    void SetSpecialSymbol(char16_t symbol);
    // A clue letter the phrase does not have: no number types it, so it is given, in its cell's solved tile.
    // Like a special symbol it is never typed, tapped, highlighted or reset.
    void SetGivenLetter(char16_t symbol);
    void FillSymbolAfterComplete(char16_t symbol);
    void SetInterchangeableSymbol(char16_t symbol) { _interchangeableSymbol = symbol; }
    void SetTextToLeftAlignment();
    void Highlight();
    void UnHighlight();
    void DisableQuestionIcon();
    // Opens a two-dot lock one side at a time, any other lock at once.
    void Unlock(bool isLeftCompleted, bool isRightCompleted);
    // A restored level's lock opens at once, without an event.
    void UnlockForProgress();
    // The solved animation of the number circle (2.5 s); ends as cancelled when the circle is destroyed.
    engine::Task<> AnimateCompleteAsync();
    void ResetProgress(const Scripts::Data::LetterData& data);
    void PrepareToHintAnimation();
    void CompleteAfterHintAnimation();
    void CorrectSizeIfRequired(float scaleFactor) override;

    int IndexInWord() const { return _indexInWord; }
    int32_t Index() const { return _index; }
    char16_t Symbol() const { return _symbol; }
    bool IsComplete() const { return _isComplete; }
    bool IsSpecialSymbol() const { return _isSpecialSymbol; }
    Scripts::Data::LockType GetLockType() const { return _lockType; }
    bool IsEmpty() const { return _symbol == 0; }
    bool IsLocked() const { return _lockType != Scripts::Data::LockType::None; }
    char16_t InterchangeableSymbol() const { return _interchangeableSymbol; }
    engine::ui::LayoutElement& LayoutElement() const { return *_layoutElement; }
    engine::ui::RectTransform& HintSpineContainer() const { return *_hintSpineContainer; }
    engine::ui::RectTransform& Rect() const { return engine::ui::RequireRectTransform(*this); }
    WordLetterCell& Cell() const { return *_wordLetterCell; }
    WordLetterCircle& Circle() const { return *_wordLetterCircle; }
    WordLetterLock& Lock() const { return *_wordLetterLock; }

  protected:
    void OnDestroy() override;

  private:
    static bool HidesNumber(Scripts::Data::LockType lockType);
    void OnTap();
    void FullUnlock();

    engine::Ref<WordLetterCell> _wordLetterCell;
    engine::Ref<WordLetterCircle> _wordLetterCircle;
    engine::Ref<WordLetterLock> _wordLetterLock;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    engine::Ref<engine::ui::RectTransform> _hintSpineContainer;
    char16_t _interchangeableSymbol = 0;

    int _indexInWord = 0;
    int32_t _index = 0;
    char16_t _symbol = 0;
    bool _isComplete = false;
    bool _isSpecialSymbol = false;
    Scripts::Data::LockType _lockType = Scripts::Data::LockType::None;

    engine::Event<WordLetterView*> _onLetterClicked;
    engine::Event<WordLetterView*> _onSymbolEntered;
    engine::Event<WordLetterView*> _onUnlocked;
    engine::Event<> _onPlayTapSound;
};

}  // namespace Client::Board
