#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Saves.pb.h"
#include "gameplay/board/WordLetterView.h"
#include "gameplay/rules/IGameBoard.h"
#include "gameplay/rules/IncorrectSoundValidator.h"
#include "gameplay/rules/LettersMapping.h"
#include "gameplay/rules/WordsValidator.h"

namespace Client::Gameplay {

// Lays a level's saved progress back onto the board and keeps the record up to date as the player plays. It
// writes no file: the gameplay saves after each change.
class CommonGameplayProgressFiller {
  public:
    using ThemeLevelProgressData = com::orvanta::quintavo::ThemeLevelProgressData;

    CommonGameplayProgressFiller(WordsValidator& wordsValidator,
                                 IncorrectSoundValidator& incorrectSoundValidator)
        : _wordsValidator(&wordsValidator), _incorrectSoundValidator(&incorrectSoundValidator) {}

    // The board and the letter numbering of the level being loaded.
    void Init(IGameBoard& gameWindow, const LettersMapping& lettersMapping);

    // Completed numbers (their cells opened at once, whatever their neighbours), then typed letters; then
    // words whose cells are all complete are completed, and full words that are wrong get their red mark
    // and count as having sounded. Numbers the board lacks and texts that are not one letter are skipped.
    // Nothing is raised to the gameplay, which listens only afterwards.
    void InitProgress(const ThemeLevelProgressData& record);
    // Selects the saved word at the saved cell; a cell beyond the word selects its first open cell, and a
    // word the board lacks selects nothing.
    void SetCaretToPosition(const ThemeLevelProgressData& record);

    void CollectSetedLetterSymbol(ThemeLevelProgressData& record, const std::string& letter,
                                  int32_t number) const;
    void CollectCompletedLetters(ThemeLevelProgressData& record,
                                 const std::vector<Board::WordLetterView*>& cells) const;
    // A number completed for the first time is appended and loses its typed letter; a known one changes
    // nothing.
    void CollectCompletedLetter(ThemeLevelProgressData& record, int32_t number) const;
    void RemoveLetterFromSave(ThemeLevelProgressData& record, int32_t number) const;
    // The wrong answers, completed numbers and typed letters; the caret stays.
    void ResetProgress(ThemeLevelProgressData& record) const;
    void SetCaretIndex(ThemeLevelProgressData& record, int32_t positionInWord) const;
    void SetWordIndex(ThemeLevelProgressData& record, int32_t wordIndex) const;

  private:
    void RestoreCompletedLetters(const ThemeLevelProgressData& record) const;
    void RestoreFilledLetters(const ThemeLevelProgressData& record) const;
    void RestoreWords() const;
    const std::vector<Board::WordLetterView*>* CellsOf(int32_t number) const;

    WordsValidator* _wordsValidator;
    IncorrectSoundValidator* _incorrectSoundValidator;
    IGameBoard* _gameWindow = nullptr;
    const LettersMapping* _lettersMapping = nullptr;
};

}  // namespace Client::Gameplay
